// Unpredictable values from the operating system, for seeds and identifiers.
#pragma once

#include <cstdint>

namespace Varnok::Common {

uint32_t UnpredictableUInt32();

}  // namespace Varnok::Common
