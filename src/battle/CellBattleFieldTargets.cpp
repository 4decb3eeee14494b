// How cards find their targets: a first target (an actor or a cell) by the card's strategy or the
// player's choice, widened by the skill's redirect, filtered by buffs, sorted and cut to a count;
// the checks of a chosen target (front line, taunt) and the grid queries the other rules share.
// Every random choice draws from the battle's generator, in the order written here.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "battle/BattleActor.h"
#include "battle/Card.h"
#include "battle/CellBattleField.h"
#include "config/CardConfig.h"
#include "core/DebugInfo.h"

namespace Varnok::Base {

namespace {


// Names for the error log only. A value without a case falls through to its number, so the log
// still tells which strategy was met.
std::string StrategyName(ESkillTargetStrategy strategy) {
    switch (strategy) {
        case ESkillTargetStrategy::Melee: return "Melee";
        case ESkillTargetStrategy::ArcherRandom: return "ArcherRandom";
        case ESkillTargetStrategy::Self: return "Self";
        case ESkillTargetStrategy::CounterAttack: return "CounterAttack";
        case ESkillTargetStrategy::SelfTeam: return "SelfTeam";
        case ESkillTargetStrategy::SkyLight: return "SkyLight";
        case ESkillTargetStrategy::God: return "God";
        case ESkillTargetStrategy::Ship: return "Ship";
        case ESkillTargetStrategy::EnemyHQ: return "EnemyHQ";
        case ESkillTargetStrategy::Override: return "Override";
    }
    return std::to_string(static_cast<int32_t>(strategy));
}

// Only logs. The callers go on with an empty candidate list and so return no target.
void LogUnknownStrategy(ESkillTargetStrategy strategy) {
    DebugInfo::Error(StrategyName(strategy) + "选择目标的模式未实现");
}

bool HasBuff(const BattleActor& actor, int32_t buffId) { return actor.GetBuff(buffId) != nullptr; }

}  // namespace

// ---- first targets ----

std::shared_ptr<TargetSelectResult> CellBattleField::GetTargetSelectResult(const SelectTargetData& data,
                                                                          const ActorPtr& actor) {
    // The result holds either an actor or a cell: ChooseTargets takes only the first kind and
    // GetTargetPosLst only the second. Null means that no target was found.
    return data.isPosTarget ? GetPosTargetResult(data, actor) : GetActorTargetResult(data, actor);
}

// Collects candidates by the player's choice or by the card's strategy, keeps those with the
// required buff and draws one at random. The draw is made even for a single candidate, so skipping
// it would shift the random sequence.
std::shared_ptr<TargetSelectResult> CellBattleField::GetActorTargetResult(const SelectTargetData& data,
                                                                         const ActorPtr& actor) {
    ActorList candidates;
    // An override replaces the strategy altogether, so neither the front line nor taunt is applied
    // here; TargetAvaliable is where a chosen target is held to them.
    if (data.targetOverride && data.targetOverride->overrideFlag) {
        if (auto target = GetCustomTarget(actor, data.targetOverride->targetTeam, data.targetOverride->TargetPosId(),
                                          data.targetOverride->specialTarget))
            candidates.push_back(target);
    } else {
        switch (data.skillTargetStrategy) {
            case ESkillTargetStrategy::Melee: candidates = GetFrontLine(actor, data.targetIgnoreTaunt); break;
            case ESkillTargetStrategy::Self: candidates.push_back(actor); break;
            case ESkillTargetStrategy::CounterAttack:
                // prevAttacker is a weak pointer: if that actor no longer exists there is no
                // candidate, and the card finds no target.
                if (auto prev = actor->prevAttacker.lock()) candidates.push_back(prev);
                break;
            case ESkillTargetStrategy::SelfTeam: candidates = GetSelfTeam(actor); break;
            case ESkillTargetStrategy::God:
                if (!eventActorLst.empty()) candidates.push_back(eventActorLst.front());
                break;
            case ESkillTargetStrategy::Ship:
                // This is the ship of the player's team whichever side the acting actor is on.
                if (auto hero = GetCurHero(playerTeam); hero && hero->shipActor) candidates.push_back(hero->shipActor);
                break;
            case ESkillTargetStrategy::EnemyHQ: {
                const ActorList enemies = GetEnemyTeam(actor);
                for (const auto& a : enemies)
                    if (a->IsHQ()) candidates.push_back(a);
                // When no enemy is an HQ, the whole enemy team becomes the candidates.
                if (candidates.empty()) candidates = enemies;
                break;
            }
            case ESkillTargetStrategy::ArcherRandom:
            case ESkillTargetStrategy::SkyLight: candidates = GetEnemyGroup(actor->curTeam); break;
            default: LogUnknownStrategy(data.skillTargetStrategy); break;
        }
    }
    // Also applies to a target the player chose: without the required buff it is dropped and the
    // result is null. An id of 0 asks for nothing.
    FilterTarget(data.requiredTargetBuffId, false, candidates);
    if (candidates.empty()) return nullptr;
    return std::make_shared<TargetSelectResult>(GetRandomListItem(candidates));
}

// Finds the first actor of the given team on the chosen cell. A position that maps to no cell, or
// a team of -1, gives null.
CellBattleField::ActorPtr CellBattleField::GetCustomTarget(const ActorPtr& /*actor*/, int32_t teamType, int32_t posId,
                                                           int32_t /*specialIndex*/) {
    if (teamType == -1) {
        DebugInfo::Error("未完待续");
        return nullptr;
    }
    const Coordinate cell = GetCoordByMapPosId(posId);
    if (cell == Coordinate::Void) return nullptr;
    return GetFirstActor(static_cast<EBattleTeamType>(teamType), cell);
}

// Picks a cell instead of an actor. The strategies that offer several cells shuffle them first, so
// taking the front one at the end is the random choice.
std::shared_ptr<TargetSelectResult> CellBattleField::GetPosTargetResult(const SelectTargetData& data,
                                                                       const ActorPtr& actor) {
    std::vector<Coordinate> cells;
    if (data.targetOverride && data.targetOverride->overrideFlag) {
        const Coordinate cell = GetCoordByMapPosId(data.targetOverride->TargetPosId());
        if (!(cell == Coordinate::Void)) cells.push_back(cell);
    } else {
        // The upper bound is excluded, so this answers -1, 0 or 1 at random. Such answers
        // contradict each other, which std::sort doesn't allow. The number of draws depends on how
        // BattleListSort compares, so another sort would change the random sequence.
        auto randomOrder = [this](Coordinate, Coordinate) { return GetRandom(-1, 2); };
        switch (data.skillTargetStrategy) {
            case ESkillTargetStrategy::SelfTeam:
                cells = GetAvailablePosLst(actor->curTeam);
                Utils::BattleListSort(cells, randomOrder);
                break;
            // The actor's own cell is offered although the actor stands on it; the other
            // strategies offer available cells only.
            case ESkillTargetStrategy::Self: cells.push_back(actor->Coord); break;
            case ESkillTargetStrategy::ArcherRandom:
                cells = GetAvailablePosLst(actor->curTeam == EBattleTeamType::Attacker ? EBattleTeamType::Defender
                                                                                      : EBattleTeamType::Attacker);
                Utils::BattleListSort(cells, randomOrder);
                break;
            default: LogUnknownStrategy(data.skillTargetStrategy); break;
        }
        // Keeps only cells whose row, by x, holds the most actors. If the rows at x 1 and x 2 hold
        // 2 and 3 actors, only cells with x 2 stay. Rows that tie all stay, and the shuffled order
        // is kept, so the choice among them is still random.
        if (data.specialTarget == ESkillSpecialTarget::RowActorMost && !cells.empty()) {
            int32_t most = 0;
            for (Coordinate c : cells) most = std::max(most, CountRowActor(c.x));
            std::vector<Coordinate> kept;
            for (Coordinate c : cells)
                if (CountRowActor(c.x) == most) kept.push_back(c);
            cells = kept;
        }
    }
    if (cells.empty()) return nullptr;
    return std::make_shared<TargetSelectResult>(cells.front());
}

// ---- target groups ----

void CellBattleField::FilterTarget(int32_t buffId, bool isExclude, ActorList& list) {
    // An id of 0 means no filter. Otherwise isExclude false keeps the actors that have the buff,
    // and true keeps those that lack it.
    if (buffId == 0) return;
    ActorList kept;
    for (const auto& a : list)
        if (HasBuff(*a, buffId) != isExclude) kept.push_back(a);
    list = kept;
}

void CellBattleField::SortTargetLst(const TargetData& data, const ActorPtr& /*actor*/, ActorList& list) {
    const auto& sort = data.skillTargetSort;
    // The sign turns the comparison round for the inversed order. Values 5 and 8 compare as -3
    // normally and as 3 when inversed. The Random sort ignores it.
    const int32_t sign = sort.order == EOrderType::InversedOrder ? -1 : 1;
    switch (sort.sortType) {
        case ESkillTargetSort::Random: {
            // Draws without putting back, one draw per actor, so a list of 4 takes 4 draws, the
            // last with only one left.
            ActorList remaining = list, out;
            while (!remaining.empty()) {
                const auto k = static_cast<std::size_t>(GetRandom(0, static_cast<int32_t>(remaining.size())));
                out.push_back(remaining[k]);
                remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(k));
            }
            list = out;
            break;
        }
        case ESkillTargetSort::BattlePoint: {
            // Only 0 to 3 are cast to EBattlePoint. For any other param every actor counts as 0,
            // so all comparisons tie.
            const int32_t param = sort.param;
            auto value = [param](const ActorPtr& a) {
                return param >= 0 && param <= 3 ? a->GetBattlePoint(static_cast<EBattlePoint>(param)) : 0;
            };
            Utils::BattleListSort(list, [&](const ActorPtr& a, const ActorPtr& b) { return sign * (value(a) - value(b)); });
            break;
        }
        case ESkillTargetSort::LosePoint: {
            // As with BattlePoint, but only 0 and 1 name a value; any other param makes all actors
            // equal.
            const int32_t param = sort.param;
            auto value = [param](const ActorPtr& a) {
                return param == 0 || param == 1 ? a->GetLosePoint(static_cast<ELosePointType>(param)) : 0;
            };
            Utils::BattleListSort(list, [&](const ActorPtr& a, const ActorPtr& b) { return sign * (value(a) - value(b)); });
            break;
        }
        default: break;
    }
}

