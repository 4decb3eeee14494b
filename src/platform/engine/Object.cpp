/*
 * Keeps the tree of objects and their components consistent. Shared pointers in a parent's child
 * list or a scene's root list own the objects, while parent_ and scene_ are plain back references,
 * so a move has to update both sides. Whether an object is active in the hierarchy is worked out
 * along the parent chain, and changes are found by comparing it before and after. The engine is
 * reached through TryGet, so these operations also run when there is none.
 */
#include "platform/engine/Object.h"

#include <algorithm>
#include <typeinfo>

#include "platform/engine/Engine.h"
#include "platform/engine/Guard.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Space.h"

namespace Varnok::Engine {

const std::string& Component::name() const {
    // Static because a reference is returned, which must outlive the call.
    static const std::string none;
    return gameObject_ ? gameObject_->name() : none;
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (auto* e = Engine::TryGet()) e->NotifyEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

std::string Component::ClassName() const {
    if (const auto* d = Registry::Find(*this)) return d->name;
    return Demangle(typeid(*this).name());
}

// A component counts as gone as soon as its object is destroyed, even if its own flag is not set.
bool IsGone(const Component& c) { return c.IsDestroyed() || (c.gameObject() && c.gameObject()->IsDestroyed()); }

GameObject::GameObject(std::string name) : name_(std::move(name)) {}
GameObject::~GameObject() = default;

int GameObject::SiblingIndex() const {
    // With neither parent nor scene the search runs over the object's own children, which cannot
    // contain it, and ends in -1.
    const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
    if (!list) return;
    auto it = std::find_if(list->begin(), list->end(), [this](const auto& p) { return p.get() == this; });
    if (it == list->end()) return;
    // The copied pointer keeps the object alive while it is in no list.
    auto self = *it;
    list->erase(it);
    // The index applies to the list after removal: moving A to 1 in A, B, C gives B, A, C.
    // Clamping also lets SetAsLastSibling pass a huge number.
    index = std::clamp(index, 0, static_cast<int>(list->size()));
    list->insert(list->begin() + index, self);
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void GameObject::DetachChild(GameObject* child, std::shared_ptr<GameObject>& out) {
    auto it = std::find_if(children_.begin(), children_.end(), [child](const auto& p) { return p.get() == child; });
    if (it == children_.end()) return;
    out = *it;
    children_.erase(it);
}

namespace {
void SetSceneDeep(GameObject& o, Scene* s, void (*assign)(GameObject&, Scene*)) {
    assign(o, s);
    for (auto& ch : o.children()) SetSceneDeep(*ch, s, assign);
}
}  // namespace

void GameObject::SetParent(GameObject* newParent) {
    // A root that already has a scene stays put, but an object with no scene goes on even for a
    // null parent, so that it can be given one below.
    if (newParent == parent_ && (newParent || scene_)) return;
    // Refuses a move under itself or a descendant, which would close a loop and make the walks up
    // the parents endless.
    if (newParent && (newParent == this || newParent->IsChildOf(this))) return;
    bool wasActive = activeInHierarchy();
    std::shared_ptr<GameObject> self;
    if (parent_) {
        parent_->DetachChild(this, self);
    } else if (scene_) {
        auto& roots = scene_->roots_;
        auto it = std::find_if(roots.begin(), roots.end(), [this](const auto& p) { return p.get() == this; });
        if (it != roots.end()) {
            self = *it;
            roots.erase(it);
        }
    }
    // An object found in no list has no pointer to take over, so it must already be owned by a
    // shared pointer elsewhere.
    if (!self) self = shared_from_this();
    parent_ = newParent;
    Scene* target = newParent ? newParent->scene_ : scene_;
    if (newParent) {
        newParent->children_.push_back(self);
    } else {
        if (!target) {
            // An object becoming a root keeps its scene if it has one; otherwise it joins the
            // active scene or, failing that, the holder.
            if (auto* e = Engine::TryGet()) target = e->scenes().GetActiveScene() ? e->scenes().GetActiveScene() : e->scenes().Holder();
        }
        if (target) target->roots_.push_back(self);
    }
    // The whole subtree must agree on its scene. The lambda does the assignment because the free
    // helper has no access to scene_.
    SetSceneDeep(*this, target, [](GameObject& o, Scene* s) { o.scene_ = s; });
    bool nowActive = activeInHierarchy();
    if (wasActive != nowActive)
        if (auto* e = Engine::TryGet()) e->NotifyActiveChanged(*this, nowActive);
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (auto* p = parent_; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

bool GameObject::activeInHierarchy() const {
    for (auto* o = this; o; o = o->parent_)
        if (!o->active_ || o->destroyed_) return false;
    return true;
}

// Under an inactive parent only the flag changes and nobody is notified, since the effective state
// stays the same.
void GameObject::SetActive(bool on) {
    if (active_ == on) return;
    bool was = activeInHierarchy();
    active_ = on;
    bool now = activeInHierarchy();
    if (was != now)
        if (auto* e = Engine::TryGet()) e->NotifyActiveChanged(*this, now);
}

Vec3 GameObject::WorldPosition() const { return WorldMatrix(*this).t; }

void GameObject::SetWorldPosition(Vec3 p) {
    // Local positions are relative to the parent, so the world point goes through the inverse of
    // the parent's matrix.
    localPosition = parent_ ? WorldMatrix(*parent_).Inverse().Point(p) : p;
}

Component* GameObject::Attach(std::shared_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    raw->roles_ = RolesOf(*raw);
    roles_ |= raw->roles_;
    components_.push_back(std::move(c));
    // Waking comes last, when the owner, the roles and the component list are already in place for
    // code that runs on waking.
    if (auto* e = Engine::TryGet()) e->WakeComponent(*raw);
    return raw;
}

// Attach only adds role bits, so clearing one takes a rebuild from the components that remain.
void GameObject::RefreshRoles() {
    roles_ = 0;
    for (auto& c : components_) roles_ |= c->roles_;
}

// Empty parts and "." are skipped, so "a//b" equals "a/b", and an empty path returns this object.
// Going ".." above the top yields null.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty() && cur) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            cur = cur->parent_;
            continue;
        }
        const GameObject* next = nullptr;
        for (auto& ch : cur->children_)
            if (!ch->destroyed_ && ch->name_ == part) {
                next = ch.get();
                break;
            }
        cur = next;
    }
    return const_cast<GameObject*>(cur);
}

// Searches depth first: a match deep under the first child wins over a second child of that name.
// The object itself is not considered.
GameObject* GameObject::FindDeep(std::string_view name) const {
    for (auto& ch : children_) {
        if (ch->destroyed_) continue;
        if (ch->name_ == name) return ch.get();
        if (auto* f = ch->FindDeep(name)) return f;
    }
    return nullptr;
}

std::string GameObject::Path() const {
    std::string p = name_;
    for (auto* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
    return p;
}

}  // namespace Varnok::Engine
