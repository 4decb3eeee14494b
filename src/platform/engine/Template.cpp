/*
 * Reads a JSON template into a tree of TemplateNode and builds game objects from it. Parse
 * resolves included templates, theme values and "set" changes through ReadNode, then proves the
 * result with a detached trial build; Build and CopyOf later make live objects from the stored
 * nodes. Both kinds of build use Builder in two passes: Make creates the objects with their
 * components, then ApplyFields sets the fields. The passes must stay in this order, because a
 * field may refer to an element or a handler that comes later in the tree.
 */
#include "platform/engine/Template.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <optional>

#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Scene3D.h"

namespace Varnok::Engine {

namespace {

// Throws without saying where; ReadNode, Parse and Builder::Context catch it and add the element's
// path, so the message needs only the reason.
void Fail(const std::string& what) { throw std::invalid_argument(what); }

// Another template included as an element: {"template": "Prefab/UIElements/Button"}.
using IncludeFn = std::function<TemplateNode(const std::string&)>;

// Walks down one name at a time, so "Panel/Title" looks for Panel among the children of n, then
// Title among Panel's. An empty path gives n itself, a missing name gives null, and among children
// of the same name the first one wins.
TemplateNode* NodeAt(TemplateNode& n, const std::string& path) {
    TemplateNode* cur = &n;
    std::size_t start = 0;
    while (cur && start < path.size()) {
        auto slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        start = slash == std::string::npos ? path.size() : slash + 1;
        TemplateNode* next = nullptr;
        for (auto& ch : cur->children)
            if (ch.name == part) {
                next = &ch;
                break;
            }
        cur = next;
    }
    return cur;
}

// "set": {"<path below the element, or empty>": {"<component type>": {<fields>}}} changes fields
// of the included template's components; "rect" and "active" there change the element itself.
void ApplySet(TemplateNode& n, const Value& set) {
    // Runs on the including element's own copy of the nodes, so the included template and its
    // other users keep their values.
    if (!set.is_object()) Fail("\"set\" must be an object");
    for (auto it = set.begin(); it != set.end(); ++it) {
        TemplateNode* target = NodeAt(n, it.key());
        if (!target) Fail("\"set\": no element '" + it.key() + "' in the included template");
        if (!it->is_object()) Fail("\"set\": '" + it.key() + "' must map component types to fields");
        for (auto ct = it->begin(); ct != it->end(); ++ct) {
            // The element itself: its rectangle's members, or whether it starts active.
            if (ct.key() == "rect") {
                if (!ct->is_object()) Fail("\"set\": the rect of '" + it.key() + "' must be an object");
                if (!target->rect.is_object()) target->rect = Value::object();
                // Merges member by member: rect members not named here keep the included
                // template's values.
                for (auto r = ct->begin(); r != ct->end(); ++r) target->rect[r.key()] = *r;
                continue;
            }
            if (ct.key() == "active") {
                if (!ct->is_boolean()) Fail("\"set\": active of '" + it.key() + "' must be true or false");
                target->active = ct->get<bool>();
                continue;
            }
            // Only the first component of the type is changed when an element has several. Each
            // named field is replaced whole, even when its value is an object or a list.
            Value* entry = nullptr;
            for (auto& c : target->components)
                if (c.is_object() && c.value("type", "") == ct.key()) {
                    entry = &c;
                    break;
                }
            if (!entry) Fail("\"set\": '" + it.key() + "' has no component " + ct.key());
            if (!ct->is_object()) Fail("\"set\": the fields of " + ct.key() + " must be an object");
            for (auto f = ct->begin(); f != ct->end(); ++f) (*entry)[f.key()] = *f;
        }
    }
}

// A "$" must be followed by a letter, then letters, digits, "_" or ".". So "$text.size" is a key,
// while "$5" and "$a b" stay plain text.
bool IsThemeKey(const std::string& s) {
    if (s.size() < 2 || s[0] != '$' || !std::isalpha(static_cast<unsigned char>(s[1]))) return false;
    return std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'; });
}

// "$key" values become the theme's values, in place, at any depth.
void ResolveTheme(Value& v) {
    if (v.is_string()) {
        // The reference points into v itself, so it must not be used after v is overwritten below.
        // The theme's value is put in as it is, without a second lookup of keys inside it.
        const std::string& s = v.get_ref<const std::string&>();
        if (!IsThemeKey(s)) return;
        Engine* e = Engine::TryGet();
        const Value* found = e ? e->assets().ThemeValue(std::string_view(s).substr(1)) : nullptr;
        if (!found) Fail("unknown theme value \"" + s + "\"");
        v = *found;
    } else if (v.is_structured()) {
        for (auto& item : v) ResolveTheme(item);
    }
}

// Members that are not given leave the object's values alone. ReadNode has already checked the
// member names and types.
void ApplyTransform(const Value& t, GameObject& obj) {
    if (auto p = t.find("position"); p != t.end()) obj.localPosition = Detail::ReadVec3(*p);
    if (auto r = t.find("rotation"); r != t.end()) obj.localEuler = Detail::ReadVec3(*r);
    if (auto s = t.find("scale"); s != t.end()) obj.localScale = Detail::ReadVec3(*s);
    if (auto l = t.find("layer"); l != t.end()) obj.layer = Layers::NameToLayer(l->get<std::string>());
    if (auto g = t.find("tag"); g != t.end()) obj.tag = g->get<std::string>();
}

// An including element starts as a copy of the included root, and its own members are then laid
// over it: name, active and transform replace, rect merges, components are added after the
// included ones. `where` is the element's path for error messages.
TemplateNode ReadNode(const Value& v, const std::string& where, const IncludeFn& include) {
    if (!v.is_object()) Fail("an element must be an object");
    TemplateNode n;
    if (auto t = v.find("template"); t != v.end()) {
        if (!t->is_string()) Fail("\"template\" must be an asset path");
        n = include(t->get<std::string>());
    }
    // The children of an including element go into the included template's slot.
    TemplateNode* childParent = &n;
    if (!n.slot.empty()) {
        childParent = NodeAt(n, n.slot);
        if (!childParent) Fail("the included template has no slot element '" + n.slot + "'");
    }
    // Kept apart from n.slot, which still means the included template's slot. If this element
    // names none, it passes the included slot on to whoever includes it in turn.
    std::string slot = n.slot;
    for (auto it = v.begin(); it != v.end(); ++it) {
        const std::string& k = it.key();
        if (k == "name") {
            if (!it->is_string()) Fail("\"name\" must be text");
            n.name = it->get<std::string>();
        } else if (k == "active") {
            if (!it->is_boolean()) Fail("\"active\" must be true or false");
            n.active = it->get<bool>();
        } else if (k == "rect") {
            if (!it->is_object()) Fail("\"rect\" must be an object");
            if (!n.rect.is_object()) n.rect = Value::object();
            for (auto r = it->begin(); r != it->end(); ++r) {
                n.rect[r.key()] = *r;
                ResolveTheme(n.rect[r.key()]);
            }
        } else if (k == "transform") {
            if (!it->is_object()) Fail("\"transform\" must be an object");
            for (auto t = it->begin(); t != it->end(); ++t) {
                const std::string& m = t.key();
                if (m == "layer" || m == "tag") {
                    if (!t->is_string()) Fail("\"" + m + "\" must be text");
                } else if (m == "position" || m == "rotation" || m == "scale") {
                    // The result is dropped; this only checks the value while the template is
                    // read. ApplyTransform reads it again for each object.
                    Detail::ReadVec3(*t);
                } else {
                    Fail("unknown transform member \"" + m + "\"");
                }
            }
            n.transform = *it;
        } else if (k == "components") {
            if (!it->is_array()) Fail("\"components\" must be a list");
            for (const auto& c : *it) {
                n.components.push_back(c);
                ResolveTheme(n.components.back());
            }
        } else if (k == "children") {
            if (!it->is_array()) Fail("\"children\" must be a list");
        } else if (k == "slot") {
            if (!it->is_string()) Fail("\"slot\" must be the path of an element below");
            slot = it->get<std::string>();
        } else if (k != "comment" && k != "template" && k != "set") {
            Fail("unknown member \"" + k + "\"");
        }
    }
    // Waits until the loop has added the components, so the order of the JSON members does not
    // matter. It also runs before this element's own children are added, so its paths reach only
    // the element and what was included.
    if (auto set = v.find("set"); set != v.end()) {
        Value resolved = *set;
        ResolveTheme(resolved);
        ApplySet(n, resolved);
    }
    if (n.name.empty()) Fail("an element has no name");
    if (auto ch = v.find("children"); ch != v.end())
        for (const auto& c : *ch) {
            std::string childWhere = where + "/" + (c.is_object() && c.contains("name") && c["name"].is_string() ? c["name"].get<std::string>() : "?");
            try {
                childParent->children.push_back(ReadNode(c, childWhere, include));
            } catch (const TemplateError&) {
                throw;
            } catch (const std::exception& e) {
                throw TemplateError("element '" + childWhere + "': " + e.what());
            }
        }
    // Checked only now because the slot may lie among the children just added. An empty slot means
    // the element itself.
    if (slot != n.slot && !slot.empty() && !NodeAt(n, slot)) Fail("no slot element '" + slot + "'");
    n.slot = slot;
    return n;
}

// Everything a template's fields need while its tree is being built.
class Builder : public BindContext {
public:
    Builder(const Template& t, Engine* e) : tmpl_(t), engine_(e) {}

