#include "config/SkillConfig.h"

#include "config/CardConfig.h"
#include "config/ConfigLoader.h"
#include "platform/base/Format.h"

VARNOK_CONFIG_TABLE(Varnok::Config::SkillConfig)

namespace Varnok::Config {

namespace {
// The card a passive skill plays through its first trigger, -1 when it has none.
int32_t FirstTriggerCard(const BaseSkillConfig& skill) {
    for (const BaseSkillEffect& e : skill.EffectList)
        if (e.type == Base::EBaseSkillEffectType::AddTrigger) return e.value;
    return -1;
}
}  // namespace

std::string SkillConfig::GetPassiveSkillLevel(int32_t level) const {
    const CardConfig* card = GetConfig<CardConfig>(FirstTriggerCard(*this));
    if (card && card->CanUpgrade()) return Common::StrFormat("Lv.{0}", level);
    return {};
}

}  // namespace Varnok::Config