// Widens a first target into the final group: redirect, buff filter, sort, removal of the target
// itself, then the cut. The cut must come last, since the sort decides who is kept. A null result,
// a cell result or an unlisted redirect gives an empty group.
CellBattleField::ActorList CellBattleField::ChooseTargets(const std::shared_ptr<TargetSelectResult>& result,
                                                          const TargetData& data, const ActorPtr& actor) {
    if (!result || result->isPos || !result->actor) return {};
    const ActorPtr& t = result->actor;
    ActorList group;
    switch (data.targetRedirect) {
        // Self stands for the selected target here, not for the acting actor.
        case ETargetRedirect::Self: group = {t}; break;
        case ETargetRedirect::Row: group = GetActorRow(t, true); break;
        case ETargetRedirect::Impale: group = GetActorImpale(t, true); break;
        // The sides are taken from the acting actor, and its own team goes first. With no sort, a
        // count of 2 therefore takes from that team first.
        case ETargetRedirect::AllTeam: {
            group = GetSelfTeam(actor);
            const ActorList enemies = GetEnemyTeam(actor);
            group.insert(group.end(), enemies.begin(), enemies.end());
            break;
        }
        case ETargetRedirect::Cross: group = GetActorCross(t, true); break;
        // Seen from the target, not from the acting actor: if the target is an enemy of the actor,
        // this is the side opposing that enemy.
        case ETargetRedirect::EnemyTeam: group = GetEnemyTeam(t); break;
        case ETargetRedirect::AreaLightFloor: group = GetLightFloor(false, t); break;
        case ETargetRedirect::Team:
        case ETargetRedirect::Area: group = GetSelfArea(t); break;
        default: return {};
    }
    int32_t count = 0;
    // A single target skips the filter, the sort and targetIgnoreSelf. A count of 0 becomes 1
    // here, whereas for groups it becomes 999, in effect no limit.
    if (data.targetRedirect == ETargetRedirect::Self) {
        count = data.targetCount == 0 ? 1 : data.targetCount;
    } else {
        if (data.filterTargetBuffId != 0) FilterTarget(data.filterTargetBuffId, data.isExcludeBuff, group);
        SortTargetLst(data, actor, group);
        // This removes the selected target, matched by guid, and not the acting actor. It happens
        // before the cut, so the removed target takes up none of the count.
        if (data.targetIgnoreSelf) {
            auto it = std::find_if(group.begin(), group.end(), [&](const ActorPtr& a) { return a->guid == t->guid; });
            if (it != group.end()) group.erase(it);
        }
        count = data.targetCount == 0 ? 999 : data.targetCount;
    }
    // A positive count is an upper limit: 2 of 5 keeps the first two, and a group of 1 stays as it
    // is. A negative count keeps just the first.
    if (count > 0) {
        if (group.size() > static_cast<std::size_t>(count)) group.resize(static_cast<std::size_t>(count));
    } else if (count < 0 && group.size() > 1) {
        group.resize(1);
    }
    return group;
}

