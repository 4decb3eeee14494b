/*
 * Makes a new piece through EquipData's rolling constructor, owned by a shared pointer.
 */
#include "units/EquipData.h"

namespace Varnok::Base::Utils {

std::shared_ptr<EquipData> GenerateEquip(int32_t equipId, int32_t level, int32_t rank) {
    return std::make_shared<EquipData>(equipId, level, rank);
}

}  // namespace Varnok::Base::Utils
