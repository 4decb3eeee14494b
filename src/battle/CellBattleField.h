// The rules core of one card battle at a building: both sides, every actor with its cell, the
// floor actor under every cell, the event actors (weather gods), the operation and card-scenario
// queues, the battle's seeded generator and the callbacks through which the presentation and the
// trigger effects follow every step. The battle does not advance by itself: the presentation calls
// NewRound, DoNextPhaseRound, DoStrikePhase and DoEnemyAction as it answers the turn events, and
// plays the queued card scenarios one at a time (in logic mode a scenario is played as it is
// queued).
//
// While it lives, the field is the current battle (IBattleField::Current(), ISkillField::Current()).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/BaseBuff.h"
#include "battle/BattleActor.h"
#include "battle/BattleFieldEvents.h"
#include "battle/BattleFieldManager.h"
#include "battle/BattleGrid.h"
#include "battle/BattleHero.h"
#include "battle/BattleInitInfo.h"
#include "battle/BattleWeather.h"
#include "battle/ElementResource.h"
#include "battle/StrategyCards.h"
#include "battle/IBattleField.h"
#include "battle/ISkillField.h"
#include "core/Coordinate.h"
#include "core/PathData.h"
#include "core/Random.h"
#include "defs/WorldEnums.h"

namespace Varnok::Config {
struct InteractObjectConfig;
}

namespace Varnok::Base {

class Adventurer;
class BattlePlayerSettings;
class Card;
class CellBattleField;

enum class SelectTargetErrorCode : int32_t { Success = 0, Taunt = 1, SelfNeedFrontline = 2, Illegal = 3 };

enum class EBattleGroupState : int32_t { Normal = 0, Charge = 1 };

// A group of actors of one team. No rule of the running game makes one; kept for the older
// group-based battles.
// One queued action of an action group; the field keeps a queue of them for the inspectors, which
// the battle never fills.
struct BattleActorActionNode {
    int32_t id = 0;
    std::shared_ptr<BattleActor> actor;
    bool isGroupLastAction = false;
};

class CellBattleGroup {
public:
    int32_t id = 0;
    EBattleAIType groupType = EBattleAIType::Melee;
    std::vector<std::shared_ptr<BattleActor>> actorList;
    Coordinate centerCoord;
    std::shared_ptr<BattleActor> targetActor;
    EBattleGroupState groupState = EBattleGroupState::Normal;
    int32_t chargeRound = 0;
    EBattleTeamType teamType = EBattleTeamType::Defender;
    bool actionFlag = false;

    CellBattleGroup(EBattleTeamType team, EBattleAIType type, int32_t groupId)
        : id(groupId), groupType(type), teamType(team) {}

    // forwardCount + 1 linked nodes from the start cell, one step further in the direction each.
    static std::shared_ptr<PathItemData> GetPath(Coordinate start, Direction direction, int32_t forwardCount);
    // A new path for the actor: from its path's second node (or its cell), hung after the first
    // node as a re-path when it has one.
    static void SetPath(const std::shared_ptr<BattleActor>& actor, Direction direction, int32_t forwardCount);
    void ChangeToFrontLine() {}
    void ChangeToMobileLine() {}
};

// An object of the field an actor can interact with. No rule makes one.
class InteractObjectActor : public BattleActor {
public:
    int32_t moveIndent = 0;
    const Config::InteractObjectConfig* interactObjectCfg = nullptr;

    InteractObjectActor(Coordinate cell, std::shared_ptr<Creature> unit, const Config::InteractObjectConfig* config,
                        EBattleTeamType team)
        : BattleActor(cell, std::move(unit), team), interactObjectCfg(config) {}
};

namespace Utils {
// Called with every field at the start of its Init, before anything joins: the trigger effects
// subscribe to the field's callbacks here. Returns an id for RemoveFieldInitListener.
int32_t AddFieldInitListener(std::function<void(CellBattleField&)> listener);
void RemoveFieldInitListener(int32_t id);
}  // namespace Utils

class CellBattleField : public IBattleField, public ISkillField {
public:
    using ActorPtr = std::shared_ptr<BattleActor>;
    using ActorList = std::vector<ActorPtr>;
    using CellMap = std::map<Coordinate, ActorPtr, CoordinateLess>;
    using CardPtr = std::shared_ptr<Card>;
    using ScenarioPtr = std::shared_ptr<BattleCardScenario>;
    using StepPtr = std::shared_ptr<BattleActorScenario>;
    using OperationPtr = std::shared_ptr<PlayerOperation>;
    using BuffPtr = std::shared_ptr<BaseBuff>;

