/*
 * Finds UI elements by name and remembers them in a table component on the object that was asked,
 * one kind of table each for objects, images and texts. The typed getters all go through Lookup,
 * which tries the table first, then searches the children and stores the result. A table can also
 * be filled beforehand from its paired name and object lists by init. The remaining helpers reuse
 * list entries and change layers, layout and looks on the same object tree.
 */
#include "client/ElementRefs.h"

#include <functional>

#include "core/DebugInfo.h"
#include "platform/base/Format.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Engine.h"

namespace Varnok::Client {
namespace {

// A GameObject is not a component of itself, so it is returned directly; the compile-time branch
// keeps GetComponent from being instantiated for it. Other types give null when the object or the
// component is missing.
template <class V>
V* Convert(Engine::GameObject* obj) {
    if constexpr (std::is_same_v<V, Engine::GameObject>) return obj;
    else return obj ? obj->GetComponent<V>() : nullptr;
}

// A name that leads nowhere throws, but an element that exists without the wanted component
// returns null, so callers still have to test the pointer. That null is stored too: a component
// added after the first lookup is not noticed. The table holds raw pointers, so elements must stay
// alive as long as they are asked for.
template <class Table, class V>
V* Lookup(Engine::GameObject* obj, const std::string& name) {
    if (!obj) throw MissingElement("element lookup of \"" + name + "\" on no object");
    auto& table = obj->GetOrAddComponent<Table>()->RefsTable();
    if (auto it = table.find(name); it != table.end()) return it->second;
    Engine::GameObject* found = name.empty() ? obj : GameHelper::FindEx(obj, name);
    if (!found) throw MissingElement(obj->Path() + " has no element \"" + name + "\"");
    V* value = Convert<V>(found);
    table[name] = value;
    return value;
}

}  // namespace

// Pairs objects with names by position; objects beyond the end of the names get the empty key.
// With names {"a"} and three objects, the first is stored as "a", the second as "", and the third
// is logged as a duplicate and skipped, since the first entry wins.
template <class V>
void RefsTableOf<V>::init() {
    if (initFlag) return;
    refsTable.clear();
    for (std::size_t i = 0; i < ValueObjects.size(); ++i) {
        const std::string key = i < RefNames.size() ? RefNames[i] : std::string();
        if (refsTable.count(key)) {
            Base::DebugInfo::Error(Common::StrFormat("{0}中的 key \"{1}\" 已经存在了", gameObject() ? gameObject()->name() : "", key));
            continue;
        }
        refsTable[key] = Convert<V>(ValueObjects[i]);
    }
    initFlag = true;
}

// The body of init is visible only here, so a table for another element type needs its own line
// below.
template class RefsTableOf<Engine::GameObject>;
template class RefsTableOf<Engine::Image>;
template class RefsTableOf<Engine::Text>;

Engine::Text* BaseUIItem::GetRefsText(const std::string& name) { return GameHelper::GetRefsText(gameObject(), name); }
Engine::Image* BaseUIItem::GetRefsImage(const std::string& name) { return GameHelper::GetRefsImage(gameObject(), name); }
Engine::GameObject* BaseUIItem::GetRefsGameObject(const std::string& name) {
    return GameHelper::GetRefsGameObject(gameObject(), name);
}

}  // namespace Varnok::Client

namespace Varnok::Client::GameHelper {

Engine::GameObject* GetRefsGameObject(Engine::GameObject* obj, const std::string& name) {
    return Lookup<GameObjectRefs, Engine::GameObject>(obj, name);
}
Engine::Image* GetRefsImage(Engine::GameObject* obj, const std::string& name) {
    return Lookup<ImageRefs, Engine::Image>(obj, name);
}
Engine::Text* GetRefsText(Engine::GameObject* obj, const std::string& name) {
    return Lookup<TextRefs, Engine::Text>(obj, name);
}

// Tries the path from this object first, then from each child in turn, depth first. A path such as
// "Panel/Title" may therefore start at any depth, and with equal names the first branch that has
// one wins.
Engine::GameObject* FindEx(Engine::GameObject* obj, const std::string& path) {
    if (!obj) return nullptr;
    if (auto* direct = obj->Find(path)) return direct;
    for (const auto& child : obj->children())
        if (auto* hit = FindEx(child.get(), path)) return hit;
    return nullptr;
}

// Ask for indexes in rising order without gaps. One past the end makes a single clone and appends
// it: with two entries cached, index 2 gets the third, and index 5 would get that same position.
Engine::GameObject* GetCachedListGameObject(std::vector<Engine::GameObject*>& cachedList, Engine::GameObject* root,
                                            std::size_t getIndex, Engine::GameObject* templateObj) {
    if (getIndex < cachedList.size()) return cachedList[getIndex];
    Engine::GameObject* made = Engine::Engine::Get().Clone(templateObj, root);
    cachedList.push_back(made);
    return made;
}

Engine::GameObject* GetCachedListGameObject(std::vector<Engine::GameObject*>& cachedList, Engine::GameObject* root,
                                            std::size_t getIndex, const std::string& templatePath,
                                            const std::function<void(Engine::GameObject*)>& initToDo) {
    if (getIndex < cachedList.size()) return cachedList[getIndex];
    Engine::GameObject* made = Engine::Engine::Get().Instantiate(templatePath, root);
    cachedList.push_back(made);
    // Runs once per object, when it is made. Entries taken from the cache skip it, so content that
    // changes between uses must be set by the caller.
    if (initToDo) initToDo(made);
    return made;
}

// A label for people to read, such as "Root/.../Button"; the middle is never filled in, so it is
// no path for FindEx.
std::string GetObjPath(const Engine::GameObject* obj, const Engine::GameObject* root) {
    return (root ? root->name() : std::string()) + "/.../" + (obj ? obj->name() : std::string());
}

void ToggleActive(Engine::GameObject* obj) {
    if (obj) obj->SetActive(!obj->activeSelf());
}

void SetImageGrey(Engine::GameObject* obj, bool isGrey) {
    Engine::Image* img = GetRefsImage(obj, "");
    if (!img) return;
    // Null puts the image back on the default material; one it had before greying is not
    // remembered.
    img->material = isGrey ? Engine::Engine::Get().assets().GetMaterial("Material/UIGrey") : nullptr;
}

void SetLayer(Engine::GameObject* obj, int layer, bool recursive) {
    if (!obj) return;
    obj->layer = layer;
    if (recursive)
        for (const auto& child : obj->children()) SetLayer(child.get(), layer, true);
}

void ClearAllChild(Engine::GameObject* root) {
    if (!root) return;
    // Loops over a copy, so that destroying a child cannot upset the iteration by changing the
    // root's own list.
    auto children = root->children();
    for (const auto& child : children) Engine::Engine::Get().Destroy(child.get());
}

void UpdateLayout(Engine::GameObject* obj) {
    if (obj) Engine::RebuildLayout(*obj);
}

void ScrollToBottom(Engine::ScrollRect* scrollRect) {
    if (!scrollRect) return;
    // The layout is rebuilt first so that the position applies to the content's present size;
    // otherwise freshly added rows could be left out of view.
    UpdateLayout(scrollRect->gameObject());
    scrollRect->SetNormalizedPosition({0, 0});
}

}  // namespace Varnok::Client::GameHelper
