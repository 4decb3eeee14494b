#include "config/TrapSkillConfig.h"

#include <stdexcept>
#include <string>

#include "battle/Trap.h"
#include "config/ConfigLoader.h"

namespace Varnok::Config {

std::shared_ptr<Base::TrapSkill> TrapSkillConfig::GetTrapInstance(const std::shared_ptr<Base::Trap>& trap,
                                                                  const TrapConfig* trapConfig) const {
    std::shared_ptr<Base::TrapSkill> skill;
    if (EffectID != 0) {
        skill = std::make_shared<Base::TrapSkillEffect>();
    } else {
        skill = Base::Utils::CreateTrapSkillKind("Trap_" + std::to_string(ID));
        if (!skill) throw std::invalid_argument("TrapSkillConfig: no trap skill kind Trap_" + std::to_string(ID));
    }
    skill->Init(ID, trap, trapConfig);
    return skill;
}

}  // namespace Varnok::Config

VARNOK_CONFIG_TABLE(Varnok::Config::TrapSkillConfig)
