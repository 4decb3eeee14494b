// A list of callbacks that several listeners join and leave: Add hands back the id that Remove
// takes. Invoke calls every listener in the order they joined, over a copy of the list, so a
// listener may join or leave others (or itself) while it is called.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Varnok::Base {

template <class... Args>
class ListenerList {
public:
    using Listener = std::function<void(Args...)>;

    int32_t Add(Listener listener) {
        entries_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    // False when no listener has that id (already removed, or never added).
    bool Remove(int32_t id) {
        return std::erase_if(entries_, [id](const Entry& e) { return e.id == id; }) > 0;
    }
    bool Empty() const { return entries_.empty(); }
    std::size_t Size() const { return entries_.size(); }
    void Invoke(Args... args) const {
        const auto copy = entries_;
        for (const auto& entry : copy)
            if (entry.listener) entry.listener(args...);
    }

private:
    struct Entry {
        int32_t id;
        Listener listener;
    };
    std::vector<Entry> entries_;
    int32_t lastId_ = 0;
};

}  // namespace Varnok::Base
