/*
 * Keeps the process-wide table of class descriptions and turns template values into component
 * fields. Register, in the header, fills a slot by name and indexes it by C++ type; lookups then
 * go from a name, a type or a live component to its description, and from there up the chain of
 * base names. The Detail readers and the parsers below check a value's shape before writing it and
 * throw FieldError through WrongValue when it does not fit. RegisterEngineClasses describes the
 * built-in widgets with these readers and has to run before their names can be found. SendMessage
 * uses the same descriptions to call a handler by name.
 */
#include "platform/engine/Registry.h"

#include <mutex>

#include "platform/engine/Animation.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Ui.h"

namespace Varnok::Engine {

namespace {
// Built on first use, so a registration made while another file's statics are being initialised
// still finds a constructed map. A std::map keeps its nodes in place as it grows, which is what
// lets a Builder hold a ClassDesc reference and callers keep the pointers from Find while more
// classes are added. There is no lock: registering must not overlap with lookups on another
// thread.
std::map<std::string, ClassDesc>& Classes() {
    static std::map<std::string, ClassDesc> classes;
    return classes;
}
// Maps to the name and not to the description, so a lookup by type takes a second step through
// Classes().
std::map<std::type_index, std::string>& ByType() {
    static std::map<std::type_index, std::string> byType;
    return byType;
}
}  // namespace

// Resolved by name at each call, so a class may be registered before its base. A base name that
// nobody registered gives null, and the chain simply ends there.
const ClassDesc* ClassDesc::Base() const { return baseName.empty() ? nullptr : Registry::Find(baseName); }

// The nearest description wins, so a class can replace an inherited field by describing the same
// name again. For "interactable" on Button, Button's own map has no entry, Base() gives
// Selectable, and its entry is returned. The base name must be a real C++ base of the class,
// because an inherited setter static_casts the component to the class that described the field.
// Base names must not form a loop, or a search for an absent name would not end.
const FieldDesc* ClassDesc::FindField(const std::string& n) const {
    for (const ClassDesc* d = this; d; d = d->Base())
        if (auto it = d->fields.find(n); it != d->fields.end()) return &it->second;
    return nullptr;
}

// Same walk and same shadowing as FindField. The call stored in the result also static_casts to
// the class that bound it.
const HandlerDesc* ClassDesc::FindHandler(const std::string& n) const {
    for (const ClassDesc* d = this; d; d = d->Base())
        if (auto it = d->handlers.find(n); it != d->handlers.end()) return &it->second;
    return nullptr;
}

// Recurses to the root first, then appends its own entries in name order, since the map sorts
// them. A field described again in a derived class appears twice, the base's entry first;
// FindField returns just the derived one. The pointers refer to the registry's own map nodes, not
// to copies.
std::vector<const FieldDesc*> ClassDesc::AllFields() const {
    std::vector<const FieldDesc*> out;
    if (auto* b = Base()) out = b->AllFields();
    for (auto& [k, f] : fields) out.push_back(&f);
    return out;
}

std::vector<const HandlerDesc*> ClassDesc::AllHandlers() const {
    std::vector<const HandlerDesc*> out;
    if (auto* b = Base()) out = b->AllHandlers();
    for (auto& [k, h] : handlers) out.push_back(&h);
    return out;
}

// Creates an empty description for a new name and returns the existing one otherwise. Registering
// a name again therefore keeps the fields and handlers already there, except those described anew.
ClassDesc& Registry::Slot(const std::string& name) { return Classes()[name]; }

// If one C++ type is registered under two names, both names stay findable, but a lookup by type
// gives the one registered last.
void Registry::IndexType(const ClassDesc& d) { ByType()[d.type] = d.name; }

// Uses find and not operator[], so asking for an unknown name does not leave an empty entry
// behind.
const ClassDesc* Registry::Find(const std::string& name) {
    auto it = Classes().find(name);
    return it == Classes().end() ? nullptr : &it->second;
}

// Matches the exact type. A component whose own class was not registered gives null, even when a
// base class of it was.
const ClassDesc* Registry::Find(std::type_index type) {
    auto it = ByType().find(type);
    return it == ByType().end() ? nullptr : Find(it->second);
}

// Component has virtual functions, so typeid gives the object's dynamic type: a Button passed as a
// Component& is looked up as Button.
const ClassDesc* Registry::Find(const Component& c) { return Find(std::type_index(typeid(c))); }

std::vector<const ClassDesc*> Registry::All() {
    std::vector<const ClassDesc*> out;
    for (auto& [k, d] : Classes()) out.push_back(&d);
    return out;
}

// Also null for a registered class that has no make function, which is the case when the type is
// abstract or lacks a default constructor. The new component belongs to no object until it is
// passed to AddComponent.
std::shared_ptr<Component> Registry::Make(const std::string& name) {
    const ClassDesc* d = Find(name);
    return d && d->make ? d->make() : nullptr;
}

namespace Detail {

// Does not return, and is declared [[noreturn]], which is why readers can end on it without a
// return value. The message quotes the offending value as text.
void WrongValue(const std::string& kind, const Value& v) { throw FieldError("wants " + kind + ", got " + v.dump()); }

// Exactly two numbers. The size is tested before the elements are indexed, so the order of the
// conditions matters.
Vec2 ReadVec2(const Value& v) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) WrongValue("[x, y]", v);
    return {v[0].get<float>(), v[1].get<float>()};
}

