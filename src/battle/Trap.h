// A trap: a battle actor of no unit that sits on a cell and runs three timed skills in a cycle.
// The trip skill fires once something has entered the trap, the core skill follows, and after the
// charge skill the trap is ready again. The trap is driven by elapsed seconds: its owner calls
// DoEffect with the frame time. Trap skills act through the time-driven effects.
//
// Traps and their skills are shared objects: make a trap with std::make_shared before Init, since
// its skills and their effects keep it (weakly) as their acting actor.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/BaseEffect2.h"
#include "battle/BattleActor.h"
#include "battle/IBattleField.h"
#include "config/TrapConfig.h"
#include "config/TrapSkillConfig.h"

namespace Varnok::Base {

enum class TrapState : int32_t { UnActived = 0, Activied = 1, Charge = 2 };
enum class TrapType : int32_t { Trigger = 0, Core = 1 };

class Trap;

// The rows a trap is built from; a missing row stays none.
struct TrapData {
    const Config::TrapConfig* triggerType = nullptr;
    const Config::TrapSkillConfig* triggerEffect = nullptr;
    const Config::TrapConfig* coreType = nullptr;
    const Config::TrapSkillConfig* coreEffect = nullptr;
    const Config::TrapSkillConfig* chargeType = nullptr;

    void Init(int32_t triggerTypeId, int32_t triggerEffectId, int32_t coreTypeId, int32_t coreEffectId,
              int32_t chargeEffectId);
    // The price of the trap as a rune entry: the three skills' values, a missing one counting 0.
    int32_t GetCost() const;
};

class TrapSkill {
public:
    int32_t id = 0;
    std::string name;
    TrapType skillType = TrapType::Trigger;
    int32_t maxTargetAmount = 5;
    std::shared_ptr<BaseEffect2> effect;
    float pastTime = 0.0f;
    const Config::TrapSkillConfig* config = nullptr;
    BattleCallback<> skillDoneEvent;
    BattleCallback<> skillStartEvent;  // nothing raises it
    std::weak_ptr<Trap> _trap;
    const Config::TrapConfig* _trapCfg = nullptr;  // the type row that gives the reach

    virtual ~TrapSkill() = default;

    virtual void DoEffect(float deltaTime) = 0;
    virtual void SkillInit() {}
    virtual void SkillCompleted() { skillDoneEvent(); }

    // Takes the trap-skill row of that id (throws when there is none), then SkillInit.
    void Init(int32_t rowId, const std::shared_ptr<Trap>& trap, const Config::TrapConfig* trapCfg);

    // The actors that entered the trap, in entry order, within the type row's reach of it (that
    // distance included), at most maxTargetAmount of them.
    std::vector<std::shared_ptr<BattleActor>> getTargets() const;
    std::vector<std::shared_ptr<BattleActor>> targets() const { return getTargets(); }
};

// Runs the row's time-driven effect, acting at once, on the skill's targets and completes. The
// effect is made at the first run and kept; a row without an effect completes at once.
class TrapSkillEffect : public TrapSkill {
public:
    void DoEffect(float deltaTime) override;
};

// Completes each time delayTime seconds have gathered.
class DelayChargeTrapSkill : public TrapSkill {
public:
    float delayTime = 5.0f;
    void DoEffect(float deltaTime) override;
};

class Trap_30003 : public DelayChargeTrapSkill {
public:
    void SkillInit() override { delayTime = 10.0f; }
};

// Records of trap settings that nothing fills.
struct BaseTrap {};
struct TriggerType {
    int32_t id = 0;
    std::string name;
    int32_t triggerDistance = 0;
    float triggerDelay = 0.0f;
};
struct CoreType {
    int32_t id = 0;
    std::string name;
    int32_t distance = 0;
    int32_t triggleCount = 0;
    float interval = 0.0f;
};
struct ChargeType {
    int32_t id = 0;
    std::string name;
};

class Trap : public BattleActor {
public:
    TrapState state = TrapState::UnActived;
    std::vector<std::shared_ptr<BattleActor>> enterActor;  // in entry order, each once
    TrapData data;
    BattleCallback<> stateEvent;  // nothing raises it
    std::shared_ptr<TrapSkill> tripSkill, coreSkill, chargeSkill;
    bool triggerFlag = false;  // armed: something has entered and the trip countdown runs
    float curTime = 0.0f;      // seconds gathered in the current phase
    int32_t curSkillCnt = 0;   // runs counted toward the phase's run count

    // A trap for that side on that cell. The actor base needs a unit, so the trap stands on an
    // empty one whose stats it does not take.
    Trap(Coordinate cell, EBattleTeamType team);

    // Makes the three skills from their rows (throws when a skill row is missing) and listens to
    // their completions.
    void Init(const TrapData& trapData);
    void Clean();

    void Enter(const std::shared_ptr<BattleActor>& actor);
    // Strictly within the trigger type's reach.
    bool InTrap(Coordinate cell) const;
    void DoEffect(float seconds);
    void DoCharge(float seconds);

private:
    void DoTrigger(float seconds);
    void DoActiveEffect(float seconds);
    void OnTripSkillDone();
    void OnCoreSkillDone();
    void OnChargeSkillDone();
    // The row's count of runs reached: the count starts again and the trap moves to the next phase.
    void CountRun(const Config::TrapConfig& row, TrapState next);

    int32_t tripHandler = 0, coreHandler = 0, chargeHandler = 0;
    // The trip phase counts the runs it makes itself; a completion during such a run is not
    // counted a second time.
    bool inTripRun = false;
};

namespace Utils {

// A new trap skill of the kind named "Trap_" + row id; none when there is no such kind.
std::shared_ptr<TrapSkill> CreateTrapSkillKind(const std::string& kindName);
// The running skill of a trap from its skill row: a time-driven skill effect when the row names an
// effect, else the trap-skill kind named "Trap_" + the row's id; set up with the row's id, the trap
// and the type row. Throws when the row names no effect and no such kind exists.
std::shared_ptr<TrapSkill> GetTrapInstance(const Config::TrapSkillConfig& row, const std::shared_ptr<Trap>& trap,
                                           const Config::TrapConfig* trapConfig);

}  // namespace Utils

}  // namespace Varnok::Base
