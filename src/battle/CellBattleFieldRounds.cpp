// The clock of a battle: half-turns alternating between the sides, round 0's set-up, weather and
// element balance, the phases of a turn and the enemy's turn.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "units/Adventurer.h"
#include "battle/AttackRecords.h"
#include "battle/BattlePlayerServices.h"
#include "battle/Card.h"
#include "battle/CellBattleField.h"
#include "units/Creature.h"
#include "battle/PlayerOperation.h"
#include "config/BuildingConfig.h"
#include "config/ConfigManager.h"
#include "config/CreatureConfig.h"
#include "config/WeatherConfig.h"
#include "core/DebugInfo.h"
#include "core/MsgManager.h"

namespace Varnok::Base {

namespace {

// Throws rather than returning null, so callers can use the row directly. ChangeWeather refuses
// ids without a row, which keeps the weather it sets from throwing here; an unknown id in godIdLst
// does throw, from NewWeather.
const Config::WeatherConfig& WeatherRow(int32_t weatherId) {
    const auto* row = Config::GetConfig<Config::WeatherConfig>(weatherId);
    if (!row) throw std::runtime_error("weather " + std::to_string(weatherId) + " has no row");
    return *row;
}

// The weight of a weather in NewWeather's draw: rarity 0 counts 0.5 and rarity 2 counts 0.1. An
// unlisted rarity gets weight 0.
float RareWeight(int32_t rare) {
    switch (rare) {
        case 0: return 0.5f;
        case 1: return 0.25f;
        case 2: return 0.1f;
        case 3: return 0.05f;
        default: return 0.0f;
    }
}

// An operation that belongs to a side and not to an actor. The side is the lowest bit of the
// half-turn number, so round 3 gives team 1 and round 4 gives team 0; pass the round that is
// running now.
std::shared_ptr<PlayerOperation> SideOperation(EOperationType type, int32_t round) {
    auto op = std::make_shared<PlayerOperation>(type, nullptr);
    op->team = static_cast<EBattleTeamType>(round & 1);
    op->sourceSkillId = -1;
    op->level = 1;
    return op;
}

}  // namespace

// Closes the acting side's half-turn. The list is held locally, so an actor that leaves the field
// through its damage doesn't disturb the loop.
void CellBattleField::EndRound() {
    const ActorList actors = GetCurAreaList(GetCurActionTeam());
    for (const auto& actor : actors) {
        // Each layer costs one HP, so 4 layers make 4 damage. The layers are read before the
        // turn-end buff update below, so a buff that runs out in that update still hurts this
        // time.
        const int32_t n = actor->battleAttr.GetFlagLayer(EBattleActorFlag::ActionDamage);
        if (n > 0) {
            AttackActionData data(actor.get(), nullptr, false);
            data.affectByWeakness = false;
            data.HPDamage = n;
            data.damageType = EDamageType::PoisonAction;
            actor->BeDamage(actor, data);
        }
        actor->UpdateActorBuffs(EBuffDriveType::ActorTurnEnd, 1);
    }
}

// NewRound calls this for both sides when the player's half-turn opens, so Turn buffs advance once
// per pair of half-turns, whereas ActorTurnEnd buffs advance at the end of their own side's
// half-turn.
void CellBattleField::GrantTurnPoints(BattleHero& hero, EBattleTeamType team) {
    hero.GenerateHandCard(*this);
    const ActorList actors = GetCurAreaList(team);
    for (const auto& actor : actors) actor->UpdateActorBuffs(EBuffDriveType::Turn, 1);
}

// Opens the next half-turn; round counts half-turns, not pairs. The first call sees round 0, does
// the set-up and then goes on to open half-turn 1 in the same call.
void CellBattleField::NewRound() {
    // A battle that has run its rounds out is lost by the attacker: the building held.
    if (round >= maxRound) {
        BattleEnd(playerTeam);
        return;
    }
    scenarioId = 0;
    battleActionId = 0;
    shuffleCount = 1;
    if (round == 0) {
        const auto* buildingRow = setting && setting->building ? setting->building->GetBuildingConfig() : nullptr;
        // initGod is used as a weather id. The weather comes before the hands and before
        // DoEventAction, so the god named by the weather's row has been added by the time event
        // actors play.
        if (buildingRow && buildingRow->initGod != 0) ChangeWeather(buildingRow->initGod);
        else NewWeather();
        InitStrategyHandCard();
        InitReinforceRoleLst();
        if (auto hero = GetCurHero(playerTeam)) hero->GenerateHandCard(*this);
        if (auto hero = GetCurHero(enemyTeam)) hero->GenerateHandCard(*this);
        DoEventAction();
        events.BattleStartEvent();
        // A tutorial building teaches under its lesson's weather (a permanent weather stays).
        if (const int32_t lesson = buildingRow ? LessonWeather(buildingRow->guideName) : 0) ChangeWeather(lesson);
    }
    // The old number is kept to tell the opening half-turn from later ones. Without it the
    // player's first half-turn would advance the weather and grant cards and MP on top of the
    // set-up.
    const int32_t previous = round;
    round += 1;
    // Read after the increment, so this is the side whose half-turn is now opening.
    const EBattleTeamType team = GetCurActionTeam();
    if (previous != 0 && team == playerTeam) {
        WeatherTick();
        if (battleWeather) {
            const auto* row = battleWeather->GetConfig();
            // curRound starts at 1 and WeatherTick has just raised it. A weather with round 3
            // ticks to 2, 3 and 4 and is replaced on the third tick, after its last balance change
            // has been applied.
            if (row && row->round < battleWeather->curRound) NewWeather();
        }
        DoEventActorAction();
        DoEventAction();
        if (attacker && attacker->shipActor) attacker->shipActor->MPChange(1);
        if (auto hero = GetCurHero(playerTeam)) GrantTurnPoints(*hero, playerTeam);
        if (auto hero = GetCurHero(enemyTeam)) GrantTurnPoints(*hero, enemyTeam);
    }
    // Only the side that is about to act is updated, so an actor's Update from here comes on its
    // own half-turns.
    const ActorList acting = GetCurAreaList(team);
    for (const auto& actor : acting) actor->Update();
    if (team == enemyTeam) MsgManager::Instance().DispatchMsg(EEvent::EnemyActionStart);
    events.NewRoundEvent();
}

// Lets each event actor play one card from a hand built afresh from its creature's base cards. The
// loop goes by index and rereads the size, because a played card may change eventActorLst; the
// copied pointer keeps the actor alive meanwhile.
void CellBattleField::DoEventAction() {
    for (std::size_t i = 0; i < eventActorLst.size(); ++i) {
        ActorPtr actor = eventActorLst[i];
        std::vector<CardPtr> hand;
        const auto* row = actor->creature ? actor->creature->GetCreatureConfig() : nullptr;
        if (row)
            for (int32_t id : row->BaseCards) hand.push_back(std::make_shared<Card>(id, actor->guid));
        auto hero = GetCurHero(actor->curTeam);
        if (!hero) continue;
        const auto chosen = hero->GetActionOperation(*this, hand, actor);
        if (chosen.empty()) continue;
        auto op = std::make_shared<PlayerOperation>(EOperationType::PrintCard, actor);
        // Only the first chosen operation is played. Its target is a card id and not a place in
        // the hand, hence indexIsId.
        op->cardIndex = chosen.front().target;
        op->indexIsId = true;
        DoPlayerOperation(op, false);
    }
}

// Works on a copy, so an Update that adds or removes event actors can't break the loop.
void CellBattleField::DoEventActorAction() {
    const ActorList actors = eventActorLst;
    for (const auto& actor : actors) actor->Update();
}

// Needs setting and battleInitInfo to be set, as both are read without a check.
void CellBattleField::InitStrategyHandCard() {
    const BattleInitInfo& info = *setting->battleInitInfo;
    strategy.Deal(info.initStrategyLst, info.baseStrategyLst, ShipGuid());
    MsgManager::Instance().DispatchMsg(EEvent::CardChange);
    // NewRound skips its own MP grant on the first half-turn, so the ship gets that turn's point
    // here.
    if (attacker && attacker->shipActor) attacker->shipActor->MPChange(1);
}

// Makes three random picks with repeats allowed; a null role or one that yields no unit is dropped
// without a new pick, so fewer than three may wait. The event is sent even when there are no
// roles.
void CellBattleField::InitReinforceRoleLst() {
    const auto roles = PlayerChessRoles();
    if (!roles.empty()) {
        for (int i = 0; i < 3; ++i) {
            const RoleDataPtr& role = GetRandomListItem(roles);
            if (!role) continue;
            if (auto unit = Utils::GetAdventurerFromData(*role)) {
            unit->guid = NextActorGuid();  // one role may be picked twice: each pick is its own unit
            reinforceRoleLst.push_back(unit);
        }
        }
    }
    MsgManager::Instance().DispatchMsg(EEvent::BattleReinforce);
}

// ---- weather and element balance ----

void CellBattleField::ChangeWeather(int32_t weatherId) {
    // A weather flagged as lasting forever blocks all later changes, including those from
    // NewWeather and from a lesson.
    if (battleWeather) {
        const auto* row = battleWeather->GetConfig();
        if (row && row->foreverFlag) return;
    }
    // An unknown weather changes nothing: the old weather and its god stay.
    if (!Config::GetConfig<Config::WeatherConfig>(weatherId)) {
        DebugInfo::Error("ChangeWeather: weather " + std::to_string(weatherId) + " has no row");
        return;
    }
    // WeatherEnd reads the id in battleWeather to find the god to remove, so it must run before
    // the object is replaced; WeatherStart reads the new id, so it must run after.
    if (battleWeather) WeatherEnd();
    battleWeather = std::make_shared<BattleWeather>();
    battleWeather->weatherId = weatherId;
    battleWeather->curRound = 1;
    WeatherStart();
    MsgManager::Instance().DispatchMsg(EEvent::WeatherChange);
}

// The current weather is left out of the draw, so a change never picks the same one again. ids and
// rates must stay parallel.
void CellBattleField::NewWeather() {
    const int32_t current = battleWeather ? battleWeather->weatherId : 0;
    std::vector<int32_t> ids;
    std::vector<float> rates;
    for (int32_t id : setting->battleInitInfo->godIdLst) {
        if (id == current) continue;
        ids.push_back(id);
        rates.push_back(RareWeight(WeatherRow(id).rare));
    }
    // With no candidate the pick still draws (replays stay in step) and finds nothing: the current
    // weather, or none, stays.
    const int32_t picked = GetRoundTableRandom(ids, rates);
    if (picked == -1) return;
    ChangeWeather(picked);
}

void CellBattleField::WeatherTick() {
    if (!battleWeather) return;
    const auto& row = WeatherRow(battleWeather->weatherId);
    battleWeather->curRound += 1;
    // A changeMax of 0 means a fixed change of changeMin, with no random draw. Otherwise the
    // amount is drawn between the two, both included. Dark weather turns the sign: a drawn 2 moves
    // the balance by -2.
    int32_t change = row.changeMin;
    if (row.changeMax != 0) change = GetRandomIncludeMax(row.changeMin, row.changeMax);
    ElementBalanceChange(row.weatherType == EWeatherType::Dark ? -change : change);
    MsgManager::Instance().DispatchMsg(EEvent::WeatherChange);
}

// Pairs with WeatherEnd: both take godId from the row of the weather now in battleWeather, so the
// god that was added is the one removed.
void CellBattleField::WeatherStart() {
    const auto& row = WeatherRow(battleWeather->weatherId);
    if (row.godId != 0) AddEventActor(row.godId);
}

void CellBattleField::WeatherEnd() {
    const auto& row = WeatherRow(battleWeather->weatherId);
    if (row.godId != 0) RemoveEventActor(row.godId);
}

// The event carries the real change, not the requested one. From 4, a change of 3 stops at 5 and
// reports 1; at 5 a further rise sends nothing.
void CellBattleField::ElementBalanceChange(int32_t change) {
    const int32_t old = elementBalance;
    elementBalance = std::clamp(elementBalance + change, -5, 5);
    if (elementBalance != old)
        MsgManager::Instance().DispatchMsg(EEvent::ElementBalanceChange, MsgParam::Of(elementBalance - old));
}

// Light and Dark are the two halves of one signed balance, so at most one is above zero. At -3,
// None gives -3, Light 0 and Dark 3.
int32_t CellBattleField::GetElementLevel(EResBarType barType) const {
    switch (barType) {
        case EResBarType::None: return elementBalance;
        case EResBarType::Light: return std::max(elementBalance, 0);
        case EResBarType::Dark: return std::max(-elementBalance, 0);
    }
    return 0;
}

// Counts the shared resources without taking any. A need of 0 is met even by an empty list.
bool CellBattleField::HasRes(int32_t light, int32_t dark) const {
    const auto count = [this](EResBarType type) {
        return static_cast<int32_t>(std::count(commonRes.resLst.begin(), commonRes.resLst.end(), type));
    };
    return count(EResBarType::Light) >= light && count(EResBarType::Dark) >= dark;
}

// ---- phases ----

void CellBattleField::DoNextPhaseRound() { DoPlayerOperation(SideOperation(EOperationType::NextPhase, round), false); }

// Plays the strike card of each actor on the acting side that has one. strikeCard is tested when
// the actor's turn comes, so a change made by an earlier strike counts. The phase is closed by the
// StrikeEnd operation even if nobody struck.
void CellBattleField::DoStrikePhase() {
    const ActorList actors = GetCurAreaList(GetCurActionTeam());
    for (const auto& actor : actors) {
        if (!actor->strikeCard) continue;
        auto op = std::make_shared<PlayerOperation>(EOperationType::Card, actor);
        op->cardIndex = BattleActorSpecicalCard::strike;
        DoPlayerOperation(op, true);
    }
    DoEndStrikePhase();
}

void CellBattleField::DoEndStrikePhase() { DoPlayerOperation(SideOperation(EOperationType::StrikeEnd, round), false); }

void CellBattleField::DoAIAction(EBattleTeamType team) {
    auto hero = GetCurHero(team);
    if (!hero) return;
    // The index and the copied pointer allow for cards that change battleGroups during the loop.
    // Each plan is requested only when its actor's turn comes, so it can take account of what
    // earlier actors did.
    for (std::size_t i = 0; i < hero->battleGroups.size(); ++i) {
        ActorPtr actor = hero->battleGroups[i];
        auto plan = hero->GetAIAction(actor);
        if (!plan) continue;
        for (const auto& step : plan->operations) {
            // Checked before each step, as the previous card may have left the actor unable to
            // act; the rest of its plan is then dropped.
            if (!plan->self->CanAction()) break;
            if (step.type != EBattleHeroActionType::Card) continue;
            auto op = std::make_shared<PlayerOperation>(EOperationType::Card, plan->self);
            op->cardIndex = step.target;
            op->indexIsId = true;
            DoPlayerOperation(op, false);
        }
    }
}

// The phase moves on even if the enemy has no hero or no plan, so the battle doesn't stall on an
// idle side.
void CellBattleField::DoEnemyAction() {
    DoAIAction(enemyTeam);
    DoNextPhaseRound();
}

void CellBattleField::DoNextRound() { DoPlayerOperation(SideOperation(EOperationType::TurnEnd, round), false); }

}  // namespace Varnok::Base
