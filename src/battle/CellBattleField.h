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
#include "battle/BattleFieldManager.h"
#include "battle/BattleHero.h"
#include "battle/BattleInitInfo.h"
#include "battle/BattleWeather.h"
#include "battle/ElementResource.h"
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
class Card;
class CellBattleField;

enum class SelectTargetErrorCode : int32_t { Success = 0, Taunt = 1, SelfNeedFrontline = 2, Illegal = 3 };

enum class EBattleFieldInfoType : int32_t { PrintCard = 0, ReinforcementJoin = 1, ElementBurst = 2, ExtraDrawCard = 3 };

// What the battle screen is told about a special card, a trigger card, a reinforcement or a burst.
struct BattleFieldInfo {
    int32_t printCardType = 0;  // the special index of a played special card, else 0
    std::shared_ptr<BattleActor> self;
    std::shared_ptr<BaseBuff> sourceBuff;
    EBattleFieldInfoType battleFieldInfoType = EBattleFieldInfoType::PrintCard;
};

enum class EBattleGroupState : int32_t { Normal = 0, Charge = 1 };

// A group of actors of one team. No rule of the running game makes one; kept for the older
// group-based battles.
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
    static constexpr int32_t maxRound = 50;  // read by no rule

    explicit CellBattleField(bool logic);
    ~CellBattleField() override;
    CellBattleField(const CellBattleField&) = delete;
    CellBattleField& operator=(const CellBattleField&) = delete;

    // --- fields, in order ---
    Utils::SyncRandom random{0};
    EBattleTeamType playerTeam = EBattleTeamType::Attacker;
    EBattleTeamType enemyTeam = EBattleTeamType::Defender;
    std::vector<std::shared_ptr<CellState>> reinforcements;
    std::vector<std::shared_ptr<void>> actionGroupQueue;  // never filled
    CellMap attackerDic, defenderDic;
    CellMap attackerFloorDic, defenderFloorDic;
    ActorList attackers, defenders;

    BattleCallback<ActorPtr> AddBattleActorEvent;
    BattleCallback<ActorPtr> BattleActorDeathEvent;
    BattleCallback<ActorPtr> BattleActorStateChangeEvent;
    BattleCallback<ActorPtr> BattleActorUnderBPAttackEvent;
    BattleCallback<ActorPtr> BattleActorDodgeEvent;
    BattleCallback<ActorPtr, int32_t, bool> BattleActorHPChangeEvent;  // actor, change, critical
    BattleCallback<ActorPtr, ActorPtr> BattleActorCommandEvent;       // actor, origin target
    BattleCallback<ActorPtr, EMoveEventType> BattleActorMoveEndEvent;
    BattleCallback<ActorPtr, ActorList> ActorScenarioCriticalEvent;
    BattleCallback<ActorPtr, ActorList> ActorScenarioHealEvent;
    BattleCallback<ActorPtr, bool, BuffPtr> BattleActorBuffChangeEvent;  // actor, added, buff
    BattleCallback<ActorPtr> BattleActorSelfStartEvent;
    BattleCallback<ActorPtr, ActorPtr> BattleActorWillUnderAttackEvent;  // target, attacker
    BattleCallback<ActorPtr, int32_t> BattleActorBeHitEvent;             // actor, minus the damage
    BattleCallback<> BattleStartEvent;
    BattleCallback<> NewRoundEvent;
    BattleCallback<ActorPtr, ActorPtr> PosSwitchEvent;  // source, other (may be none)

    ActorList eventActorLst;
    ActorList playerDeathActors;
    ActorList retreatActors;
    ActorList enemyDeathActors;
    ActorList enemyAreaNetralDeathActors;
    std::vector<std::pair<int32_t, Coordinate>> mapPosId2Coord;  // ids 1 to 12 in order
    int32_t maxSelfPosId = 7;
    int32_t curCardPoint = 0;
    int32_t MaxCardPoint = 15;
    int32_t round = 0;
    std::shared_ptr<BattleWeather> battleWeather;
    int32_t MaxElementChange = 3;
    std::shared_ptr<BattleHero> attacker, defender;
    bool curTeamBattleGroupAttack = false;
    bool IsBattleEnd = false;
    EBattleTeamType loseTeam = EBattleTeamType::Defender;
    EBattleFieldMode battleMode = EBattleFieldMode::Normal;
    bool fieldInit = false;
    int32_t scenarioId = 0;
    int32_t battleActionId = 0;
    BattleSettingPtr setting;
    int32_t shuffleCount = 0;
    std::vector<ScenarioPtr> performedScenarios;
    std::vector<ScenarioPtr> battleScenarios;
    ElementResource commonRes;
    int32_t elementBalance = 0;
    bool isLogic = false;
    std::vector<OperationPtr> generatedOperations, cachedOperations;
    bool isSupplyReady = false;
    std::vector<int32_t> strategyCardDeck;
    std::vector<CardPtr> strategyCardLst;
    std::vector<int32_t> usedStrategyCardLst;
    std::vector<CardPtr> baseStrategyCardLst;
    std::map<std::string, BattleTempData> creature2BattleTempData;
    std::vector<std::shared_ptr<Adventurer>> switchActorLst;
    std::vector<std::shared_ptr<Adventurer>> reinforceRoleLst;
    int32_t godLevel = 1;

    BattleCallback<ActorPtr, CardPtr> cardUseEvent;
    BattleCallback<ActorPtr, CardPtr> cardGetEvent;  // never raised
    BattleCallback<ScenarioPtr> cardScenarioStartEvent;
    BattleCallback<ScenarioPtr> cardScenarioEndEvent;
    BattleCallback<ScenarioPtr> addPerformedScenarioEvent;
    BattleCallback<StepPtr> actorScenarioStartEvent;
    BattleCallback<StepPtr> actorScenarioEndEvent;
    BattleCallback<OperationPtr> operationEvent;
    BattleCallback<OperationPtr> addPlayerOperationEvent;
    BattleCallback<BattleFieldInfo> battleFieldInfoEvent;

    std::vector<int32_t> weatherTypeLst{1, 2, 0};  // read by no rule

    // ================= set-up and grid =================
    void Init(const BattleSettingPtr& settings);
    void AddBattleActor(const ActorPtr& actor, bool isBattle) override;
    void BattleActorJoinBattleField(const ActorPtr& actor);
    void AddBuildingActor(const ActorPtr& actor);
    void AddAssistant(int32_t assistantId);

    std::shared_ptr<BattleHero> GetCurHero(EBattleTeamType team) override;
    std::shared_ptr<BattleHero> GetEnemyHero(EBattleTeamType team);
    ActorList GetCurAreaList(EBattleTeamType team) override;
    ActorList GetEnemyGroup(EBattleTeamType team);
    CellMap GetCurAreaDic(EBattleTeamType team);
    CellMap GetEnemyTeamDic(EBattleTeamType team);
    // The side's floor map; nullptr for other values.
    CellMap* GetFloorDic(EBattleTeamType team);
    static EBattleTeamType GetEnemyTeamType(EBattleTeamType team);
    ActorList GetEnemyArcher(const ActorPtr& actor);

    static EBattleTeamType GetTeamByCoord(Coordinate cell);
    EBattleTeamType GetTeamByPos(int32_t posId) const;
    int32_t GetMapPosId(Coordinate cell) override;
    // The cell of the position id; Coordinate::Void for an unknown id.
    Coordinate GetCoordByMapPosId(int32_t posId) const;
    ActorPtr GetActorByMapPosId(int32_t posId);
    ActorPtr GetActorByCoord(Coordinate cell) override;
    ActorPtr GetFirstActor(EBattleTeamType team, Coordinate cell);
    std::vector<Coordinate> GetAvailablePosLst(EBattleTeamType team);
    static std::vector<Coordinate> GetAllCoord(EBattleTeamType team);
    Coordinate GetAvailablePos(EBattleTeamType team, bool isMelee);
    void AddActorPos(const ActorPtr& actor, Coordinate cell);
    void RemoveActorPos(const ActorPtr& actor, Coordinate cell, bool removeSelf);
    void UpdateActorPos(const ActorPtr& actor, Coordinate previous);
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
    ActorList GetActorCross(const ActorPtr& target, bool includeSelf) override;
    ActorList GetFloorRow(const ActorPtr& target, bool includeSelf);
    ActorList GetFloorCross(const ActorPtr& target, bool includeSelf);
    ActorList GetLightFloor(bool isTeam, const ActorPtr& target);
    ActorList GetSelfTeam(const ActorPtr& actor) override;
    ActorList GetSelfArea(const ActorPtr& actor) override;
    ActorList GetEnemyTeam(const ActorPtr& actor) override;
    // A unit of the profession for the side on the cell, made by the battle manager, not yet joined.
    ActorPtr SummonActor(int32_t professionId, Coordinate cell, EBattleTeamType team) override {
        return BattleFieldManager::Instance().SummonActor(professionId, cell, team, isLogic);
    }
    int32_t CountRowActor(int32_t x);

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
        BattleActorCommandEvent(actor, originTarget);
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
    // One more deployable role, picked from the player's chess roles.
    void AddReinforceRole();
    void RequestReinforce() { AddReinforceRole(); }
    void CallReinforce(const ActorPtr& actor);
    void CallOneReinforce(const ActorPtr& actor);
    void DoEnemyReinforce(const ActorPtr& actor);
    void SummonEnemyReinforce(int32_t poolId, Coordinate cell);
    void AddOneStrategyHandCard();
    void ShipDrawCard(int32_t count);

    // ================= battle end, leaving and switching =================
    // Ends the battle once: the trigger effects stop and, outside a replay, the outcome is written back.
    void BattleEnd(EBattleTeamType lose);
    void StopReplay();
    // The player's hero's ship pays for newMember, who joins on the cell; preActor (when given)
    // leaves alive with its buffs and balance points kept for a later return.
    void SwitchActor(const ActorPtr& preActor, const std::shared_ptr<Adventurer>& newMember, Coordinate cell);
    void ApplyBattleTempData(const ActorPtr& actor);

    // ================= IBattleField =================
    Utils::SyncRandom& GetSyncRandom() override { return random; }
    int32_t GetRound() const override { return round; }
    EBattleFieldMode GetBattleMode() const override { return battleMode; }
    int32_t GetMaxSelfPosId() const override { return maxSelfPosId; }
    ActorPtr GetFloorActor(EBattleTeamType team, Coordinate cell) override;
    std::vector<CardPtr> GetBaseStrategyCardLst() override { return baseStrategyCardLst; }
    std::vector<CardPtr> GetStrategyCardLst() override { return strategyCardLst; }
    void LoseControl(const ActorPtr& actor) override;
    void DoAttackInfo(const std::shared_ptr<BattleAttackInfo>& info, bool isLogic) override;
    std::shared_ptr<TargetSelectResult> GetTargetSelectResult(const SelectTargetData& data,
                                                              const ActorPtr& actor) override;
    int32_t NextScenarioId() override { return scenarioId++; }
    int32_t NextBattleActionId() override { return battleActionId++; }
    void ActorDodgeEvent(const ActorPtr& actor) override { BattleActorDodgeEvent(actor); }
    void RaiseBattleActorBeHit(const ActorPtr& actor, int32_t change) override { BattleActorBeHitEvent(actor, change); }
    void RaiseActorScenarioCritical(const ActorPtr& source, const ActorList& receivers) override {
        ActorScenarioCriticalEvent(source, receivers);
    }
    void RaiseActorScenarioHeal(const ActorPtr& source, const ActorList& receivers) override {
        ActorScenarioHealEvent(source, receivers);
    }
    ActorList GetActorRow(const ActorPtr& target, bool includeSelf) override;
    ActorList GetActorImpale(const ActorPtr& target, bool includeSelf) override;

private:
    void SubscribeActorEvents(const ActorPtr& actor);
    void UnsubscribeActorEvents(const ActorPtr& actor);
    // An actor leaves the field: its relays dropped, off its cell, its side's list and its hero;
    // a dead one into the fallen lists.
    void OnActorLeave(const ActorPtr& actor);
    void OnActorBPZero(const ActorPtr& actor);
    CellMap& CellMapOf(EBattleTeamType team);
    ActorList& ListOf(EBattleTeamType team);
    void GrantTurnPoints(BattleHero& hero, EBattleTeamType team);

    // Cleared when the field goes, so that an actor outliving it no longer calls into it.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    // Per joined actor, the calls that drop the field's relays from its callbacks.
    std::map<const BattleActor*, std::vector<std::function<void()>>> _relayDrops;
};

}  // namespace Varnok::Base