    // A component whose fields are still to be set. `entry` points into the node's component list,
    // so the nodes must stay in place and outlive the builder.
    struct Pending {
        std::shared_ptr<Component> comp;
        const ClassDesc* desc;
        const Value* entry;
        GameObject* obj;
    };

    // Creates one object with its components and then its children, parents first, and leaves each
    // component's fields in pending_. The first object made becomes root_, where error paths
    // begin.
    std::shared_ptr<GameObject> Make(const TemplateNode& node, GameObject* parent, const std::shared_ptr<const Template>& self) {
        std::shared_ptr<GameObject> obj;
        if (detached_ || !engine_) {
            // A detached tree: the check made when a template is read.
            obj = std::make_shared<GameObject>(node.name);
            // Parse ignores the returned root, so keep_ holds the detached tree until its fields
            // are checked.
            if (parent) obj->SetParent(parent);
            else keep_ = obj;
        } else {
            obj = engine_->CreateObject(node.name, parent)->shared_from_this();
        }
        if (!root_) root_ = obj.get();
        // Remembers which node made the object, so that CopyOf can build it again; the shared
        // pointer keeps the template, and with it the node, alive. The trial build passes no
        // template and leaves no origin.
        if (self) obj->origin = std::make_shared<TemplateOrigin>(TemplateOrigin{self, &node});
        Context(obj.get(), node, [&] {
            obj->SetActive(node.active);
            if (!node.rect.is_null()) ReadRect(node.rect, obj->rect);
            if (node.transform.is_object()) ApplyTransform(node.transform, *obj);
            for (const auto& entry : node.components) {
                if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) Fail("a component needs a \"type\"");
                std::string type = entry["type"].get<std::string>();
                const ClassDesc* desc = Registry::Find(type);
                if (!desc || !desc->make) Fail("unknown component \"" + type + "\"");
                auto comp = desc->make();
                if (auto en = entry.find("enabled"); en != entry.end()) {
                    if (!en->is_boolean()) Fail("\"enabled\" must be true or false");
                    comp->SetEnabled(en->get<bool>());
                }
                obj->AddComponent(comp);
                pending_.push_back({comp, desc, &entry, obj.get()});
            }
        });
        for (const auto& ch : node.children) Make(ch, obj.get(), self);
        return obj;
    }

