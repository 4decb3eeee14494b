// The argument of one event: up to five values read by position as p1 to p5. Each event fixes what
// its values mean. An event raised without arguments carries five empty values.
#pragma once

#include <any>
#include <array>
#include <initializer_list>
#include <utility>

namespace Varnok::Base {

class MsgParam {
public:
    MsgParam() = default;
    // Keeps the first five values; the rest are ignored.
    MsgParam(std::initializer_list<std::any> values) {
        std::size_t i = 0;
        for (const auto& v : values) {
            if (i == _param.size()) break;
            _param[i++] = v;
        }
    }

    // Keeps the first five values. Each is moved into place: a list of values would be copied.
    template <class... Args>
    static MsgParam Of(Args&&... args) {
        MsgParam param;
        std::size_t i = 0;
        ((i < param._param.size() ? void(param._param[i++] = std::forward<Args>(args)) : void()), ...);
        return param;
    }

    const std::any& p1() const { return _param[0]; }
    const std::any& p2() const { return _param[1]; }
    const std::any& p3() const { return _param[2]; }
    const std::any& p4() const { return _param[3]; }
    const std::any& p5() const { return _param[4]; }

    // The value at position index (0 = p1) as a T; throws std::bad_any_cast when it is something else.
    template <class T>
    T Get(std::size_t index) const {
        return std::any_cast<T>(_param.at(index));
    }

private:
    std::array<std::any, 5> _param;
};

}  // namespace Varnok::Base