// A single number fills the three axes, handy for a uniform scale: 2 gives (2, 2, 2). Two numbers
// leave z at 0: [3, 4] gives (3, 4, 0), so a scale written with two numbers gets a z of 0 and not
// 1.
Vec3 ReadVec3(const Value& v) {
    if (v.is_number()) return {v.get<float>(), v.get<float>(), v.get<float>()};
    if (!v.is_array() || v.size() < 2 || v.size() > 3) WrongValue("[x, y, z]", v);
    for (auto& x : v)
        if (!x.is_number()) WrongValue("[x, y, z]", v);
    return {v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : 0.f};
}

// A string that ParseColor refuses is not an array either, so it falls through to the error at the
// end. Array channels are stored as given, with no scaling or clamping.
Color ReadColor(const Value& v) {
    Color c;
    if (v.is_string() && ParseColor(v.get<std::string>(), c)) return c;
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        // Starts at 1 so that a three-element array comes out opaque: [1, 0, 0] gives (1, 0, 0,
        // 1).
        float ch[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (!v[i].is_number()) WrongValue("colour", v);
            ch[i] = v[i].get<float>();
        }
        return {ch[0], ch[1], ch[2], ch[3]};
    }
    WrongValue("colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a])", v);
}

}  // namespace Detail

namespace {

// Joins the type check and the name lookup in one error path: a non-string and an unknown name
// both throw with the same list of accepted names. That list is passed as separate text, so adding
// a name to a parser means updating the text at its callers too.
template <class E>
E ReadNamed(const Value& v, bool (*parse)(const std::string&, E&), const char* what) {
    E out{};
    if (!v.is_string() || !parse(v.get<std::string>(), out)) Detail::WrongValue(what, v);
    return out;
}

// One enumeration's names, for the fields that templates write as text.
template <class E>
bool ParseName(const std::string& s, E& out, std::initializer_list<std::pair<const char*, E>> names) {
    // The match is exact and case-sensitive. When nothing matches, out keeps its previous value.
    for (const auto& [n, v] : names)
        if (s == n) {
            out = v;
            return true;
        }
    return false;
}

bool ParseFit(const std::string& s, ContentSizeFitter::Fit& f) {
    using F = ContentSizeFitter::Fit;
    return ParseName(s, f, {{"Unconstrained", F::Unconstrained}, {"MinSize", F::MinSize}, {"PreferredSize", F::PreferredSize}});
}

bool ParseConstraint(const std::string& s, GridLayoutGroup::Constraint& c) {
    using C = GridLayoutGroup::Constraint;
    return ParseName(s, c, {{"Flexible", C::Flexible}, {"FixedColumnCount", C::FixedColumnCount}, {"FixedRowCount", C::FixedRowCount}});
}

// These names start with a small letter, unlike those of the other parsers here, so "Position" is
// refused.
bool ParseTweenKind(const std::string& s, Tween::Kind& k) {
    using K = Tween::Kind;
    return ParseName(s, k, {{"position", K::Position}, {"scale", K::Scale}, {"rotation", K::Rotation}, {"alpha", K::Alpha}, {"color", K::Color}});
}

bool ParseContentType(const std::string& s, InputField::ContentType& t) {
    using T = InputField::ContentType;
    return ParseName(s, t, {{"Standard", T::Standard}, {"IntegerNumber", T::IntegerNumber}, {"DecimalNumber", T::DecimalNumber}});
}

// A number sets the four sides alike. An array goes left, right, top, bottom: [10, 20, 5, 0] gives
// 10 on the left, 20 on the right, 5 on top and 0 below. This is not the clockwise order known
// from style sheets.
void ReadPadding(LayoutGroup& g, const Value& v) {
    if (v.is_number()) {
        g.paddingLeft = g.paddingRight = g.paddingTop = g.paddingBottom = v.get<float>();
        return;
    }
    if (!v.is_array() || v.size() != 4) Detail::WrongValue("padding [left, right, top, bottom] or a number", v);
    g.paddingLeft = v[0].get<float>();
    g.paddingRight = v[1].get<float>();
    g.paddingTop = v[2].get<float>();
    g.paddingBottom = v[3].get<float>();
}

// Adds the padding and alignment fields straight to the class being described, since no
// "LayoutGroup" description exists here to inherit them from. It is a template because Custom
// wants a setter taking the builder's own class.
template <class G>
void LayoutGroupFields(Registry::Builder<G>& b) {
    b.Custom("padding", [](G& g, const Value& v, GameObject*, BindContext&) { ReadPadding(g, v); });
    b.Custom("childAlignment", [](G& g, const Value& v, GameObject*, BindContext&) {
        g.childAlignment = ReadNamed<TextAnchor>(v, ParseTextAnchor, "an alignment (\"UpperLeft\" ... \"LowerRight\")");
    });
}

// Text is read as a colour whatever the kind, while an array or a number is read by the kind the
// tween has at that moment. The kind must therefore be set before an end point written as an
// array: [1, 0, 0] is a colour for Color and a vector otherwise.
void ReadTweenEnd(Tween& t, const Value& v, bool isFrom) {
    if (t.kind == Tween::Kind::Color || v.is_string()) {
        (isFrom ? t.fromColor : t.toColor) = Detail::ReadColor(v);
        return;
    }
    (isFrom ? t.from : t.to) = Detail::ReadVec3(v);
}

// [{"from": "Idle", "to": "Death", "int": "State", "equals": 3, "fade": 0.1},
//  {"to": "Move", "bool": "IsMoving", "equals": true}, {"to": "Attack", "trigger": "Attack"}]
void ReadTransitions(Animator& a, const Value& v) {
    if (!v.is_array()) Detail::WrongValue("a list of transitions", v);
    // The new list replaces the old one, so applying the field twice does not double the
    // transitions. If a later entry throws, the entries read before it stay in the list.
    a.transitions.clear();
    for (const auto& t : v) {
        if (!t.is_object() || !t.contains("to")) Detail::WrongValue("a transition {\"to\", and \"bool\", \"int\" or \"trigger\"}", t);
        Animator::Transition tr;
        tr.to = Detail::ReadPlain<std::string>(t["to"]);
        // The source state is optional and stored as an empty string when absent; a missing "fade"
        // becomes 0.1.
        tr.from = t.value("from", std::string());
        tr.duration = t.value("fade", 0.1f);
        using K = Animator::Transition::Kind;
        // The first key present decides, in the order bool, int, trigger, and the others are
        // ignored. A bool condition shares the integer value field: "equals": false is stored as
        // 0, and true or a missing "equals" as 1. A missing "equals" on an int means 0. For a
        // trigger, "equals" is not read.
        if (t.contains("bool")) {
            tr.kind = K::Bool;
            tr.parameter = Detail::ReadPlain<std::string>(t["bool"]);
            tr.value = t.value("equals", true) ? 1 : 0;
        } else if (t.contains("int")) {
            tr.kind = K::Int;
            tr.parameter = Detail::ReadPlain<std::string>(t["int"]);
            tr.value = t.value("equals", 0);
        } else if (t.contains("trigger")) {
            tr.kind = K::Trigger;
            tr.parameter = Detail::ReadPlain<std::string>(t["trigger"]);
        } else {
            throw FieldError("a transition needs \"bool\", \"int\" or \"trigger\"");
        }
        a.transitions.push_back(std::move(tr));
    }
}

}  // namespace

