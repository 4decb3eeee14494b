/*
 * Runs a trap as a cycle of three states driven by DoEffect: waiting for someone inside to trip
 * it, running its core effect, then charging until it can be tripped again. Each state has its own
 * skill, built in Init from the config rows that TrapData looked up. The skills report completion
 * through their done events, and the handlers registered in Init advance the state, except that
 * DoTrigger counts the trip runs it starts itself. The trap must already be owned by a shared_ptr
 * when Init is called.
 */
#include "battle/Trap.h"

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "units/Creature.h"
#include "config/ConfigManager.h"
#include "core/DebugInfo.h"

namespace Varnok::Base {

namespace {

// The empty unit a trap stands on: no row, no stats, no cards.
class TrapBody : public Creature {
public:
    std::map<int32_t, int32_t> DropItems() override { return {}; }
    EBattleAIType getAIType() const override { return EBattleAIType::Melee; }
    std::string getModelName() const override { return {}; }
    int32_t getFixedStrength() const override { return 0; }
    int32_t getFixedMagic() const override { return 0; }
    int32_t getFixedArmor() const override { return 0; }
    int32_t getFixedPhysique() const override { return 0; }
    int32_t getFixedBP() const override { return 0; }
    int32_t getFixedSpeed() const override { return 0; }
    int32_t getFixedTechnique() const override { return 0; }
    int32_t getFixedCriticalEffect() const override { return 0; }
    std::vector<int32_t> getLPSkills() const override { return {}; }
    std::vector<int32_t> getAttackSkills() const override { return {}; }
    std::vector<SkillStruct> getPassiveSkills() const override { return {}; }
    int32_t getCounterAttackSkill() const override { return 0; }
    int32_t getDeathCard() const override { return 0; }
    int32_t getKillCard() const override { return 0; }
    int32_t getEnterCard() const override { return 0; }
    int32_t getStrikeCard() const override { return 0; }
};

// Maps kind names to factories for skills that are written in code rather than described by an
// effect row. A new kind needs an entry here, or GetTrapInstance throws for its row.
const std::map<std::string, std::function<std::shared_ptr<TrapSkill>()>>& TrapSkillKinds() {
    static const std::map<std::string, std::function<std::shared_ptr<TrapSkill>()>> kinds = {
        {"Trap_30003", [] { return std::make_shared<Trap_30003>(); }},
    };
    return kinds;
}

}  // namespace

// ---------------------------------------------------------------- TrapData

void TrapData::Init(int32_t triggerTypeId, int32_t triggerEffectId, int32_t coreTypeId, int32_t coreEffectId,
                    int32_t chargeEffectId) {
    triggerType = Config::GetConfig<Config::TrapConfig>(triggerTypeId);
    triggerEffect = Config::GetConfig<Config::TrapSkillConfig>(triggerEffectId);
    coreType = Config::GetConfig<Config::TrapConfig>(coreTypeId);
    coreEffect = Config::GetConfig<Config::TrapSkillConfig>(coreEffectId);
    chargeType = Config::GetConfig<Config::TrapSkillConfig>(chargeEffectId);
}

int32_t TrapData::GetCost() const {
    int32_t cost = 0;
    // A part without a row costs nothing: values 3 and 2 with no charge row give 5. The two trap
    // type rows do not enter the cost.
    for (const auto* row : {triggerEffect, coreEffect, chargeType})
        if (row) cost += row->Value;
    return cost;
}

// ---------------------------------------------------------------- trap skills

void TrapSkill::Init(int32_t rowId, const std::shared_ptr<Trap>& trap, const Config::TrapConfig* trapCfg) {
    // Held weakly, because the trap owns its skills and a strong pointer back would keep both
    // alive forever.
    _trap = trap;
    _trapCfg = trapCfg;
    config = Config::GetConfig<Config::TrapSkillConfig>(rowId);
    if (!config) throw std::invalid_argument("TrapSkill: trap skill " + std::to_string(rowId) + " has no row");
    name = config->Name;
    skillType = static_cast<TrapType>(config->SkillType);
    // Runs last, so that a skill's own setup can already read its config row, name and type.
    SkillInit();
}

std::vector<std::shared_ptr<BattleActor>> TrapSkill::getTargets() const {
    std::vector<std::shared_ptr<BattleActor>> out;
    std::shared_ptr<Trap> trap = _trap.lock();
    if (!trap || !_trapCfg) return out;
    // Actors are taken in the order they entered, so the cap favours the earliest. With
    // maxTargetAmount 2 and three actors in range, the third is left out. Distance is measured
    // from where they stand now, so one who has walked out of range is skipped.
    for (const auto& actor : trap->enterActor) {
        if (static_cast<int32_t>(out.size()) >= maxTargetAmount) break;
        if (Utils::CalcDistance(trap->Coord, actor->Coord) <= _trapCfg->Distance) out.push_back(actor);
    }
    return out;
}

void TrapSkillEffect::DoEffect(float deltaTime) {
    // The effect is created on the first run and reused afterwards; its targets are gathered anew
    // each time, since actors move between runs.
    if (!effect && config) effect = Utils::CreateEffect(_trap.lock(), *config, true);
    if (effect) {
        effect->SetTargets(getTargets());
        effect->DoEffect(deltaTime);
    }
    // Completion is reported even when there is no effect to run, so the trap's cycle does not
    // wait on it.
    SkillCompleted();
}

void DelayChargeTrapSkill::DoEffect(float deltaTime) {
    pastTime += deltaTime;
    // With a delayTime of 2 and steps of 0.5, the fourth call completes. Time beyond the delay is
    // dropped, not carried into the next charge.
    if (delayTime <= pastTime) {
        SkillCompleted();
        pastTime = 0.0f;
    }
}

namespace Utils {

std::shared_ptr<TrapSkill> CreateTrapSkillKind(const std::string& kindName) {
    auto it = TrapSkillKinds().find(kindName);
    return it == TrapSkillKinds().end() ? nullptr : it->second();
}

std::shared_ptr<TrapSkill> GetTrapInstance(const Config::TrapSkillConfig& row, const std::shared_ptr<Trap>& trap,
                                           const Config::TrapConfig* trapConfig) {
    std::shared_ptr<TrapSkill> skill;
    // A row with an effect id gets the general effect skill. A row with 0 there must have a coded
    // kind named after its own id, so row 30003 asks for "Trap_30003".
    if (row.EffectID != 0) {
        skill = std::make_shared<TrapSkillEffect>();
    } else {
        skill = CreateTrapSkillKind("Trap_" + std::to_string(row.ID));
        if (!skill) throw std::invalid_argument("TrapSkillConfig: no trap skill kind Trap_" + std::to_string(row.ID));
    }
    skill->Init(row.ID, trap, trapConfig);
    return skill;
}

}  // namespace Utils

// ---------------------------------------------------------------- the trap

Trap::Trap(Coordinate cell, EBattleTeamType team) : BattleActor(cell, std::make_shared<TrapBody>(), team) {
    // The empty unit may still have picked up the player's hero-wide equipment: a trap has no stats.
    baseAttack = baseTechnique = baseDefense = initShield = MagicDefense = 0;
    baseDefenseReduce = baseMagicDefenseReduce = 0.0f;
    CurrentHp = MaxHp = BalancePoint = MaxBalancePoint = 0;
    baseLucky = baseCriticalEffect = 0;
}

void Trap::Init(const TrapData& trapData) {
    auto self = std::static_pointer_cast<Trap>(Self());
    // Self() gives nothing until a shared_ptr owns the trap, so this cannot be called from the
    // constructor; the skills need that pointer.
    if (!self) throw std::logic_error("Trap: a trap must be made shared before Init");
    // Has to come before the skills are replaced, because the handler ids belong to the old
    // skills' events.
    Clean();
    data = trapData;
    enterActor.clear();
    curTime = 0.0f;
    auto make = [&](const Config::TrapSkillConfig* row, const Config::TrapConfig* typeRow, const char* which) {
        if (!row) throw std::invalid_argument(std::string("Trap: the trap has no ") + which + " skill row");
        return Utils::GetTrapInstance(*row, self, typeRow);
    };
    coreSkill = make(data.coreEffect, data.coreType, "core");
    // The charge part has no type row of its own and borrows the core's, so its targets are
    // limited by the core's Distance.
    chargeSkill = make(data.chargeType, data.coreType, "charge");
    tripSkill = make(data.triggerEffect, data.triggerType, "trip");

    // The handlers capture a weak pointer: a strong one would close a circle from trap to skill to
    // event and back to the trap, and none of them would be freed.
    std::weak_ptr<Trap> weak = self;
    tripHandler = tripSkill->skillDoneEvent.Add([weak] {
        if (auto trap = weak.lock()) trap->OnTripSkillDone();
    });
    coreHandler = coreSkill->skillDoneEvent.Add([weak] {
        if (auto trap = weak.lock()) trap->OnCoreSkillDone();
    });
    chargeHandler = chargeSkill->skillDoneEvent.Add([weak] {
        if (auto trap = weak.lock()) trap->OnChargeSkillDone();
    });
}

void Trap::Clean() {
    if (tripSkill) tripSkill->skillDoneEvent.Remove(tripHandler);
    if (coreSkill) coreSkill->skillDoneEvent.Remove(coreHandler);
    if (chargeSkill) chargeSkill->skillDoneEvent.Remove(chargeHandler);
    // Clearing the ids keeps a second Clean from removing with stale ones.
    tripHandler = coreHandler = chargeHandler = 0;
}

void Trap::Enter(const std::shared_ptr<BattleActor>& actor) {
    // Each actor is listed once, however often it enters, so it cannot take up two target places
    // in getTargets.
    if (!actor || std::find(enterActor.begin(), enterActor.end(), actor) != enterActor.end()) return;
    enterActor.push_back(actor);
    DebugInfo::Log(actor->Name + actor->Coord.ToString() + "进入陷阱" + Coord.ToString());
}

bool Trap::InTrap(Coordinate cell) const {
    return data.triggerType && Utils::CalcDistance(Coord, cell) < data.triggerType->Distance;
}

void Trap::DoEffect(float seconds) {
    switch (state) {
        case TrapState::UnActived: DoTrigger(seconds); break;
        case TrapState::Activied: DoActiveEffect(seconds); break;
        case TrapState::Charge: DoCharge(seconds); break;
    }
}

void Trap::DoCharge(float seconds) {
    // No Period is checked here: the charge skill itself decides how long charging takes, and its
    // done event ends the state.
    if (chargeSkill) chargeSkill->DoEffect(seconds);
}

void Trap::DoTrigger(float seconds) {
    // The first call that finds someone inside just arms the trap, and its seconds are not
    // counted; the Period starts with the next call.
    if (!triggerFlag) {
        if (!enterActor.empty()) triggerFlag = true;
        return;
    }
    curTime += seconds;
    const Config::TrapConfig* row = data.triggerType;
    if (!row || !tripSkill || curTime < row->Period) return;
    // Time type 1 trips repeatedly: with Period 2 and triggleCount 3 the skill runs three times,
    // at least 2 seconds apart, and the third run activates the trap.
    if (row->timeType == 1) {
        curSkillCnt += 1;
        // While this flag is set OnTripSkillDone does nothing; otherwise a skill that completes
        // inside the call would be counted twice.
        inTripRun = true;
        tripSkill->DoEffect(seconds);
        inTripRun = false;
        curTime = 0.0f;
        if (curSkillCnt >= row->triggleCount) {
            curSkillCnt = 0;
            state = TrapState::Activied;
            triggerFlag = false;
        }
    } else if (row->timeType == 0) {
        // Time type 0 needs a single run, after which the trap is active at once.
        inTripRun = true;
        tripSkill->DoEffect(seconds);
        inTripRun = false;
        triggerFlag = false;
        state = TrapState::Activied;
        curTime = 0.0f;
    }
}

void Trap::DoActiveEffect(float seconds) {
    curTime += seconds;
    const Config::TrapConfig* row = data.coreType;
    if (!row || !coreSkill || (row->timeType != 0 && row->timeType != 1)) return;
    // The time and run count are not reset here but in CountRun, reached through the core skill's
    // done event. Until that event comes, the skill runs again on each call once the Period has
    // passed.
    if (curTime >= row->Period) coreSkill->DoEffect(seconds);
}

// Books one finished run of a skill and moves to the next state when enough are done. With time
// type 1 and triggleCount 2, the first run merely restarts the Period and the second changes the
// state; with type 0 the first run already does.
void Trap::CountRun(const Config::TrapConfig& row, TrapState next) {
    if (row.timeType == 1) {
        curTime = 0.0f;
        curSkillCnt += 1;
        if (curSkillCnt >= row.triggleCount) {
            curSkillCnt = 0;
            state = next;
            triggerFlag = false;
        }
    } else if (row.timeType == 0) {
        triggerFlag = false;
        state = next;
        curTime = 0.0f;
    }
}

void Trap::OnTripSkillDone() {
    // Handles trip skills that complete outside DoTrigger's own call.
    if (inTripRun || !data.triggerType) return;
    CountRun(*data.triggerType, TrapState::Activied);
}

void Trap::OnCoreSkillDone() {
    if (data.coreType) CountRun(*data.coreType, TrapState::Charge);
}

void Trap::OnChargeSkillDone() {
    // Closes the cycle: the trap can be armed again, and the trip Period counts from zero.
    curTime = 0.0f;
    state = TrapState::UnActived;
}

}  // namespace Varnok::Base
