// A buff a unit carries into its next battle: its id and how long it lasts. Units, unit records and
// hand-made buildings in the tables all hold it.
#pragma once

#include <cstdint>

#include "platform/base/Reflect.h"

namespace Varnok::Base {

struct BuffData {
    int32_t buffId = 0;
    int32_t duration = 0;  // as the buff rules count it

    BuffData() = default;
    BuffData(int32_t id, int32_t d) : buffId(id), duration(d) {}

    VARNOK_REFLECT(BuffData, Varnok::Reflect::NoBase, buffId, duration)
};

}  // namespace Varnok::Base