    static constexpr int32_t FloorProfessionId = 1011;
    // The last half-turn a battle may reach; the next NewRound ends it with the attacker losing.
    static constexpr int32_t maxRound = 50;

    explicit CellBattleField(bool logic);
    ~CellBattleField() override;
    CellBattleField(const CellBattleField&) = delete;
    CellBattleField& operator=(const CellBattleField&) = delete;

    // The callbacks the presentation and the trigger effects subscribe to.
    BattleFieldEvents events;

    // The cells, floors and position ids, with the actors placed on each side.
    const BattleGrid& Grid() const { return grid; }
    // Every actor placed on the grid for each side (fighters, towers, summons), in joining order.
    const ActorList& Attackers() const { return *grid.Side(EBattleTeamType::Attacker); }
    const ActorList& Defenders() const { return *grid.Side(EBattleTeamType::Defender); }
    // The ship's strategy deck, hand, base cards and the used ids the write-back reads.
    const StrategyCards& Strategy() const { return strategy; }
    StrategyCards& Strategy() { return strategy; }

    // --- read by the presentation, the write-back and the tests; changed only by the field ---
    const std::vector<std::shared_ptr<CellState>>& Reinforcements() const { return reinforcements; }
    const ActorList& EventActorLst() const { return eventActorLst; }
    const std::shared_ptr<BattleWeather>& Weather() const { return battleWeather; }
    EBattleTeamType LoseTeam() const { return loseTeam; }
    bool FieldInit() const { return fieldInit; }
    const BattleSettingPtr& Setting() const { return setting; }
    const std::vector<ScenarioPtr>& PerformedScenarios() const { return performedScenarios; }
    const std::vector<ScenarioPtr>& BattleScenarios() const { return battleScenarios; }
    const std::vector<OperationPtr>& GeneratedOperations() const { return generatedOperations; }
    const std::vector<OperationPtr>& CachedOperations() const { return cachedOperations; }
    const std::map<std::string, BattleTempData>& Creature2BattleTempData() const { return creature2BattleTempData; }
    // The members that can be switched in, and the roles the player can deploy.
    const std::vector<std::shared_ptr<Adventurer>>& SwitchActorLst() const { return switchActorLst; }
    const std::vector<std::shared_ptr<Adventurer>>& ReinforceRoleLst() const { return reinforceRoleLst; }

    // --- fields, in order (those read from outside are behind the accessors above) ---
    Utils::SyncRandom random{0};
    EBattleTeamType playerTeam = EBattleTeamType::Attacker;
    EBattleTeamType enemyTeam = EBattleTeamType::Defender;
    std::vector<std::shared_ptr<BattleActorActionNode>> actionGroupQueue;  // never filled


    ActorList playerDeathActors;
    ActorList retreatActors;
    ActorList enemyDeathActors;
    ActorList enemyAreaNetralDeathActors;
    int32_t curCardPoint = 0;
    int32_t MaxCardPoint = 15;
    int32_t round = 0;
    int32_t MaxElementChange = 3;
    std::shared_ptr<BattleHero> attacker, defender;
    bool curTeamBattleGroupAttack = false;
    bool IsBattleEnd = false;
    EBattleFieldMode battleMode = EBattleFieldMode::Normal;
    int32_t scenarioId = 0;
    int32_t battleActionId = 0;
    int32_t shuffleCount = 0;
    ElementResource commonRes;
    int32_t elementBalance = 0;
    bool isLogic = false;
    bool isSupplyReady = false;
    int32_t godLevel = 1;


    std::vector<int32_t> weatherTypeLst{1, 2, 0};  // read by no rule

