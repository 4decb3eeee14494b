// Element references: screens and list items ask for their labels, images and sub-objects by
// name. A layout may declare name tables (GameObjectRefs, ImageRefs, TextRefs); a name not declared
// is searched once among the descendants and then remembered in the same table.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Ui.h"

namespace Varnok::Client {

// A lookup by name that no descendant answers: a fault of the layout.
struct MissingElement : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class ObjectRefers : public Engine::Component {
public:
    std::vector<std::string> RefNames;
    std::vector<Engine::GameObject*> ValueObjects;
    bool initFlag = false;
    virtual void init() = 0;
    void Awake() override { init(); }
};

template <class V>
class RefsTableOf : public ObjectRefers {
public:
    void init() override;
    std::map<std::string, V*>& RefsTable() {
        if (!initFlag) init();
        return refsTable;
    }

protected:
    std::map<std::string, V*> refsTable;
};

class GameObjectRefs : public RefsTableOf<Engine::GameObject> {};
class ImageRefs : public RefsTableOf<Engine::Image> {};
class TextRefs : public RefsTableOf<Engine::Text> {};

// Base of every screen and list item: the three lookups on its own object.
class BaseUIItem : public Engine::Component {
public:
    Engine::Text* GetRefsText(const std::string& name);
    Engine::Image* GetRefsImage(const std::string& name);
    Engine::GameObject* GetRefsGameObject(const std::string& name);
};

}  // namespace Varnok::Client

namespace Varnok::Client::GameHelper {

Engine::GameObject* GetRefsGameObject(Engine::GameObject* obj, const std::string& name);
Engine::Image* GetRefsImage(Engine::GameObject* obj, const std::string& name);
Engine::Text* GetRefsText(Engine::GameObject* obj, const std::string& name);
// `path` directly below the object (a name or "A/B"); else each child in turn, depth first.
Engine::GameObject* FindEx(Engine::GameObject* obj, const std::string& path);

// The list's object at that index, or a new instance of the template appended to the list.
Engine::GameObject* GetCachedListGameObject(std::vector<Engine::GameObject*>& cachedList, Engine::GameObject* root,
                                            std::size_t getIndex, Engine::GameObject* templateObj);
Engine::GameObject* GetCachedListGameObject(std::vector<Engine::GameObject*>& cachedList, Engine::GameObject* root,
                                            std::size_t getIndex, const std::string& templatePath,
                                            const std::function<void(Engine::GameObject*)>& initToDo = nullptr);
template <class T>
T* GetOrAddComponent(Engine::GameObject* obj) {
    return obj->GetOrAddComponent<T>();
}
// "<root>/.../<object>", for log lines.
std::string GetObjPath(const Engine::GameObject* obj, const Engine::GameObject* root);

void ToggleActive(Engine::GameObject* obj);
void SetImageGrey(Engine::GameObject* obj, bool isGrey);
void SetLayer(Engine::GameObject* obj, int layer, bool recursive);
void ClearAllChild(Engine::GameObject* root);
void UpdateLayout(Engine::GameObject* obj);
void ScrollToBottom(Engine::ScrollRect* scrollRect);

}  // namespace Varnok::Client::GameHelper