// The counterpart of ChooseTargets for a chosen cell. The sides are seen from the acting actor,
// and only available cells are offered. Any redirect other than the three team ones returns just
// the chosen cell.
std::vector<Coordinate> CellBattleField::GetTargetPosLst(const std::shared_ptr<TargetSelectResult>& result,
                                                         const TargetData& data, const ActorPtr& actor) {
    if (!result || !result->isPos) return {};
    const EBattleTeamType own = actor->curTeam;
    const EBattleTeamType other = GetEnemyTeamType(own);
    std::vector<Coordinate> cells;
    switch (data.targetRedirect) {
        case ETargetRedirect::EnemyTeam: cells = GetAvailablePosLst(other); break;
        case ETargetRedirect::AllTeam: {
            cells = GetAvailablePosLst(own);
            const auto more = GetAvailablePosLst(other);
            cells.insert(cells.end(), more.begin(), more.end());
            break;
        }
        case ETargetRedirect::Team: cells = GetAvailablePosLst(own); break;
        default: return {result->coord};
    }
    const auto size = static_cast<int32_t>(cells.size());
    const int32_t k = std::min(size, data.targetCount);
    // When the count covers all cells they are returned in list order without a draw. With 6 cells
    // and a count of 2, two random indexes are taken instead.
    if (k >= size) return cells;
    std::vector<Coordinate> out;
    for (int32_t i : GetRandomIndex(size, k)) out.push_back(cells[static_cast<std::size_t>(i)]);
    return out;
}

