// Base of the client's scene components that exist once (the screen manager, the client core, the
// audio manager, the tooltip, the scene initiators): Instance() finds the component in the loaded
// scenes, or makes an object "Singleton of <type>" carrying a new one. The component remembers the
// event ids it subscribed to and drops them when it is destroyed.
#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/DebugInfo.h"
#include "core/MsgManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Guard.h"

namespace Varnok::Client {

// The bookkeeping of event subscriptions that end with their owner: each id once, all dropped by
// Clean. Screens, scene components and singletons share it.
class ListenerBook {
public:
    void Add(const void* owner, Base::EEvent id, Base::MsgManager::Callback handler, int32_t cnt) {
        const auto raw = static_cast<int32_t>(id);
        bool known = false;
        for (int32_t e : ids_) known = known || e == raw;
        if (!known) ids_.push_back(raw);
        Base::MsgManager::Instance().AddListener(owner, id, std::move(handler), cnt, true);
    }
    void Clean(const void* owner) {
        for (int32_t e : ids_) Base::MsgManager::Instance().RemoveListener(owner, static_cast<Base::EEvent>(e));
        ids_.clear();
    }
    const std::vector<int32_t>& ids() const { return ids_; }

private:
    std::vector<int32_t> ids_;
};

template <class T>
class SceneSingleton : public Engine::Component {
public:
    static T& Instance() {
        if (!instance_) {
            if (auto* e = Engine::Engine::TryGet()) instance_ = e->FindObjectOfType<T>(true);
            if (!instance_) {
                auto& engine = Engine::Engine::Get();
                Engine::GameObject* obj = engine.CreateObject("Singleton of " + TypeName());
                T* made = obj->AddComponent<T>();
                if (!instance_) instance_ = made;
                if (!instance_) Base::DebugInfo::Error("Problem during the creation of " + TypeName());
                instance_->Init();
            }
        }
        return *instance_;
    }
    static T* TryInstance() { return instance_; }
    static bool HasInstance() { return instance_ != nullptr; }
    static std::string TypeName() { return Engine::Demangle(typeid(T).name()); }

    virtual void Init() {}
    virtual void Clean() { listeners_.Clean(this); }

    void AddListener(Base::EEvent id, Base::MsgManager::Callback handler, int32_t cnt = -1) {
        listeners_.Add(this, id, std::move(handler), cnt);
    }
    void WaitFor(Base::EEvent id, Base::MsgManager::Callback handler) { AddListener(id, std::move(handler), 1); }
    const std::vector<int32_t>& listerLst() const { return listeners_.ids(); }

    void Awake() override {
        if (!instance_) {
            instance_ = static_cast<T*>(this);
            Init();
        }
    }
    void OnDestroy() override {
        Clean();
        // A destroyed component is never handed out again (the engine of a test goes away whole).
        if (instance_ == this) instance_ = nullptr;
    }
    void OnApplicationQuit() override { instance_ = nullptr; }
    ~SceneSingleton() override {
        if (instance_ == this) instance_ = nullptr;
    }

protected:
    // Takes the vacant place (the component of a new scene after the old one's went); false when
    // another holds it.
    bool AdoptIfVacant() {
        if (!instance_) instance_ = static_cast<T*>(this);
        return instance_ == this;
    }

private:
    static inline T* instance_ = nullptr;
    ListenerBook listeners_;
};

}  // namespace Varnok::Client
