#include "core/Guid.h"

#include <array>
#include <cstdint>

#include "platform/base/Entropy.h"

namespace Varnok::Base::Utils {

std::string GetGuid() {
    std::array<uint8_t, 16> b{};
    for (std::size_t i = 0; i < b.size(); i += 4) {
        uint32_t r = Common::UnpredictableUInt32();
        for (int k = 0; k < 4; ++k) b[i + k] = static_cast<uint8_t>(r >> (8 * k));
    }
    b[6] = static_cast<uint8_t>((b[6] & 0x0F) | 0x40);  // version 4
    b[8] = static_cast<uint8_t>((b[8] & 0x3F) | 0x80);  // RFC 4122 variant
    static const char* hex = "0123456789abcdef";
    std::string s;
    s.reserve(32);
    for (uint8_t v : b) {
        s += hex[v >> 4];
        s += hex[v & 0xF];
    }
    return s;
}

}  // namespace Varnok::Base::Utils