// ---- checks of a chosen target ----

SelectTargetErrorCode CellBattleField::TargetAvaliable(const ActorPtr& owner, const CardPtr& card,
                                                       const std::shared_ptr<TargetSelect>& targetOverride) {
    if (!targetOverride || !targetOverride->overrideFlag || !card || !card->cardConfig ||
        !card->cardConfig->IsActorTarget())
        return SelectTargetErrorCode::Success;
    const auto& row = *card->cardConfig;
    const int32_t posId = targetOverride->TargetPosId();
    const bool ownCell = GetCoordByMapPosId(posId) == owner->Coord;
    // On the owner's own team the only refusal is the owner's own cell when the card must select
    // someone else; the strategy isn't consulted.
    if (targetOverride->targetTeam == static_cast<int32_t>(owner->curTeam))
        return row.selectOther && ownCell ? SelectTargetErrorCode::Illegal : SelectTargetErrorCode::Success;
    switch (row.skillTargetStrategy) {
        case ESkillTargetStrategy::Self: return ownCell ? SelectTargetErrorCode::Success : SelectTargetErrorCode::Illegal;
        case ESkillTargetStrategy::Melee: return GetFrontLineTargetCheck(owner, posId);
        default: return SelectTargetErrorCode::Success;
    }
}

// Repeats for a chosen position the rule that GetFrontLine applies to automatic targets. If the
// front is A with taunt and B without, choosing A succeeds, B gives Taunt, and a unit behind them
// gives Illegal. The front line is tested first, so Taunt is reported only for a target that is
// otherwise in reach.
SelectTargetErrorCode CellBattleField::GetFrontLineTargetCheck(const ActorPtr& owner, int32_t posId) {
    const EBattleTeamType side = GetTeamByPos(posId);
    if (side == owner->curTeam) return SelectTargetErrorCode::Illegal;
    auto hero = GetCurHero(side);
    const ActorList front = hero ? hero->GetFrontline() : ActorList{};
    if (front.empty()) return SelectTargetErrorCode::Illegal;
    const Coordinate cell = GetCoordByMapPosId(posId);
    auto onCell = std::find_if(front.begin(), front.end(), [cell](const ActorPtr& a) { return a->Coord == cell; });
    if (onCell == front.end()) return SelectTargetErrorCode::Illegal;
    const bool anyTaunt = std::any_of(front.begin(), front.end(), [](const ActorPtr& a) { return a->IsTaunt(); });
    if (anyTaunt && !(*onCell)->IsTaunt()) return SelectTargetErrorCode::Taunt;
    return SelectTargetErrorCode::Success;
}