    // ================= set-up and grid =================
    void Init(const BattleSettingPtr& settings);
    void AddBattleActor(const ActorPtr& actor, bool isBattle) override;
    void BattleActorJoinBattleField(const ActorPtr& actor);
    void AddBuildingActor(const ActorPtr& actor);
    void AddAssistant(int32_t assistantId);

    std::shared_ptr<BattleHero> GetCurHero(EBattleTeamType team) override;
    std::shared_ptr<BattleHero> GetEnemyHero(EBattleTeamType team);
    const ActorList& GetCurAreaList(EBattleTeamType team) override;
    ActorList GetEnemyGroup(EBattleTeamType team);
    CellMap GetCurAreaDic(EBattleTeamType team);
    CellMap GetEnemyTeamDic(EBattleTeamType team);
    // The side's floor map; nullptr for other values.
    const CellMap* GetFloorDic(EBattleTeamType team) const { return grid.Floors(team); }
    static EBattleTeamType GetEnemyTeamType(EBattleTeamType team);
    ActorList GetEnemyArcher(const ActorPtr& actor);

    static EBattleTeamType GetTeamByCoord(Coordinate cell) { return BattleGrid::GetTeamByCoord(cell); }
    EBattleTeamType GetTeamByPos(int32_t posId) const { return grid.GetTeamByPos(posId); }
    int32_t GetMapPosId(Coordinate cell) override { return grid.GetMapPosId(cell); }
    // The cell of the position id; Coordinate::Void for an unknown id.
    Coordinate GetCoordByMapPosId(int32_t posId) const { return grid.GetCoordByMapPosId(posId); }
    ActorPtr GetActorByMapPosId(int32_t posId);
    ActorPtr GetActorByCoord(Coordinate cell) override { return grid.GetActorByCoord(cell); }
    ActorPtr GetFirstActor(EBattleTeamType team, Coordinate cell) { return grid.GetFirstActor(team, cell); }
    std::vector<Coordinate> GetAvailablePosLst(EBattleTeamType team) { return grid.GetAvailablePosLst(team); }
    static std::vector<Coordinate> GetAllCoord(EBattleTeamType team) { return BattleGrid::GetAllCoord(team); }
    Coordinate GetAvailablePos(EBattleTeamType team, bool isMelee) { return grid.GetAvailablePos(team, isMelee); }
    void AddActorPos(const ActorPtr& actor, Coordinate cell) { grid.AddActorPos(actor, cell); }
    void RemoveActorPos(const ActorPtr& actor, Coordinate cell, bool /*removeSelf*/) { grid.RemoveActorPos(actor, cell); }
    void UpdateActorPos(const ActorPtr& actor, Coordinate previous) { grid.UpdateActorPos(actor, previous); }
    ActorPtr GetActorIncludeDeath(const std::string& guid) override;

    int32_t GetRandom(int32_t min, int32_t max) { return random.GetRandom(min, max); }
    int32_t GetRandomIncludeMax(int32_t min, int32_t max) { return random.GetRandom(min, max + 1); }
    bool GetRandomBool(float trueMax) { return random.GetRandomBool(trueMax); }
    std::vector<int32_t> GetRandomIndex(int32_t idxCount, int32_t count) {
        return random.GetRandomIndex(idxCount, count);
    }
    int32_t GetRoundTableRandom(const std::vector<int32_t>& ids, const std::vector<float>& rates) {
        return random.GetRoundTableRandom(ids, rates);
    }
    template <class T>
    const T& GetRandomListItem(const std::vector<T>& list) {
        return random.GetRandomListItem(list);
    }
    template <class T>
    std::vector<T> ShuffList(std::vector<T>& list) {
        return random.ShuffList(list);
    }
    int32_t GetRandomElement(int32_t value);

    // Event actors (weather gods): join off the grid on the player's side, and leave.
    void AddEventActor(int32_t professionId);
    void RemoveEventActor(int32_t professionId);