int Registry::SendMessage(GameObject& obj, const std::string& handler, const Value& arg) {
    int ran = 0;
    // A copy of the list, not a reference: a handler may add or remove components on this object,
    // which would invalidate the iteration. The copied shared pointers also keep each component
    // alive until the loop is done.
    auto comps = obj.components();
    for (auto& c : comps) {
        // Tested per component inside the loop, because an earlier handler may have destroyed a
        // later one. Disabled components are not skipped.
        if (c->IsDestroyed()) continue;
        const ClassDesc* d = Find(*c);
        const HandlerDesc* h = d ? d->FindHandler(handler) : nullptr;
        if (!h) continue;
        // Counted before the call, so the result is the number of handlers found and started,
        // whatever their outcome.
        ++ran;
        Guarded([&] { return "handler " + handler + " on " + obj.Path(); }, [&] { h->call(*c, arg); });
    }
    return ran;
}

void RegisterSceneClasses();

void Registry::RegisterEngineClasses() {
    // A second caller waits until the first has finished. If the registration throws, the flag
    // stays unset and the next call runs it again over the same slots.
    static std::once_flag once;
    std::call_once(once, [] {
        // The Builder is a temporary holding a reference to the stored description, so each
        // chained call writes directly into the registry and nothing has to be kept. Field picks
        // its reader from the member's type at compile time. The order within a chain does not
        // show in AllFields, which follows the names; only Required() depends on it, since it
        // marks the field just before it.
        Register<Canvas>("Canvas")
            .Field("referenceResolution", &Canvas::referenceResolution)
            .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
            .Field("sortingOrder", &Canvas::sortingOrder);
        Register<Graphic>("Graphic").Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
        // Nothing of its own to describe: "color" and "raycastTarget" are found through the base
        // name.
        Register<EmptyGraphic>("EmptyGraphic", "Graphic");
        Register<Image>("Image", "Graphic")
            .Custom("sprite", [](Image& i, const Value& v, GameObject*, BindContext&) {
                if (!v.is_string()) Detail::WrongValue("a sprite path", v);
                i.SetSpritePath(v.get<std::string>());
            })
            .Custom("material", [](Image& i, const Value& v, GameObject*, BindContext&) {
                if (!v.is_string()) Detail::WrongValue("a material path", v);
                // The type check above runs in either case, but without an engine the material is
                // left as it was.
                if (auto* e = Engine::TryGet()) i.material = e->assets().GetMaterial(v.get<std::string>());
            })
            .Field("grey", &Image::grey)
            .Field("preserveAspect", &Image::preserveAspect)
            .Field("fillAmount", &Image::fillAmount);
        // The text goes through SetText and not straight into a member, and with a getter it can
        // also be read back. Alignment, as a Custom field, has no get function.
        Register<Text>("Text", "Graphic")
            .Property("text", &Text::SetText, &Text::text)
            .Field("fontSize", &Text::fontSize)
            .Field("bold", &Text::bold)
            .Field("richText", &Text::richText)
            .Field("wrap", &Text::wrap)
            .Field("lineSpacing", &Text::lineSpacing)
            .Custom("alignment", [](Text& t, const Value& v, GameObject*, BindContext&) {
                t.alignment = ReadNamed<TextAnchor>(v, ParseTextAnchor, "an alignment (\"UpperLeft\" ... \"LowerRight\")");
            });
        Register<Selectable>("Selectable").Field("interactable", &Selectable::interactable).Field("targetGraphic", &Selectable::targetGraphic);
        Register<Button>("Button", "Selectable").Field("onClick", &Button::onClick);
        Register<Toggle>("Toggle", "Selectable")
            .Custom("isOn", [](Toggle& t, const Value& v, GameObject*, BindContext&) { t.SetIsOn(Detail::ReadPlain<bool>(v), false); })
            .Field("group", &Toggle::group)
            .Field("graphic", &Toggle::graphic)
            .Field("onValueChanged", &Toggle::onValueChanged);
        Register<ToggleGroup>("ToggleGroup").Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
        Register<Slider>("Slider", "Selectable")
            .Field("minValue", &Slider::minValue)
            .Field("maxValue", &Slider::maxValue)
            .Field("wholeNumbers", &Slider::wholeNumbers)
            .Custom("value", [](Slider& s, const Value& v, GameObject*, BindContext&) { s.SetValue(Detail::ReadPlain<float>(v), false); })
            .Field("fillRect", &Slider::fillRect)
            .Field("handleRect", &Slider::handleRect)
            .Field("onValueChanged", &Slider::onValueChanged);
        Register<InputField>("InputField", "Selectable")
            .Field("textComponent", &InputField::textComponent)
            .Field("placeholder", &InputField::placeholder)
            .Field("characterLimit", &InputField::characterLimit)
            .Field("multiLine", &InputField::multiLine)
            .Field("readOnly", &InputField::readOnly)
            .Custom("contentType", [](InputField& f, const Value& v, GameObject*, BindContext&) {
                f.contentType = ReadNamed<InputField::ContentType>(v, ParseContentType, "\"Standard\", \"IntegerNumber\" or \"DecimalNumber\"");
            })
            .Custom("text", [](InputField& f, const Value& v, GameObject*, BindContext&) { f.SetTextWithoutNotify(Detail::ReadPlain<std::string>(v)); })
            .Field("onValueChanged", &InputField::onValueChanged)
            .Field("onEndEdit", &InputField::onEndEdit);
        // The position is applied through the component's setter and needs exactly two numbers.
        Register<ScrollRect>("ScrollRect")
            .Field("content", &ScrollRect::content)
            .Field("viewport", &ScrollRect::viewport)
            .Field("horizontal", &ScrollRect::horizontal)
            .Field("vertical", &ScrollRect::vertical)
            .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
            .Field("onValueChanged", &ScrollRect::onValueChanged)
            .Custom("normalizedPosition", [](ScrollRect& s, const Value& v, GameObject*, BindContext&) { s.SetNormalizedPosition(Detail::ReadVec2(v)); });
        Register<CanvasGroup>("CanvasGroup")
            .Field("alpha", &CanvasGroup::alpha)
            .Field("interactable", &CanvasGroup::interactable)
            .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
            .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
        // Has no fields to set, but needs the entry so that Find and Make know the name.
        Register<RectMask2D>("RectMask2D");
        Register<LayoutElement>("LayoutElement")
            .Field("ignoreLayout", &LayoutElement::ignoreLayout)
            .Field("minWidth", &LayoutElement::minWidth)
            .Field("minHeight", &LayoutElement::minHeight)
            .Field("preferredWidth", &LayoutElement::preferredWidth)
            .Field("preferredHeight", &LayoutElement::preferredHeight)
            .Field("flexibleWidth", &LayoutElement::flexibleWidth)
            .Field("flexibleHeight", &LayoutElement::flexibleHeight);
        // Kept in a named variable because LayoutGroupFields takes the builder by non-const
        // reference, which a temporary cannot bind to.
        auto hv = Register<HorizontalOrVerticalLayoutGroup>("HorizontalOrVerticalLayoutGroup");
        hv.Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
            .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
            .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight)
            .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
            .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight);
        LayoutGroupFields(hv);
        // The horizontal and vertical groups get spacing, padding and the rest from the shared
        // base description.
        Register<HorizontalLayoutGroup>("HorizontalLayoutGroup", "HorizontalOrVerticalLayoutGroup");
        Register<VerticalLayoutGroup>("VerticalLayoutGroup", "HorizontalOrVerticalLayoutGroup");
        // Names no base, so the common layout fields have to be added to it separately below.
        auto grid = Register<GridLayoutGroup>("GridLayoutGroup");
        grid.Field("cellSize", &GridLayoutGroup::cellSize)
            .Field("spacing", &GridLayoutGroup::spacing)
            .Field("constraintCount", &GridLayoutGroup::constraintCount)
            .Custom("constraint", [](GridLayoutGroup& g, const Value& v, GameObject*, BindContext&) {
                g.constraint = ReadNamed<GridLayoutGroup::Constraint>(v, ParseConstraint, "\"Flexible\", \"FixedColumnCount\" or \"FixedRowCount\"");
            });
        LayoutGroupFields(grid);
        // Captured by copy in the two setters, because they are stored in the registry and outlive
        // this local.
        auto fit = [](ContentSizeFitter::Fit& f, const Value& v) {
            f = ReadNamed<ContentSizeFitter::Fit>(v, ParseFit, "\"Unconstrained\", \"MinSize\" or \"PreferredSize\"");
        };
        Register<ContentSizeFitter>("ContentSizeFitter")
            .Custom("horizontalFit", [fit](ContentSizeFitter& c, const Value& v, GameObject*, BindContext&) { fit(c.horizontalFit, v); })
            .Custom("verticalFit", [fit](ContentSizeFitter& c, const Value& v, GameObject*, BindContext&) { fit(c.verticalFit, v); });
        Register<SizeChangeNotifier>("SizeChangeNotifier").Field("sizeChanged", &SizeChangeNotifier::sizeChanged);
        Register<PointerEvents>("PointerEvents")
            .Field("onEnter", &PointerEvents::onEnter)
            .Field("onExit", &PointerEvents::onExit)
            .Field("onDown", &PointerEvents::onDown)
            .Field("onUp", &PointerEvents::onUp)
            .Field("onClick", &PointerEvents::onClick)
            .Field("onRightClick", &PointerEvents::onRightClick)
            .Field("onMiddleClick", &PointerEvents::onMiddleClick);
        Register<Tween>("Tween")
            .Field("id", &Tween::id)
            .Custom("kind", [](Tween& t, const Value& v, GameObject*, BindContext&) {
                t.kind = ReadNamed<Tween::Kind>(v, ParseTweenKind, "\"position\", \"scale\", \"rotation\", \"alpha\" or \"color\"");
            })
            .Custom("from", [](Tween& t, const Value& v, GameObject*, BindContext&) { ReadTweenEnd(t, v, true); })
            .Custom("to", [](Tween& t, const Value& v, GameObject*, BindContext&) { ReadTweenEnd(t, v, false); })
            .Field("duration", &Tween::duration)
            .Field("delay", &Tween::delay)
            .Custom("ease", [](Tween& t, const Value& v, GameObject*, BindContext&) { t.ease = ReadNamed<Ease>(v, ParseEase, "an easing (\"Linear\", \"OutQuad\" ...)"); })
            .Field("playOnEnable", &Tween::playOnEnable)
            .Field("ignoreTimeScale", &Tween::ignoreTimeScale)
            .Field("loop", &Tween::loop)
            .Field("onEnd", &Tween::onEnd);
        Register<Animator>("Animator")
            .Field("defaultState", &Animator::defaultState)
            .Field("speed", &Animator::speed)
            .Custom("states", [](Animator& a, const Value& v, GameObject* self, BindContext& ctx) {
                if (!v.is_array()) Detail::WrongValue("a list of states", v);
                // Replaces any earlier states. Each state is appended only once it has been read
                // completely, so an error drops the faulty state but keeps those before it.
                a.states.clear();
                for (const auto& s : v) {
                    if (!s.is_object() || !s.contains("name")) Detail::WrongValue("a state {\"name\", \"length\", ...}", s);
                    Animator::State st;
                    // Goes through the members present instead of asking for known ones, so that a
                    // misspelt key such as "lenght" is refused. Members left out keep the defaults
                    // of Animator::State.
                    for (auto it = s.begin(); it != s.end(); ++it) {
                        const auto& k = it.key();
                        if (k == "name") st.name = Detail::ReadPlain<std::string>(*it);
                        else if (k == "length") st.length = Detail::ReadPlain<float>(*it);
                        else if (k == "loop") st.loop = Detail::ReadPlain<bool>(*it);
                        else if (k == "next") st.next = Detail::ReadPlain<std::string>(*it);
                        else if (k == "onEnd") Detail::ReadEvent(st.onEnd, *it, self, ctx);
                        else if (k == "events") {
                            for (const auto& e : *it) {
                                Animator::TimedEvent te;
                                // The default is a Value, so that a wrong type still reaches
                                // ReadPlain and gives its error message. A missing time means 0.
                                te.time = Detail::ReadPlain<float>(e.value("time", Value(0)));
                                // A missing handler becomes a null value, which ReadEvent turns
                                // into an empty binding list. An event may thus give only a
                                // function name: {"time": 0.5, "function": "Hit"} yields time 0.5,
                                // no bindings and function "Hit".
                                Detail::ReadEvent(te.event, e.value("handler", Value()), self, ctx);
                                te.function = e.value("function", std::string());
                                st.events.push_back(std::move(te));
                            }
                        } else throw FieldError("unknown state member \"" + k + "\"");
                    }
                    a.states.push_back(std::move(st));
                }
            })
            .Custom("transitions", [](Animator& a, const Value& v, GameObject*, BindContext&) { ReadTransitions(a, v); });
        Register<AudioSource>("AudioSource")
            .Custom("clip", [](AudioSource& s, const Value& v, GameObject*, BindContext&) {
                // Without an engine the value is ignored entirely, not even checked for its type,
                // unlike the image's material.
                if (Engine::TryGet()) s.SetClipPath(Detail::ReadPlain<std::string>(v));
            })
            .Field("loop", &AudioSource::loop)
            .Field("volume", &AudioSource::volume)
            .Field("playOnAwake", &AudioSource::playOnAwake);
        // Inside the once-block, so the scene classes are registered in the same single pass.
        RegisterSceneClasses();
    });
}

}  // namespace Varnok::Engine
