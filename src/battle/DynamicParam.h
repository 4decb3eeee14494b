// The dynamic parameter of a skill: the one value (a buff's layers, a line's size, the element
// balance, MP, lost BP, an adventure skill's level, or the card's argument) that scales a skill's
// damage, balance-point damage, buff layers, MP change or critical chance for one target.
#pragma once

#include <memory>

#include "battle/AttackRecords.h"
#include "defs/BattleEnums.h"
#include "config/SkillConfig.h"

namespace Varnok::Base {

class BattleActor;
struct UseCardParam;

namespace Utils {

// The scaling of one parameter entry for attacker and defender (either may be none) on the current
// battle. The input x times the entry's valueFloat (single precision) is truncated toward zero and
// set into the field the entry's key names; the critical rate keeps the untruncated product.
DynamicParamResult GetDynamicParamResult(ESkillEffectParamType type, const Config::BaseSkillEffect& effect,
                                         const std::shared_ptr<BattleActor>& attacker,
                                         const std::shared_ptr<BattleActor>& defender,
                                         const std::shared_ptr<UseCardParam>& param);

}  // namespace Utils

}  // namespace Varnok::Base
