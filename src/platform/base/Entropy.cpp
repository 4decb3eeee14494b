#include "platform/base/Entropy.h"

#include <random>

namespace Varnok::Common {

uint32_t UnpredictableUInt32() {
    static std::random_device device;
    return device();
}

}  // namespace Varnok::Common