// ---- geometry ----

CellBattleField::ActorList CellBattleField::GetFrontLine(const ActorPtr& actor, bool ignoreTaunt) {
    // The front line of the side opposing the actor. If anyone in it taunts, only the taunting
    // actors are returned; ignoreTaunt gives the whole line. A missing hero gives an empty list.
    auto hero = actor->curTeam == EBattleTeamType::Attacker ? defender : attacker;
    ActorList front = hero ? hero->GetFrontline() : ActorList{};
    if (ignoreTaunt) return front;
    ActorList taunting;
    for (const auto& a : front)
        if (a->battleAttr.HasFlagLayer(EBattleActorFlag::Taunt)) taunting.push_back(a);
    if (taunting.empty()) return front;
    return taunting;
}

bool CellBattleField::FirstImpaledIsNearerFront(const BattleActor& actor) {
    // The weak pointer is empty until a shared pointer owns the actor, as during its construction,
    // so the grid isn't asked about it then.
    if (actor.weak_from_this().expired()) return false;  // an actor being made stands nowhere yet
    const BattleActor* first = grid.FirstImpaledOf(actor);
    // Distance from the front is the absolute x, so one test serves both signs: an actor at x -3
    // with its first impaled at x -2 gives 2 < 3, which is true. With no such actor the answer is
    // false.
    return first && std::abs(first->Coord.x) < std::abs(actor.Coord.x);
}

// With isTeam only the target's own side is searched; otherwise attackers come first and defenders
// after, an order that matters when ChooseTargets cuts the list unsorted. Only actors with a floor
// actor are kept.
CellBattleField::ActorList CellBattleField::GetLightFloor(bool isTeam, const ActorPtr& target) {
    ActorList candidates = isTeam ? GetCurAreaList(target->curTeam) : Attackers();
    if (!isTeam) candidates.insert(candidates.end(), Defenders().begin(), Defenders().end());
    ActorList out;
    for (const auto& a : candidates)
        if (a->GetFloorActor()) out.push_back(a);
    return out;
}

}  // namespace Varnok::Base
