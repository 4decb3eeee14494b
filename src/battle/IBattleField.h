// What the battle actors, their cards and scenarios and the two sides ask of the battle field they
// belong to, beyond the attribute and geometry queries of IBattleFieldContext. The card battle
// field implements it and registers itself as the current battle; every rule reaches its field
// through IBattleField::Current() without consulting the actor, since only one battle runs at a
// time. Also here: the plain callback lists the battle objects raise, the target-selection records
// the field fills for cards, the skill seam the actors use, and the battle's list sort.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "defs/BattleEnums.h"
#include "battle/IBattleFieldContext.h"
#include "config/CardConfig.h"
#include "core/Coordinate.h"
#include "core/Random.h"
#include "defs/WorldEnums.h"

namespace Varnok::Config {
struct SkillConfig;
}

namespace Varnok::Base {

class BattleActor;
class BattleActorScenario;
class BattleAttackInfo;
class BattleCardScenario;
class BattleHero;
class Card;
class PlayerOperation;
struct TargetSelect;

// Normal 0, BattleField 1 (the chess mode, in which the ship plays its own deck).
enum class EBattleFieldMode : int32_t { Normal = 0, BattleField = 1 };

// A list of handlers called in subscription order. A call runs over a snapshot, so handlers added
// or removed meanwhile take effect from the next call; a call with no handler does nothing.
// The list is shared with the calls running over it and copied only when it changes under one:
// the rules raise these thousands of times a battle and subscribe rarely.
template <class... Args>
class BattleCallback {
public:
    // Handlers see the call's own copies of the values: a call hands them on without copying
    // them again for each handler.
    using Handler = std::function<void(const Args&...)>;