    // ================= rounds, turns and phases =================
    bool IsPlayerRound() const { return static_cast<int32_t>(playerTeam) == (round & 1); }
    EBattleTeamType GetCurActionTeam() const { return static_cast<EBattleTeamType>(round & 1); }
    void EndRound();
    void NewRound();
    void DoNextPhaseRound();
    void DoStrikePhase();
    void DoEndStrikePhase();
    void DoEnemyAction();
    void DoAIAction(EBattleTeamType team);
    void DoNextRound();
    void ChangeWeather(int32_t weatherId);
    void NewWeather();
    void WeatherTick();
    void WeatherStart();
    void WeatherEnd();
    void ElementBalanceChange(int32_t change);
    int32_t GetElementLevel(EResBarType barType) const override;
    bool HasRes(int32_t light, int32_t dark) const;
    void InitStrategyHandCard();
    void InitReinforceRoleLst();
    void DoEventAction();
    void DoEventActorAction();

    // ================= operations and card actions =================
    bool DoPlayerOperation(const OperationPtr& operation, bool generateFlag) override;
    void DoOperation(const OperationPtr& operation);
    bool DoNextOperation();
    void QuickOperation(const OperationPtr& operation) override;
    bool Action(const OperationPtr& operation);
    CardPtr GetCard(const ActorPtr& actor, int32_t index, bool indexIsId, bool isPrintCard);
    EUseCardResult CanUseCard(const ActorPtr& actor, int32_t index, bool indexIsId, bool isPrintCard,
                              bool ignoreStun, const std::shared_ptr<TargetSelect>& targetOverride);
    // The same check of a card already found (by GetCard with those arguments).
    EUseCardResult CanUseCard(const ActorPtr& actor, const CardPtr& card, bool isPrintCard, bool ignoreStun,
                              const std::shared_ptr<TargetSelect>& targetOverride);
    // The screen's check of a card while the player chooses: CanUseCard run on a copy of the
    // battle's generator, so that looking at a card never changes the battle.
    EUseCardResult CheckCard(const ActorPtr& actor, int32_t index, bool indexIsId,
                             const std::shared_ptr<TargetSelect>& targetOverride);
    std::vector<CardPtr> GetCurCards(const ActorPtr& actor);
    std::vector<CardPtr> GetAvailableCardLst(const ActorPtr& actor);
    void PrintCard(const ActorPtr& actor, int32_t cardId, const TargetSelect& targetSelect);
    void AddScenario(const ScenarioPtr& scenario);
    void DoScenarioCardStart(const ScenarioPtr& scenario) override;
    void DoScenarioCardEnd(const ScenarioPtr& scenario) override;
    void ActorScenarioStart(const StepPtr& step) override;
    void ActorScenarioEnd(const StepPtr& step) override;
    StepPtr GetActorScenario(int32_t cardScenarioId, int32_t id);
    bool hasScenario() const;
    void SendBattleFieldInfo(const BattleFieldInfo& info);

    // ================= moves and position switches =================
    // The team is the actor's, the id a known one, and its cell not the actor's own.
    bool CanMoveTarget(const ActorPtr& actor, EBattleTeamType teamType, int32_t targetPosId, bool checkActionFlag);
    // The actor swaps with whoever stands on the cell of its own side (the occupant moves first).
    void ChangeActorPos(const ActorPtr& source, EBattleTeamType teamType, int32_t mapPosId, bool checkActionFlag);
    void SwitchPos(const ActorPtr& source, EBattleTeamType teamType, int32_t mapPosId) {
        ChangeActorPos(source, teamType, mapPosId, true);
    }
    void SwitchTargetPos(const ActorPtr& attackerActor, const ActorPtr& defenderActor);
    void SwitchImpalePos(const ActorPtr& actor);
    void SwitchRowPos(const ActorPtr& actor);
    // One row further back when that cell is free; false when it is taken or beyond the back row.
    bool Beatback(const ActorPtr& actor);
    void Forward(const ActorPtr& actor);
    void RollingDodge(const ActorPtr& actor);
    void Dodge(const ActorPtr& actor);
    void RandomMove(const ActorPtr& actor);
    void DragInto(const ActorPtr& actor);

