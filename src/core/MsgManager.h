// The event bus. Listeners of an id are called in registration order over a snapshot of the list
// taken when the dispatch starts: each at most once, its count tested just before the call and
// counted down after it (-1 never counts down). Spent listeners leave after the pass. Listeners
// added during a dispatch are first called by the next one. Clean() drops every listener that
// carries the clean flag (every scene change through the loading screen).
#pragma once

#include <type_traits>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/EEvent.h"
#include "core/MsgParam.h"
#include "core/Singleton.h"

namespace Varnok::Base {

class MsgManager : public Singleton<MsgManager> {
public:
    using Callback = std::function<void(const MsgParam&)>;

    struct Listener {
        const void* listenerObj = nullptr;  // the owner, compared by identity
        int32_t eventID = 0;
        int32_t cnt = -1;  // calls left: -1 unlimited, 0 spent
        bool cleanFlag = false;

        Listener(const void* owner, int32_t id, int32_t count, Callback callback)
            : listenerObj(owner), eventID(id), cnt(count), _todo(std::move(callback)) {}
        void Trigger(const MsgParam& param);

    private:
        Callback _todo;
    };

    void AddListener(const void* owner, EEvent id, Callback callback, int32_t count, bool cleanFlag);
    void AddListener(std::shared_ptr<Listener> listener);
    void RemoveListener(const void* owner, EEvent id);
    void DispatchMsg(EEvent id, const MsgParam& param = {});
    void Clean();

    // How many listeners the id has (0 when it has no list).
    std::size_t ListenerCount(EEvent id) const;
    bool HasList(EEvent id) const { return id2Listeners.count(static_cast<int32_t>(id)) != 0; }

private:
    using List = std::vector<std::shared_ptr<Listener>>;
    std::unordered_map<int32_t, std::shared_ptr<List>> id2Listeners;
};

// Raises an event on the game's bus: with no argument, a prepared parameter, or the values of its
// parameter in order (packed only when the event has listeners: a battle raises thousands that
// only the window hears).
inline void Raise(EEvent id, const MsgParam& param = {}) { MsgManager::Instance().DispatchMsg(id, param); }
template <class First, class... Rest>
    requires(!std::is_same_v<std::decay_t<First>, MsgParam>)
void Raise(EEvent id, First&& first, Rest&&... rest) {
    MsgManager& bus = MsgManager::Instance();
    if (!bus.HasList(id)) return;
    bus.DispatchMsg(id, MsgParam::Of(std::forward<First>(first), std::forward<Rest>(rest)...));
}

}  // namespace Varnok::Base
