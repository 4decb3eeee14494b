// The one battle-field stand-in of the battle tests. It stands on the battle's real grid (cells,
// position ids, floors, side lists and their geometry) and real callback record, and it records
// what the rules hand to a battle instead of playing it: every operation and quick operation,
// scenario calls, summons, lost control, dodges, hits, criticals and heals. Target choice is a
// knob: a fixed first target, none at all, or a seeded pick among the living enemies (the actor
// itself for self-aimed cards). While it lives it is the current battle.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "units/Adventurer.h"
#include "battle/AttackRecords.h"
#include "battle/BattleActor.h"
#include "battle/BattleFieldEvents.h"
#include "battle/BattleGrid.h"
#include "battle/BattleHero.h"
#include "battle/CardScenario.h"
#include "battle/IBattleField.h"
#include "battle/ISkillField.h"
#include "battle/PlayerOperation.h"

namespace Varnok::Testing {

using Base::Coordinate;

class BattleFieldDouble : public Base::IBattleField, public Base::ISkillField {
public:
    using ActorPtr = std::shared_ptr<Base::BattleActor>;
    using ActorList = std::vector<ActorPtr>;
    using OperationPtr = std::shared_ptr<Base::PlayerOperation>;
    static constexpr Base::EBattleTeamType Attacker = Base::EBattleTeamType::Attacker;
    static constexpr Base::EBattleTeamType Defender = Base::EBattleTeamType::Defender;

    explicit BattleFieldDouble(int32_t seed = 7, int32_t startRound = 0)
        : random(seed), round(startRound) {
        Base::IBattleFieldContext::SetCurrent(this);
        events.battleFieldInfoEvent.Add([this](const Base::BattleFieldInfo& info) { infos.push_back(info); });
    }
    ~BattleFieldDouble() override {
        if (Base::IBattleFieldContext::Current() == this) Base::IBattleFieldContext::SetCurrent(nullptr);
    }
    BattleFieldDouble(const BattleFieldDouble&) = delete;
    BattleFieldDouble& operator=(const BattleFieldDouble&) = delete;

    Base::BattleGrid grid;
    Base::BattleFieldEvents events;
    // The grid's side lists.
    ActorList& attackers = *grid.Side(Attacker);
    ActorList& defenders = *grid.Side(Defender);

    Base::Utils::SyncRandom random;
    int32_t round = 0;
    int32_t balance = 0;  // the light/dark balance the element levels read
    Base::EBattleFieldMode mode = Base::EBattleFieldMode::Normal;
    // The side heroes; none unless a test gives them.
    std::shared_ptr<Base::BattleHero> attackerHero, defenderHero;
    std::vector<std::shared_ptr<Base::Card>> baseStrategyCards, strategyCards;
    int32_t scenarioId = 0, actionId = 0;
    // When set, every card's first target; otherwise a seeded pick among the living enemies.
    std::shared_ptr<Base::TargetSelectResult> fixedTarget;
    bool noTarget = false;
    // The cells of a cell step; empty: the chosen cell alone.
    std::vector<Coordinate> cells;

    // --- what the rules handed over ---
    std::vector<std::pair<OperationPtr, bool>> operations;  // with the generated flag
    std::vector<OperationPtr> quickOperations;
    ActorList lostControl, dodged;
    std::vector<std::pair<ActorPtr, int32_t>> beHit;
    std::vector<ActorList> criticals, heals;
    std::vector<std::string> scenarioCalls;
    std::vector<std::pair<int32_t, Base::EBattleTeamType>> summons;  // profession, team
    std::vector<Base::BattleFieldInfo> infos;

