/*
 * Looks up a unit row's portrait by a checked index.
 */
#include "config/CreatureConfig.h"

#include <stdexcept>

namespace Varnok::Config {

std::string CreatureConfig::GetPortrait(int32_t index) const {
    // Tested first, so a row without portraits never throws, whatever the index.
    if (Portraits.empty()) return {};
    if (index == -1) index = 0;
    if (index < 0 || static_cast<std::size_t>(index) >= Portraits.size())
        throw std::out_of_range(Name + ": no portrait " + std::to_string(index));
    return Portraits[static_cast<std::size_t>(index)];
}

}  // namespace Varnok::Config