    // Returns the id that Remove takes.
    int32_t Add(Handler handler) {
        Own().emplace_back(++_nextId, std::move(handler));
        return _nextId;
    }
    void Remove(int32_t id) {
        if (!_handlers) return;
        for (std::size_t i = 0; i < _handlers->size(); ++i) {
            if ((*_handlers)[i].first == id) {
                auto& handlers = Own();
                handlers.erase(handlers.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }
    void Clear() { _handlers.reset(); }
    bool Empty() const { return !_handlers || _handlers->empty(); }
    std::size_t Count() const { return _handlers ? _handlers->size() : 0; }

    void operator()(Args... args) const {
        if (Empty()) return;
        const auto snapshot = _handlers;
        for (const auto& entry : *snapshot) entry.second(args...);
    }

private:
    using List = std::vector<std::pair<int32_t, Handler>>;

    // The list to change: this callback's alone, copied first when a call runs over it.
    List& Own() {
        if (!_handlers) _handlers = std::make_shared<List>();
        else if (_handlers.use_count() > 1) _handlers = std::make_shared<List>(*_handlers);
        return *_handlers;
    }

    int32_t _nextId = 0;
    std::shared_ptr<List> _handlers;
};

// The chosen first target of a card: a cell when isPos, else an actor (which may be none).
struct TargetSelectResult {
    bool isPos = false;
    Coordinate coord;
    std::shared_ptr<BattleActor> actor;

    TargetSelectResult() = default;
    explicit TargetSelectResult(std::shared_ptr<BattleActor> target) : actor(std::move(target)) {}
    explicit TargetSelectResult(Coordinate cell) : isPos(true), coord(cell) {}
};

// What the first target of a card is chosen by.
struct SelectTargetData {
    bool isPosTarget = false;
    ESkillTargetStrategy skillTargetStrategy = ESkillTargetStrategy::Melee;
    ESkillSpecialTarget specialTarget = ESkillSpecialTarget::None;
    bool targetIgnoreTaunt = false;
    std::shared_ptr<TargetSelect> targetOverride;  // none when not overridden
    int32_t requiredTargetBuffId = 0;
};

// How a step widens its first target into its target group.
struct TargetData {
    bool targetIgnoreSelf = false;
    ETargetRedirect targetRedirect = ETargetRedirect::Self;
    Config::SkillTargetSort skillTargetSort;
    int32_t targetCount = 0;
    int32_t filterTargetBuffId = 0;
    bool isExcludeBuff = false;
};

class IBattleField;

// The context in which the conditions of a card's scenario groups are tested.
struct TargetSelectContent {
    std::shared_ptr<TargetSelectResult> result;  // none when the card found no target
    std::shared_ptr<BattleActor> self;
    IBattleField* field = nullptr;
};

// A skill as an actor uses it: aimed through its target records, it fills an attack record with
// its receivers (DoSkill). The battle's skills implement it; the actor makes them through the maker
// registered with SetActorSkillMaker and caches them, so a skill holds its actor weakly.
class IActorSkill {
public:
    virtual ~IActorSkill() = default;

    std::shared_ptr<TargetSelectResult> targetSelectResult;
    TargetData targetData;

    virtual bool DoSkill(BattleAttackInfo& attackInfo) = 0;
    virtual int32_t GetSkillId() const = 0;
    // The level of the skill's effect, fixed at its first set-up.
    virtual int32_t GetEffectLevel() const = 0;
    // Set before each use from the card's isNotAttack: every effect group counts as friendly.
    virtual void SetForceFriendly(bool value) = 0;
};

enum class EActorSkillKind : int32_t { Attack = 0, Passive = 1 };

namespace Utils {

using ActorSkillMaker = std::function<std::shared_ptr<IActorSkill>(
    EActorSkillKind kind, const std::shared_ptr<BattleActor>& self, const Config::SkillConfig& row, int32_t level)>;

// The battle's skills register their maker here. Without one, making a skill throws.
void SetActorSkillMaker(ActorSkillMaker maker);
// The guid of a new battle actor: numbered by the running battle, or a fresh random one.
std::string NewBattleActorGuid();
// A skill of that kind for the actor, set up from the row at that level. A skill id without a row
// throws std::runtime_error.
std::shared_ptr<IActorSkill> MakeActorSkill(EActorSkillKind kind, const std::shared_ptr<BattleActor>& self,
                                            int32_t skillId, int32_t level);

// The battle's sort of short lists, with the comparison order replays depend on (a comparison may
// draw from the seeded source or be inconsistent, so the order of the calls is part of the rule):
// two elements: one comparison (0, 1); three: the pairs (0, 1), (0, 2), (1, 2), each swapped when
// the comparison is above 0; more: insertion sort, the element at i compared with those before it
// from i - 1 down and moved past each while the comparison (element, earlier one) is below 0.
// Longer lists than 16 use the insertion sort too, so their order is also the same every time.
template <class T, class Compare>
void BattleListSort(std::vector<T>& list, Compare&& compare) {
    const std::size_t n = list.size();
    if (n < 2) return;
    auto swapIfGreater = [&](std::size_t a, std::size_t b) {
        if (compare(list[a], list[b]) > 0) std::swap(list[a], list[b]);
    };
    if (n == 2) {
        swapIfGreater(0, 1);
        return;
    }
    if (n == 3) {
        swapIfGreater(0, 1);
        swapIfGreater(0, 2);
        swapIfGreater(1, 2);
        return;
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        T moving = std::move(list[i + 1]);
        std::size_t j = i + 1;
        while (j > 0 && compare(moving, list[j - 1]) < 0) {
            list[j] = std::move(list[j - 1]);
            --j;
        }
        list[j] = std::move(moving);
    }
}

}  // namespace Utils

class IBattleField : public IBattleFieldContext {
public:
    IBattleField* AsBattleField() final { return this; }
    // The current battle when it is an IBattleField, else nullptr.
    static IBattleField* Current();
    // The current battle; throws std::logic_error when none runs.
    static IBattleField& Running();

    // --- state ---
    virtual Utils::SyncRandom& GetSyncRandom() = 0;
    // The guid of a new battle actor or battle-made unit; a battle numbers its own so that a
    // replay makes the same ones.
    virtual std::string NextActorGuid();
    // Half-turns started; 0 before the first turn.
    virtual int32_t GetRound() const = 0;
    virtual EBattleFieldMode GetBattleMode() const = 0;
    // Position ids below it belong to the attacker (7).
    virtual int32_t GetMaxSelfPosId() const = 0;

    // --- sides and cells ---
    // Attacker 1 or Defender 0; none for other values.
    virtual std::shared_ptr<BattleHero> GetCurHero(EBattleTeamType team) = 0;
    // Every actor placed on the grid for the side, in joining order. The field's own list: copy it
    // before anything that may add or remove actors.
    virtual const std::vector<std::shared_ptr<BattleActor>>& GetCurAreaList(EBattleTeamType team) = 0;
    // The floor actor of the cell in the side's floor map, or none.
    virtual std::shared_ptr<BattleActor> GetFloorActor(EBattleTeamType team, Coordinate cell) = 0;
    // The actor on the cell in the cell map of the cell's side, or none.
    virtual std::shared_ptr<BattleActor> GetActorByCoord(Coordinate cell) = 0;
    // The first actor with that battle guid, the fallen included, or none.
    virtual std::shared_ptr<BattleActor> GetActorIncludeDeath(const std::string& guid) = 0;
    // The position id (1 to 12) of the cell, -1 when it is no grid cell.
    virtual int32_t GetMapPosId(Coordinate cell) = 0;
    // The actor joins the field (on its cell when isBattle) and enters it.
    virtual void AddBattleActor(const std::shared_ptr<BattleActor>& actor, bool isBattle) = 0;

    // --- the ship's strategy cards ---
    virtual std::vector<std::shared_ptr<Card>> GetBaseStrategyCardLst() = 0;
    virtual std::vector<std::shared_ptr<Card>> GetStrategyCardLst() = 0;

    // --- operations and attacks ---
    // True when the operation ran at once; false when it was queued or refused.
    virtual bool DoPlayerOperation(const std::shared_ptr<PlayerOperation>& operation, bool generateFlag) = 0;
    // Applies a card operation at once, outside the scenario queue.
    virtual void QuickOperation(const std::shared_ptr<PlayerOperation>& operation) = 0;
    // The actor attacks a random teammate with the forced-attack card.
    virtual void LoseControl(const std::shared_ptr<BattleActor>& actor) = 0;
    virtual void DoAttackInfo(const std::shared_ptr<BattleAttackInfo>& info, bool isLogic) = 0;

    // --- target selection ---
    // None when nothing qualifies; may draw from the seeded source.
    virtual std::shared_ptr<TargetSelectResult> GetTargetSelectResult(const SelectTargetData& data,
                                                                      const std::shared_ptr<BattleActor>& actor) = 0;

    // --- card scenarios ---
    // The scenario counter's value; the counter then grows by 1.
    virtual int32_t NextScenarioId() = 0;
    // The actor-scenario counter's value; the counter then grows by 1.
    virtual int32_t NextBattleActionId() = 0;
    // Costs of a normal action, the card leaving the hand, the start callbacks.
    virtual void DoScenarioCardStart(const std::shared_ptr<BattleCardScenario>& scenario) = 0;
    // The end callbacks; the scenario moves to the performed ones.
    virtual void DoScenarioCardEnd(const std::shared_ptr<BattleCardScenario>& scenario) = 0;
    // Raises actorScenarioStartEvent.
    virtual void ActorScenarioStart(const std::shared_ptr<BattleActorScenario>& step) = 0;
    // The source's pending action damage, then actorScenarioEndEvent.
    virtual void ActorScenarioEnd(const std::shared_ptr<BattleActorScenario>& step) = 0;

    // --- callbacks raised on the field by its actors and scenarios ---
    virtual void ActorDodgeEvent(const std::shared_ptr<BattleActor>& actor) = 0;
    // change is minus the total damage taken.
    virtual void RaiseBattleActorBeHit(const std::shared_ptr<BattleActor>& actor, int32_t change) = 0;
    virtual void RaiseActorScenarioCritical(const std::shared_ptr<BattleActor>& source,
                                            const std::vector<std::shared_ptr<BattleActor>>& receivers) = 0;
    virtual void RaiseActorScenarioHeal(const std::shared_ptr<BattleActor>& source,
                                        const std::vector<std::shared_ptr<BattleActor>>& receivers) = 0;
};

}  // namespace Varnok::Base