    // ================= target selection and geometry =================
    std::shared_ptr<TargetSelectResult> GetPosTargetResult(const SelectTargetData& data, const ActorPtr& actor);
    std::shared_ptr<TargetSelectResult> GetActorTargetResult(const SelectTargetData& data, const ActorPtr& actor);
    ActorPtr GetCustomTarget(const ActorPtr& actor, int32_t teamType, int32_t posId, int32_t specialIndex);
    static void FilterTarget(int32_t buffId, bool isExclude, ActorList& list);
    void SortTargetLst(const TargetData& data, const ActorPtr& actor, ActorList& list);
    ActorList ChooseTargets(const std::shared_ptr<TargetSelectResult>& result, const TargetData& data,
                            const ActorPtr& actor) override;
    std::vector<Coordinate> GetTargetPosLst(const std::shared_ptr<TargetSelectResult>& result, const TargetData& data,
                                            const ActorPtr& actor) override;
    // Whether the player's chosen target suits the card (front line and taunt for melee cards).
    SelectTargetErrorCode TargetAvaliable(const ActorPtr& owner, const CardPtr& card,
                                          const std::shared_ptr<TargetSelect>& targetOverride);
    SelectTargetErrorCode GetFrontLineTargetCheck(const ActorPtr& owner, int32_t posId);
    ActorList GetFrontLine(const ActorPtr& actor, bool ignoreTaunt);
    ActorList GetActorCross(const ActorPtr& target, bool includeSelf) override {
        return grid.GetActorCross(target, includeSelf);
    }
    ActorList GetFloorRow(const ActorPtr& target, bool includeSelf) { return grid.GetFloorRow(target, includeSelf); }
    ActorList GetFloorCross(const ActorPtr& target, bool includeSelf) { return grid.GetFloorCross(target, includeSelf); }
    ActorList GetLightFloor(bool isTeam, const ActorPtr& target);
    ActorList GetSelfTeam(const ActorPtr& actor) override { return grid.GetSelfTeam(actor); }
    ActorList GetSelfArea(const ActorPtr& actor) override { return grid.GetSelfArea(actor); }
    ActorList GetEnemyTeam(const ActorPtr& actor) override { return grid.GetEnemyTeam(actor); }
    // A unit of the profession for the side on the cell, made by the battle manager, not yet joined.
    ActorPtr MakeSummonActor(int32_t professionId, Coordinate cell, EBattleTeamType team) override {
        return BattleFieldManager::Instance().SummonActor(professionId, cell, team, isLogic);
    }
    int32_t CountRowActor(int32_t x) { return grid.CountRowActor(x); }

    // ================= attack resolution and action flags =================
    // Each receiver's actions in order, then each summon.
    void ActorAttackEvent(const std::shared_ptr<BattleAttackInfo>& info,
                          const std::shared_ptr<ReceiverActionData>& receiverData, bool isSelfLogic);
    // False when the action was empty or missed; a miss applies no buff, weather, point or flag.
    bool DamageEvent(const ActorPtr& attacker, const ActorPtr& defender, AttackActionData& data,
                     const std::shared_ptr<BattleAttackInfo>& info);
    // The reaction of one action flag (defender = the action's receiver).
    void ApplyActionFlag(EBattleActionFlag flag, const ActorPtr& attacker, const ActorPtr& defender,
                         AttackActionData& data, const DamageResult& result,
                         const std::shared_ptr<BattleAttackInfo>& info);
    // A fresh copy of a buff for its new holder; a trigger copy listens for the kind its skill named.
    static BuffPtr GenerateAttackBuff(const BuffPtr& buff, int32_t skillLevel);
    void ForceKill(const ActorPtr& target, const ActorPtr& attackerActor);
    static void StealHP(const ActorPtr& attackerActor, const DamageResult& result);
    static void StealShield(const ActorPtr& attackerActor, const DamageResult& result);
    void TranslateFlagBuff(const ActorPtr& actor);
    void SpreadFlagBuff(const ActorPtr& actor);
    static void TransferBuff(const ActorPtr& source, const ActorPtr& target);
    static void DrawCard(const ActorPtr& actor) { actor->MPChange(1); }
    static void DeleteCard(const ActorPtr& actor) { actor->MPChange(-1); }
    static void StealCard(const ActorPtr& attackerActor, const ActorPtr& target);
    static void Disperse(const ActorPtr& actor) { actor->DisperseBuff(); }
    void RandomAbsorb(const ActorPtr& attackerActor, const ActorPtr& target);
    static void AllSkillCDEnd(const ActorPtr& actor);
    static void TriggerCharge(const ActorPtr& actor) { actor->TriggerChargeSkill(); }
    void CommandAction(const ActorPtr& actor, const ActorPtr& originTarget) {
        events.BattleActorCommandEvent(actor, originTarget);
    }
    void ForceDoAttack(const ActorPtr& actor, const TargetSelect& targetSelect);
    void ForceUnderAttack(const ActorPtr& target);
    void ImpaleDefender(const ActorPtr& attackerActor, const ActorPtr& target, AttackActionData& data);
    // Floor marks; no rule plays them.
    void AddRandomFloorBuff();
    std::vector<Coordinate> DoBurst(bool isSpreadRow, const ActorPtr& attackerActor, const ActorPtr& target,
                                    int32_t elementBuffId);