    // Second pass, run once after Make has finished the whole tree. It sets the fields that are
    // given, then checks that the required ones were.
    void ApplyFields() {
        for (auto& p : pending_) {
            const TemplateNode* node = nodeOf_[p.obj];
            Context(p.obj, *node, [&] {
                for (auto it = p.entry->begin(); it != p.entry->end(); ++it) {
                    // Make has already used these two; they are not fields of the component.
                    if (it.key() == "type" || it.key() == "enabled") continue;
                    const FieldDesc* f = p.desc->FindField(it.key());
                    if (!f) Fail(p.desc->name + " has no field \"" + it.key() + "\"");
                    try {
                        f->set(*p.comp, *it, p.obj, *this);
                    } catch (const std::exception& e) {
                        Fail(p.desc->name + "." + it.key() + ": " + e.what());
                    }
                }
                for (const FieldDesc* f : p.desc->AllFields()) {
                    auto given = p.entry->find(f->name);
                    // A null counts as not given, so writing null cannot satisfy a required field.
                    if (f->required && (given == p.entry->end() || given->is_null()))
                        Fail(p.desc->name + "." + f->name + " is required and not bound");
                }
            });
        }
    }

    GameObject* ResolveObject(GameObject* from, const std::string& ref) override {
        // "@" alone means the object that holds the field; "@Row/Icon" is looked up from that
        // object, not from the template's root.
        if (ref.empty() || ref[0] != '@') throw FieldError("a reference is written \"@path\", not \"" + ref + "\"");
        GameObject* target = ref.size() == 1 ? from : from->Find(std::string_view(ref).substr(1));
        if (!target) throw FieldError("no element at '" + ref.substr(1) + "' from '" + from->name() + "'");
        return target;
    }

