#include "core/MsgManager.h"

#include <algorithm>
#include <array>

namespace Varnok::Base {

void MsgManager::Listener::Trigger(const MsgParam& param) {
    if (cnt == 0 || !_todo) return;
    _todo(param);
    if (cnt != -1) --cnt;
}

void MsgManager::AddListener(const void* owner, EEvent id, Callback callback, int32_t count, bool cleanFlag) {
    auto listener = std::make_shared<Listener>(owner, static_cast<int32_t>(id), count, std::move(callback));
    listener->cleanFlag = cleanFlag;
    AddListener(std::move(listener));
}

void MsgManager::AddListener(std::shared_ptr<Listener> listener) {
    auto& list = id2Listeners[listener->eventID];
    if (!list) list = std::make_shared<List>();
    list->push_back(std::move(listener));
}

void MsgManager::RemoveListener(const void* owner, EEvent id) {
    auto it = id2Listeners.find(static_cast<int32_t>(id));
    if (it == id2Listeners.end()) return;
    List& list = *it->second;
    std::erase_if(list, [owner](const auto& l) { return l->listenerObj == owner; });
    if (list.empty()) id2Listeners.erase(it);
}

void MsgManager::DispatchMsg(EEvent id, const MsgParam& param) {
    const int32_t key = static_cast<int32_t>(id);
    auto it = id2Listeners.find(key);
    if (it == id2Listeners.end()) return;
    std::shared_ptr<List> stored = it->second;
    // The listeners of this dispatch, kept alive through it; most events have a few, which are
    // held in place rather than in a list made for each of the battle's thousands of dispatches.
    constexpr std::size_t kInPlace = 8;
    std::array<std::shared_ptr<Listener>, kInPlace> few;
    List many;
    const std::size_t n = stored->size();
    if (n <= kInPlace) std::copy(stored->begin(), stored->end(), few.begin());
    else many = *stored;
    std::shared_ptr<Listener>* snapshot = n <= kInPlace ? few.data() : many.data();
    std::vector<const Listener*> spent;
    for (std::size_t i = 0; i < n; ++i) {
        const auto& listener = snapshot[i];
        listener->Trigger(param);  // an exception ends the dispatch here
        if (listener->cnt == 0) spent.push_back(listener.get());
    }
    if (spent.empty()) return;
    std::erase_if(*stored, [&spent](const auto& l) {
        return std::find(spent.begin(), spent.end(), l.get()) != spent.end();
    });
    if (stored->empty()) {
        // Only drop the entry when it is still this list: a listener removed and re-added during the
        // dispatch may have started a new one.
        auto now = id2Listeners.find(key);
        if (now != id2Listeners.end() && now->second == stored) id2Listeners.erase(now);
    }
}

void MsgManager::Clean() {
    for (auto it = id2Listeners.begin(); it != id2Listeners.end();) {
        std::erase_if(*it->second, [](const auto& l) { return l->cleanFlag; });
        if (it->second->empty())
            it = id2Listeners.erase(it);
        else
            ++it;
    }
}

std::size_t MsgManager::ListenerCount(EEvent id) const {
    auto it = id2Listeners.find(static_cast<int32_t>(id));
    return it == id2Listeners.end() ? 0 : it->second->size();
}

}  // namespace Varnok::Base