    // ================= summons, reinforcements and the ship's cards =================
    // A summoned actor joins at the cell it was made with.
    void SummonActor(const SummonData& summonData);
    // One more deployable role, picked from the player's chess roles (the action flag's request;
    // the pending group of a given role is AddReinforceRole).
    void RequestReinforce();
    void CallReinforce(const ActorPtr& actor);
    void CallOneReinforce(const ActorPtr& actor);
    void DoEnemyReinforce(const ActorPtr& actor);
    void SummonEnemyReinforce(int32_t poolId, Coordinate cell);
    void AddOneStrategyHandCard();
    void ShipDrawCard(int32_t count);

    // The player deploys a waiting role on the cell: the first HQ of the player's battle groups
    // pays the role's cost in reinforcement points (nothing is paid without one).
    void DeployReinforceRole(const std::shared_ptr<Adventurer>& role, Coordinate cell);
    // One more pending group holding the role, arriving after time countdowns; the supply is spent.
    void AddReinforceRole(const RoleDataPtr& roleData, int32_t time, EBattleTeamType teamType);
    // Counts the pending groups down (not when initFlag) and lets those that arrive join.
    void ProcessRoundChanged(bool initFlag);
    void SetSupplyReady(bool value);
    void AddSupplyCard(int32_t cardId);
    void ApplyGod(int32_t godId) { AddEventActor(godId); }
    void RemoveGod(int32_t godId) { RemoveEventActor(godId); }
    void ApplyBattleEvent(int32_t eventId);
    void RemoveBattleEvent(int32_t eventId);

    // ================= battle end, leaving and switching =================
    // Ends the battle once: the trigger effects stop and, outside a replay, the outcome is written back.
    void BattleEnd(EBattleTeamType lose);
    void StopReplay();
    // The player's hero's ship pays for newMember, who joins on the cell; preActor (when given)
    // leaves alive with its buffs and balance points kept for a later return.
    void SwitchActor(const ActorPtr& preActor, const std::shared_ptr<Adventurer>& newMember, Coordinate cell);
    void ApplyBattleTempData(const ActorPtr& actor);

