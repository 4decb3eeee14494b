/*
 * Gives access to the running battle field and creates actor guids and skills for it. Current
 * tolerates having no battle, while Running throws. Skill creation goes through one replaceable
 * maker shared by the whole process.
 */
#include "battle/IBattleField.h"

#include <stdexcept>
#include <string>

#include "battle/BaseSkill.h"
#include "config/ConfigManager.h"
#include "config/SkillConfig.h"
#include "core/Guid.h"

namespace Varnok::Base {

// Also null when a context is current but is not a full battle field.
IBattleField* IBattleField::Current() {
    IBattleFieldContext* context = IBattleFieldContext::Current();
    return context ? context->AsBattleField() : nullptr;
}

IBattleField& IBattleField::Running() {
    IBattleField* field = Current();
    if (!field) throw std::logic_error("no battle is running");
    return *field;
}

std::string IBattleField::NextActorGuid() { return Utils::GetGuid(); }

namespace Utils {

// Goes through the virtual NextActorGuid, so a field that overrides it controls the numbering.
std::string NewBattleActorGuid() {
    if (IBattleField* field = IBattleField::Current()) return field->NextActorGuid();
    return GetGuid();
}

namespace {
// The battle's own skills, unless a test puts its stand-ins in.
ActorSkillMaker& SkillMaker() {
    // Built on first use, so it is ready even when called during static initialisation.
    static ActorSkillMaker maker = MakeBaseSkill;
    return maker;
}
}  // namespace

void SetActorSkillMaker(ActorSkillMaker maker) { SkillMaker() = std::move(maker); }

std::shared_ptr<IActorSkill> MakeActorSkill(EActorSkillKind kind, const std::shared_ptr<BattleActor>& self,
                                            int32_t skillId, int32_t level) {
    // The row is checked before the maker, so an unknown skill id gives runtime_error even when an
    // empty maker was set.
    const auto* row = Config::GetConfig<Config::SkillConfig>(skillId);
    if (!row) throw std::runtime_error("MakeActorSkill: skill " + std::to_string(skillId) + " has no row");
    if (!SkillMaker()) throw std::logic_error("MakeActorSkill: no maker of battle skills is registered");
    return SkillMaker()(kind, self, *row, level);
}

}  // namespace Utils

}  // namespace Varnok::Base