    // A unit of the profession on the cell, on its side's list and cell (not entered). With
    // relay set, its own events reach the callbacks as the battle field relays them, and its
    // leaving is the death callback.
    ActorPtr Place(int32_t profession, Coordinate cell, int32_t hpRate = 100, bool relay = false) {
        auto unit = std::make_shared<Base::Adventurer>("", profession, 1, 0, "");
        unit->SetHPRate(hpRate);
        auto actor = std::make_shared<Base::BattleActor>(cell, unit, Base::BattleGrid::GetTeamByCoord(cell));
        grid.AddActorPos(actor, cell);
        grid.AddToSide(actor);
        if (relay) Relay(actor);
        return actor;
    }
    void Relay(const ActorPtr& actor) {
        actor->HpChangeEvent.Add(
            [this](const ActorPtr& a, int32_t c, bool k) { events.BattleActorHPChangeEvent(a, c, k); });
        actor->BuffChangeEvent.Add([this](const ActorPtr& a, bool added, const std::shared_ptr<Base::BaseBuff>& b) {
            events.BattleActorBuffChangeEvent(a, added, b);
        });
        actor->selfActionStartEvent.Add([this](const ActorPtr& a) { events.BattleActorSelfStartEvent(a); });
        actor->willUnderAttackEvent.Add(
            [this](const ActorPtr& a, const ActorPtr& b) { events.BattleActorWillUnderAttackEvent(a, b); });
        actor->MoveEndEvent.Add(
            [this](const ActorPtr& a, Base::EMoveEventType t) { events.BattleActorMoveEndEvent(a, t); });
        actor->MoveEvent.Add([this](const ActorPtr& a, Coordinate previous) { grid.UpdateActorPos(a, previous); });
        actor->LeaveBattleEvent.Add([this](const ActorPtr& a) { events.BattleActorDeathEvent(a); });
    }

    // The cards that triggers played, in order.
    std::vector<int32_t> PlayedCards() const {
        std::vector<int32_t> out;
        for (const auto& [op, generated] : operations)
            if (op->isTrigger) out.push_back(op->cardIndex);
        return out;
    }

    // --- IBattleFieldContext ---
    int32_t GetElementLevel(Base::EResBarType type) const override {
        switch (type) {
            case Base::EResBarType::None: return balance;
            case Base::EResBarType::Light: return std::max(balance, 0);
            case Base::EResBarType::Dark: return std::max(-balance, 0);
        }
        return 0;
    }
    ActorList GetActorRow(const ActorPtr& target, bool includeSelf) override {
        return grid.GetActorRow(target, includeSelf);
    }
    ActorList GetActorImpale(const ActorPtr& target, bool includeSelf) override {
        return grid.GetActorImpale(target, includeSelf);
    }

    // --- ISkillField ---
    // The first target widened to its row or its side; other redirects keep it alone.
    ActorList ChooseTargets(const std::shared_ptr<Base::TargetSelectResult>& result, const Base::TargetData& data,
                            const ActorPtr&) override {
        ++chooseCalls;
        if (!result || result->isPos || !result->actor) return {};
        switch (data.targetRedirect) {
            case Base::ETargetRedirect::Row: return grid.GetActorRow(result->actor, true);
            case Base::ETargetRedirect::Team: return grid.GetSelfTeam(result->actor);
            default: return {result->actor};
        }
    }
    std::vector<Coordinate> GetTargetPosLst(const std::shared_ptr<Base::TargetSelectResult>& result,
                                            const Base::TargetData&, const ActorPtr&) override {
        if (!result || !result->isPos) return {};
        return cells.empty() ? std::vector<Coordinate>{result->coord} : cells;
    }
    ActorList GetSelfTeam(const ActorPtr& actor) override { return grid.GetSelfTeam(actor); }
    ActorList GetSelfArea(const ActorPtr& actor) override { return grid.GetSelfArea(actor); }
    ActorList GetEnemyTeam(const ActorPtr& actor) override { return grid.GetEnemyTeam(actor); }
    ActorList GetActorCross(const ActorPtr& target, bool includeSelf) override {
        return grid.GetActorCross(target, includeSelf);
    }
    ActorPtr MakeSummonActor(int32_t professionId, Coordinate cell, Base::EBattleTeamType team) override {
        summons.emplace_back(professionId, team);
        auto unit = std::make_shared<Base::Adventurer>("", professionId, 1, 0, "");
        return std::make_shared<Base::BattleActor>(cell, unit, team);
    }
    int chooseCalls = 0;