    // ================= IBattleField =================
    std::string NextActorGuid() override;
    Utils::SyncRandom& GetSyncRandom() override { return random; }
    int32_t GetRound() const override { return round; }
    EBattleFieldMode GetBattleMode() const override { return battleMode; }
    int32_t GetMaxSelfPosId() const override { return grid.MaxSelfPosId(); }
    ActorPtr GetFloorActor(EBattleTeamType team, Coordinate cell) override { return grid.GetFloorActor(team, cell); }
    std::vector<CardPtr> GetBaseStrategyCardLst() override { return strategy.BaseCards(); }
    std::vector<CardPtr> GetStrategyCardLst() override { return strategy.Hand(); }
    void LoseControl(const ActorPtr& actor) override;
    void DoAttackInfo(const std::shared_ptr<BattleAttackInfo>& info, bool isLogic) override;
    std::shared_ptr<TargetSelectResult> GetTargetSelectResult(const SelectTargetData& data,
                                                              const ActorPtr& actor) override;
    int32_t NextScenarioId() override { return scenarioId++; }
    int32_t NextBattleActionId() override { return battleActionId++; }
    void ActorDodgeEvent(const ActorPtr& actor) override { events.BattleActorDodgeEvent(actor); }
    void RaiseBattleActorBeHit(const ActorPtr& actor, int32_t change) override { events.BattleActorBeHitEvent(actor, change); }
    void RaiseActorScenarioCritical(const ActorPtr& source, const ActorList& receivers) override {
        events.ActorScenarioCriticalEvent(source, receivers);
    }
    void RaiseActorScenarioHeal(const ActorPtr& source, const ActorList& receivers) override {
        events.ActorScenarioHealEvent(source, receivers);
    }
    ActorList GetActorRow(const ActorPtr& target, bool includeSelf) override {
        return grid.GetActorRow(target, includeSelf);
    }
    ActorList GetActorImpale(const ActorPtr& target, bool includeSelf) override {
        return grid.GetActorImpale(target, includeSelf);
    }
    ActorPtr GetFirstImpaled(const ActorPtr& target) override { return grid.GetFirstImpaled(target); }
    bool FirstImpaledIsNearerFront(const BattleActor& actor) override;

private:
    // The fields behind the accessors, in their places of the field's order.
    std::vector<std::shared_ptr<CellState>> reinforcements;
    ActorList eventActorLst;
    std::shared_ptr<BattleWeather> battleWeather;
    EBattleTeamType loseTeam = EBattleTeamType::Defender;
    bool fieldInit = false;
    BattleSettingPtr setting;
    std::vector<ScenarioPtr> performedScenarios;
    std::vector<ScenarioPtr> battleScenarios;
    std::vector<OperationPtr> generatedOperations, cachedOperations;
    std::map<std::string, BattleTempData> creature2BattleTempData;
    std::vector<std::shared_ptr<Adventurer>> switchActorLst;
    std::vector<std::shared_ptr<Adventurer>> reinforceRoleLst;

    static int32_t MemberMPCost(const Adventurer& member);

    BattleGrid grid;
    StrategyCards strategy;

    std::string ShipGuid() const;

    // --- what the field reads from the player (the start record's settings when it has them) ---
    const BattlePlayerSettings* RecordedPlayer() const;
    std::vector<std::shared_ptr<Adventurer>> PlayerGuildMembers() const;
    RoleDataPtr PlayerChessHero() const;
    std::vector<RoleDataPtr> PlayerChessRoles() const;
    std::shared_ptr<Adventurer> PlayerShip() const;
    int32_t PlayerAssistantId() const;
    std::vector<int32_t> PlayerStrategyDeck() const;
    std::vector<int32_t> PlayerSpecialStrategyCards() const;
    void UseRecordedHeroEquipment();
    void ReleaseRecordedHeroEquipment();
    std::shared_ptr<const EquipList> _recordedHeroEquip;
    // Numbers the actors and units this battle makes, so that a replay makes the same ids.
    int64_t _nextActorId = 0;

    void SubscribeActorEvents(const ActorPtr& actor);
    void UnsubscribeActorEvents(const ActorPtr& actor);
    // An actor leaves the field: its relays dropped, off its cell, its side's list and its hero;
    // a dead one into the fallen lists.
    void OnActorLeave(const ActorPtr& actor);
    void OnActorBPZero(const ActorPtr& actor);
    void GrantTurnPoints(BattleHero& hero, EBattleTeamType team);

    // Cleared when the field goes, so that an actor outliving it no longer calls into it.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    // Per joined actor, how the field's relays are taken back from its callbacks (plain values:
    // every actor that joins subscribes ten of them).
    struct RelayDrop {
        std::weak_ptr<BattleActor> actor;
        void* callback = nullptr;
        void (*remove)(void* callback, int32_t id) = nullptr;
        int32_t id = 0;
    };
    std::map<const BattleActor*, std::vector<RelayDrop>> _relayDrops;
};

}  // namespace Varnok::Base
