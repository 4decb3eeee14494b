// What skills and their effects ask of the battle field beyond IBattleField: the widening of a
// chosen first target into a step's target group or cells, the side lists a skill looks at, and the
// summoning of a unit on a cell through the battle manager. The card battle field implements it
// beside IBattleField; skills reach it through Current(), as every rule reaches its battle.
#pragma once

#include <stdexcept>

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/IBattleField.h"
#include "core/Coordinate.h"
#include "defs/WorldEnums.h"

namespace Varnok::Base {

class BattleActor;

class ISkillField {
public:
    using ActorPtr = std::shared_ptr<BattleActor>;

    virtual ~ISkillField() = default;

    // The current battle when it answers skills, else nullptr.
    static ISkillField* Current() { return dynamic_cast<ISkillField*>(IBattleFieldContext::Current()); }
    // The running battle's skill side; throws when no battle that answers skills runs.
    static ISkillField& Running() {
        ISkillField* field = Current();
        if (!field) throw std::logic_error("no battle that answers skills is running");
        return *field;
    }

    // The target group of a step: empty for no result or a cell result. May draw from the seeded
    // source (random sorting).
    virtual std::vector<ActorPtr> ChooseTargets(const std::shared_ptr<TargetSelectResult>& result,
                                                const TargetData& data, const ActorPtr& actor) = 0;
    // The cells of a step: empty for no result or an actor result. May draw from the seeded source.
    virtual std::vector<Coordinate> GetTargetPosLst(const std::shared_ptr<TargetSelectResult>& result,
                                                    const TargetData& data, const ActorPtr& actor) = 0;

    // The living actors of the actor's team list.
    virtual std::vector<ActorPtr> GetSelfTeam(const ActorPtr& actor) = 0;
    // The side list of the actor's cell, living or not.
    virtual std::vector<ActorPtr> GetSelfArea(const ActorPtr& actor) = 0;
    // The living actors of the side opposite to the actor's cell.
    virtual std::vector<ActorPtr> GetEnemyTeam(const ActorPtr& actor) = 0;
    // The actors of the target's side, living or not, at grid distance 1 at most.
    virtual std::vector<ActorPtr> GetActorCross(const ActorPtr& target, bool includeSelf) = 0;

    // A unit of that profession made by the battle manager for that side on that cell, as a new
    // actor that has not joined the field yet (the field joins it when it applies the summon).
    virtual ActorPtr MakeSummonActor(int32_t professionId, Coordinate cell, EBattleTeamType team) = 0;
};

}  // namespace Varnok::Base