    // Accepts a bare name or an object with a name, an argument and a target. Without a target the
    // search climbs from the element through its parents and the nearest component with that
    // handler wins; with one, only the target's own components are tried.
    Binding ResolveHandler(GameObject* from, const Value& entry) override {
        std::string name;
        Value arg;
        GameObject* start = from;
        bool explicitTarget = false;
        if (entry.is_string()) {
            name = entry.get<std::string>();
        } else if (entry.is_object() && entry.contains("handler") && entry["handler"].is_string()) {
            name = entry["handler"].get<std::string>();
            if (entry.contains("arg")) arg = entry["arg"];
            if (entry.contains("target")) {
                if (!entry["target"].is_string()) throw FieldError("\"target\" must be \"@path\"");
                start = ResolveObject(from, entry["target"].get<std::string>());
                explicitTarget = true;
            }
        } else {
            throw FieldError("a handler is its name or {\"handler\": name, \"arg\": value}");
        }
        for (auto* o = start; o; o = explicitTarget ? nullptr : o->parent()) {
            for (auto& c : o->components()) {
                const ClassDesc* d = Registry::Find(*c);
                if (!d) continue;
                if (const HandlerDesc* h = d->FindHandler(name)) return Binding{c, name, h->call, arg};
            }
            // In the trial build nothing above the template's root can supply a handler, so a
            // template must contain each handler it names without a target.
            if (!explicitTarget && detached_ && o == root_) break;
        }
        throw FieldError("unknown handler \"" + name + "\" (no element above has it)");
    }

    template <class F>
    void Context(GameObject* obj, const TemplateNode& node, F&& fn) {
        nodeOf_[obj] = &node;
        try {
            fn();
        } catch (const TemplateError&) {
            throw;
        } catch (const std::exception& e) {
            throw TemplateError(tmpl_.path() + ": element '" + PathOf(obj) + "': " + e.what());
        }
    }

    std::string PathOf(GameObject* obj) const {
        std::string p = obj->name();
        // Stops at root_, so a live build names only elements of the template, as in
        // "Menu/Row/Play", and not the scene objects above it.
        for (auto* o = obj; o != root_ && o->parent(); o = o->parent()) p = o->parent()->name() + "/" + p;
        return p;
    }

    // Must be set before Make, which chooses by it between free objects and the engine's.
    bool detached_ = false;
    GameObject* root_ = nullptr;

private:
    const Template& tmpl_;
    Engine* engine_;
    std::vector<Pending> pending_;
    std::map<GameObject*, const TemplateNode*> nodeOf_;
    std::shared_ptr<GameObject> keep_;
};

}  // namespace

// Applies the members in a fixed order, whatever their order in the JSON, with the more specific
// ones later. With "anchor" [0.5, 0.5] and "anchorMin" [0, 0.5], the minimum ends at (0, 0.5) and
// the maximum stays at (0.5, 0.5). Members not given keep what r already holds.
void ReadRect(const Value& v, RectTransform& r) {
    if (!v.is_object()) Fail("\"rect\" must be an object");
    if (auto s = v.find("stretch"); s != v.end()) {
        if (!s->is_boolean()) Fail("\"stretch\" must be true or false");
        if (s->get<bool>()) r.Stretch();
    }
    auto vec = [](const Value& x, const char* key) {
        try {
            return Detail::ReadVec2(x);
        } catch (const std::exception& e) {
            throw std::invalid_argument(std::string("rect.") + key + ": " + e.what());
        }
    };
    static const char* known[] = {"stretch", "anchor", "anchorMin", "anchorMax", "pivot", "pos", "size", "offsetMin", "offsetMax"};
    for (auto it = v.begin(); it != v.end(); ++it)
        if (std::find(std::begin(known), std::end(known), it.key()) == std::end(known)) Fail("unknown rect member \"" + it.key() + "\"");
    if (v.contains("anchor")) r.anchorMin = r.anchorMax = vec(v["anchor"], "anchor");
    if (v.contains("anchorMin")) r.anchorMin = vec(v["anchorMin"], "anchorMin");
    if (v.contains("anchorMax")) r.anchorMax = vec(v["anchorMax"], "anchorMax");
    if (v.contains("pivot")) r.pivot = vec(v["pivot"], "pivot");
    if (v.contains("size")) r.sizeDelta = vec(v["size"], "size");
    if (v.contains("pos")) r.anchoredPosition = vec(v["pos"], "pos");
    if (v.contains("offsetMin") || v.contains("offsetMax")) {
        // An offset that is not given is taken from the rectangle as set so far, so anchors,
        // pivot, size and position must come first.
        Vec2 mn = v.contains("offsetMin") ? vec(v["offsetMin"], "offsetMin") : r.OffsetMin();
        Vec2 mx = v.contains("offsetMax") ? vec(v["offsetMax"], "offsetMax") : r.OffsetMax();
        r.SetOffsets(mn, mx);
    }
}