    // --- IBattleField ---
    Base::Utils::SyncRandom& GetSyncRandom() override { return random; }
    int32_t GetRound() const override { return round; }
    Base::EBattleFieldMode GetBattleMode() const override { return mode; }
    int32_t GetMaxSelfPosId() const override { return grid.MaxSelfPosId(); }
    std::shared_ptr<Base::BattleHero> GetCurHero(Base::EBattleTeamType team) override {
        return team == Attacker ? attackerHero : team == Defender ? defenderHero : nullptr;
    }
    const ActorList& GetCurAreaList(Base::EBattleTeamType team) override {
        static const ActorList none;
        const ActorList* side = grid.Side(team);
        return side ? *side : none;
    }
    ActorPtr GetFloorActor(Base::EBattleTeamType team, Coordinate cell) override {
        return grid.GetFloorActor(team, cell);
    }
    ActorPtr GetActorByCoord(Coordinate cell) override { return grid.GetActorByCoord(cell); }
    ActorPtr GetActorIncludeDeath(const std::string& guid) override {
        for (const ActorList* list : {&attackers, &defenders})
            for (const auto& a : *list)
                if (a->guid == guid) return a;
        return nullptr;
    }
    int32_t GetMapPosId(Coordinate cell) override { return grid.GetMapPosId(cell); }
    // As the battle field: on its cell, entered, then on its side's list.
    void AddBattleActor(const ActorPtr& actor, bool isBattle) override {
        if (isBattle) grid.AddActorPos(actor, actor->Coord);
        actor->EnterBattleField();
        if (isBattle) grid.AddToSide(actor);
    }
    std::vector<std::shared_ptr<Base::Card>> GetBaseStrategyCardLst() override { return baseStrategyCards; }
    std::vector<std::shared_ptr<Base::Card>> GetStrategyCardLst() override { return strategyCards; }
    bool DoPlayerOperation(const OperationPtr& op, bool generated) override {
        operations.emplace_back(op, generated);
        return false;
    }
    void QuickOperation(const OperationPtr& op) override { quickOperations.push_back(op); }
    void LoseControl(const ActorPtr& actor) override { lostControl.push_back(actor); }
    // Each action of each receiver through BeDamage, with its buffs when it hits.
    void DoAttackInfo(const std::shared_ptr<Base::BattleAttackInfo>& info, bool) override {
        for (const auto& r : info->receiverDatas) {
            for (const auto& d : r->datas) {
                d->isAttackAction = info->isAttackAction;
                if (d->IsEmpty()) continue;
                if (r->receiver->BeDamage(info->attacker, *d).hitFlag)
                    for (const auto& b : d->attackWithBuffs) r->receiver->AddBuff(b);
            }
        }
    }
    std::shared_ptr<Base::TargetSelectResult> GetTargetSelectResult(const Base::SelectTargetData& data,
                                                                   const ActorPtr& actor) override {
        if (noTarget) return nullptr;
        if (fixedTarget) return fixedTarget;
        if (data.skillTargetStrategy == Base::ESkillTargetStrategy::Self)
            return std::make_shared<Base::TargetSelectResult>(actor);
        ActorList enemies = grid.GetEnemyTeam(actor);
        if (enemies.empty()) return nullptr;
        return std::make_shared<Base::TargetSelectResult>(random.GetRandomListItem(enemies));
    }
    int32_t NextScenarioId() override { return scenarioId++; }
    int32_t NextBattleActionId() override { return actionId++; }
    void DoScenarioCardStart(const std::shared_ptr<Base::BattleCardScenario>&) override {
        scenarioCalls.push_back("start");
    }
    void DoScenarioCardEnd(const std::shared_ptr<Base::BattleCardScenario>& scenario) override {
        scenarioCalls.push_back("end");
        events.cardScenarioEndEvent(scenario);
    }
    void ActorScenarioStart(const std::shared_ptr<Base::BattleActorScenario>&) override {
        scenarioCalls.push_back("step start");
    }
    void ActorScenarioEnd(const std::shared_ptr<Base::BattleActorScenario>& step) override {
        if (step->source && step->attackInfo) step->source->ProcessActionDamage(step->attackInfo->isAttackAction);
        scenarioCalls.push_back("step end");
    }
    void ActorDodgeEvent(const ActorPtr& actor) override {
        dodged.push_back(actor);
        events.BattleActorDodgeEvent(actor);
    }
    void RaiseBattleActorBeHit(const ActorPtr& actor, int32_t change) override {
        beHit.emplace_back(actor, change);
        events.BattleActorBeHitEvent(actor, change);
    }
    void RaiseActorScenarioCritical(const ActorPtr& source, const ActorList& receivers) override {
        criticals.push_back(receivers);
        events.ActorScenarioCriticalEvent(source, receivers);
    }
    void RaiseActorScenarioHeal(const ActorPtr& source, const ActorList& receivers) override {
        heals.push_back(receivers);
        events.ActorScenarioHealEvent(source, receivers);
    }
};

}  // namespace Varnok::Testing
