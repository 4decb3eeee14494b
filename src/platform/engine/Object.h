// Scene objects: a named tree of objects, each with a transform, a rectangle (for interface
// elements) and components. Objects are owned by their parent (or their scene when they are a
// root); destruction is deferred to the end of the frame, so pointers stay valid within a frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/engine/Math.h"

namespace Varnok::Engine {

class GameObject;
class Scene;
class Engine;
struct TemplateOrigin;

// Base of every component. The engine calls, in this order: Awake when the component first wakes
// (its object active), OnEnable, Start before its first frame (after the whole scene or template
// woke), then FixedUpdate / Update / LateUpdate every step while enabled and active, OnDisable when
// it stops being so, and OnDestroy when it is destroyed.
class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    Component(const Component& o) : std::enable_shared_from_this<Component>(), enabled_(o.enabled_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject* gameObject() const { return gameObject_; }
    const std::string& name() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled, on an active object and not being destroyed.
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyed_; }
    uint32_t roles() const { return roles_; }
    // The component's class name as registered for templates ("Button"), or its C++ type name.
    std::string ClassName() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Engine;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
    bool destroyed_ = false;
    uint32_t roles_ = 0;
};

// What the interface passes look for on an object, known without asking every component.
namespace Role {
constexpr uint32_t Graphic = 1, CanvasGroup = 2, Mask = 4, LayoutGroup = 8, ScrollRect = 16, Fitter = 32, Canvas = 64, Camera = 128,
                   SceneRenderer = 256, Collider = 512;
}
uint32_t RolesOf(const Component& c);

// The rectangle of an interface element, placed in its parent's rectangle as anchors, pivot, an
// anchored position and a size delta (units of the canvas's reference size).
struct RectTransform {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};

    Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return anchoredPosition + sizeDelta * (Vec2{1, 1} - pivot); }
    void SetOffsets(Vec2 offMin, Vec2 offMax) {
        sizeDelta = offMax - offMin;
        anchoredPosition = offMin + sizeDelta * pivot;
    }
    // Anchors over the whole parent with no inset.
    void Stretch() {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        SetOffsets({0, 0}, {0, 0});
    }
};

class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    explicit GameObject(std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    Scene* scene() const { return scene_; }
    GameObject* parent() const { return parent_; }
    const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
    std::size_t ChildCount() const { return children_.size(); }
    GameObject* Child(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // Moves the object under another parent (none: a root of its scene), keeping its local layout.
    void SetParent(GameObject* newParent);
    bool IsChildOf(const GameObject* ancestor) const;

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void SetActive(bool on);
    bool IsDestroyed() const { return destroyed_; }

    int layer = 0;
    std::string tag;

    // Scene transform (for scene objects; an interface element adds localPosition to its place).
    Vec3 localPosition{};
    Vec3 localScale{1, 1, 1};
    Vec3 localEuler{};
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 p);

    RectTransform rect;
    // Set by the layout pass: the element's rectangle on its canvas (canvas units, y up) and size.
    Rect worldRect() const { return worldRect_; }
    Vec2 size() const { return size_; }
    Vec2 worldScale() const { return worldScale_; }

    // Components.
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto c = std::make_shared<T>(std::forward<A>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    Component* AddComponent(std::shared_ptr<Component> c) { return Attach(std::move(c)); }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (includeInactive || activeInHierarchy())
            if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto& ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (auto* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    T* GetOrAddComponent() {
        if (auto* t = GetComponent<T>()) return t;
        return AddComponent<T>();
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
    bool HasRole(uint32_t role) const { return (roles_ & role) != 0; }

    // A direct child by name, or a slash-separated path of children ("Box/OkBtn"); none if absent.
    GameObject* Find(std::string_view path) const;
    // Depth first, the first descendant of that name (the object itself excluded).
    GameObject* FindDeep(std::string_view name) const;
    // "Root/Box/OkBtn": the names from the topmost ancestor down.
    std::string Path() const;

    // Where a template instance came from, so that a copy can be built the same way.
    std::shared_ptr<const TemplateOrigin> origin;

private:
    friend class Engine;
    friend class Scene;
    friend class LayoutPass;
    Component* Attach(std::shared_ptr<Component> c);
    void RefreshRoles();
    void DetachChild(GameObject* child, std::shared_ptr<GameObject>& out);

    std::string name_;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    bool active_ = true;
    bool destroyed_ = false;
    uint32_t roles_ = 0;
    Rect worldRect_{};
    Vec2 size_{};
    Vec2 worldScale_{1, 1};
};

}  // namespace Varnok::Engine