// Returns a template only if its text, its includes and a full trial build all succeed; any
// failure in reading the nodes comes out as a TemplateError that starts with the path.
std::shared_ptr<Template> Template::Parse(const std::string& path, const std::string& text) {
    auto t = std::make_shared<Template>();
    t->path_ = path;
    Value doc;
    try {
        doc = Value::parse(text);
    } catch (const std::exception& e) {
        throw TemplateError(path + ": not JSON: " + e.what());
    }
    // Included templates load through the engine's assets; a chain deeper than this is a loop.
    static int depth = 0;
    // Counts nested calls, as loading an included template can parse it in turn. The destructor
    // lowers the count on a throw too, so one failed template does not use up the depth of the
    // next. Sixteen levels pass and the seventeenth fails.
    struct Depth {
        Depth() { ++depth; }
        ~Depth() { --depth; }
    } guardDepth;
    if (depth > 16) throw TemplateError(path + ": templates include each other without end");
    IncludeFn include = [](const std::string& other) {
        Engine* e = Engine::TryGet();
        if (!e) throw std::invalid_argument("template '" + other + "' cannot be included without an engine");
        // Returned by value, so ReadNode changes a copy and the loaded template stays as it was.
        return e->assets().LoadTemplate(other)->root();
    };
    try {
        t->root_ = ReadNode(doc, doc.is_object() && doc.contains("name") && doc["name"].is_string() ? doc["name"].get<std::string>() : "?", include);
    } catch (const TemplateError& e) {
        throw TemplateError(path + ": " + e.what());
    } catch (const std::exception& e) {
        throw TemplateError(path + ": element '" + (doc.is_object() && doc.contains("name") ? doc["name"].dump() : "?") + "': " + e.what());
    }
    // A trial build checks every type, field, handler and reference now, not at the first open.
    Engine::BuildGuard guard(Engine::TryGet());
    // Built without engine, parent or origin; the trial objects go away with b, before the guard
    // declared above it is released.
    Builder b(*t, nullptr);
    b.detached_ = true;
    b.Make(t->root_, nullptr, nullptr);
    b.ApplyFields();
    return t;
}

GameObject* Template::Build(Engine& engine, GameObject* parent) const { return BuildNode(&engine, root_, parent); }

// Also builds from an inner node, which CopyOf needs. The template must be owned by a shared_ptr,
// because shared_from_this throws otherwise.
GameObject* Template::BuildNode(Engine* engine, const TemplateNode& node, GameObject* parent) const {
    Builder b(*this, engine);
    auto self = shared_from_this();
    auto root = b.Make(node, parent, self);
    try {
        b.ApplyFields();
    } catch (...) {
        // Takes the half-bound tree out of the engine before passing the error on, so the caller
        // is not left with objects whose fields are only partly set.
        if (engine) engine->Destroy(root.get());
        throw;
    }
    return root.get();
}

// An object made from a template is built again from its node, so its components and children come
// from the template and not from their present state, and handlers are searched for above the new
// parent. Other objects are copied component by component, child by child.
GameObject* Template::CopyOf(Engine& engine, GameObject& original, GameObject* parent) {
    GameObject* copy = nullptr;
    if (original.origin && original.origin->tmpl && original.origin->node) {
        copy = original.origin->tmpl->BuildNode(&engine, *original.origin->node, parent);
    } else {
        copy = engine.CreateObject(original.name(), parent);
        for (auto& c : original.components()) {
            const ClassDesc* d = Registry::Find(*c);
            // A component whose class has no copy function is left out of the copy.
            if (d && d->copy) copy->AddComponent(d->copy(*c));
        }
        for (auto& ch : original.children()) CopyOf(engine, *ch, copy);
    }
    // What may have changed on the original since it was built is carried over here, for this
    // object only; children rebuilt from a template keep the template's values.
    copy->SetName(original.name());
    copy->rect = original.rect;
    copy->localPosition = original.localPosition;
    copy->localScale = original.localScale;
    copy->localEuler = original.localEuler;
    copy->layer = original.layer;
    copy->tag = original.tag;
    copy->SetActive(original.activeSelf());
    return copy;
}

}  // namespace Varnok::Engine
