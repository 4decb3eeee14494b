// Events of widgets and components (a button's click, a toggle's change, an animation's end).
// An event holds persistent bindings, set by a layout template to a named handler of a component
// (with an optional fixed argument), and listeners added by code. Copying an event (cloning an
// object) copies only the bindings, as a copied template would.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/Guard.h"

namespace Varnok::Engine {

class Component;
using Value = nlohmann::json;

struct Binding {
    std::weak_ptr<Component> owner;
    std::string handler;
    std::function<void(Component&, const Value&)> call;
    Value arg;  // null: the event's own value is passed on
};

bool IsGone(const Component& c);

namespace Detail {
template <class T>
Value ToValue(const T& v) {
    if constexpr (std::is_enum_v<T>) return Value(static_cast<int>(v));
    else if constexpr (std::is_constructible_v<Value, const T&>) return Value(v);
    else return Value();
}
}  // namespace Detail

template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;
    Event() = default;
    Event(const Event& o) : bindings(o.bindings) {}
    Event& operator=(const Event& o) {
        bindings = o.bindings;
        listeners_.clear();
        return *this;
    }

    int AddListener(Fn fn) {
        listeners_.push_back({++nextId_, std::move(fn)});
        return nextId_;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
    }
    // Drops the listeners added by code; the template's bindings stay.
    void RemoveAllListeners() { listeners_.clear(); }
    bool Empty() const { return bindings.empty() && listeners_.empty(); }
    std::size_t ListenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        auto bound = bindings;
        for (const auto& b : bound) {
            auto owner = b.owner.lock();
            // A handler of a component that is being destroyed no longer answers.
            if (!owner || !b.call || IsGone(*owner)) continue;
            Value v = b.arg;
            if constexpr (sizeof...(Args) == 1) {
                if (v.is_null()) v = (Detail::ToValue(args), ...);
            }
            Guarded([&] { return "handler " + b.handler; }, [&] { b.call(*owner, v); });
        }
        auto copy = listeners_;
        for (const auto& l : copy) Guarded("event listener", [&] { l.second(args...); });
    }

    std::vector<Binding> bindings;

private:
    std::vector<std::pair<int, Fn>> listeners_;
    int nextId_ = 0;
};

}  // namespace Varnok::Engine
