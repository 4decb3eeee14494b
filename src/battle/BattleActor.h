// One unit on the battle grid for the length of one battle. It copies its unit's fixed stats when
// it is made, then carries the battle-time state (health, balance points, action points, luck
// points, buffs, battle attributes, special cards, the cards used this turn) and performs the
// actor's side of every rule: damage through shields, defence and dodge, point changes, buff
// bookkeeping, its turn start, dying once and leaving. It reaches its battle through
// IBattleField::Current(); the field subscribes to its callbacks when it joins.
//
// Actors are shared objects: make them with std::make_shared. Callbacks and events about an actor
// carry it as a std::shared_ptr<BattleActor> (events in p1).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/AttackRecords.h"
#include "battle/BaseBuff.h"
#include "battle/BattleAttribute.h"
#include "defs/BattleEnums.h"
#include "battle/BuffStruct.h"
#include "battle/IBattleField.h"
#include "battle/IBuffHolder.h"
#include "defs/SlotDictionary.h"
#include "defs/UnitEnums.h"
#include "units/UnitRecords.h"
#include "battle/UseCardParam.h"
#include "core/Coordinate.h"
#include "core/PathData.h"
#include "defs/WorldEnums.h"

namespace Varnok::Config {
struct CardConfig;
}

namespace Varnok::Base {

class Card;
class Creature;

// The battle kind of a profession row (`ProfessionType`).
enum class EProfessionType : int32_t { Battle = 0, Rune = 1, Event = 2 };
// Where a move ended: Front for a front-row cell, Back otherwise; All matches both.
enum class EMoveEventType : int32_t { All = 0, Front = 1, Back = 2 };
enum class EBattlePoint : int32_t { HP = 0, BP = 1, Attack = 2, Defense = 3 };
enum class ELosePointType : int32_t { Lose_HP = 0, Lose_BP = 1 };

// Indexes of an operation below 0 name one of the actor's special cards.
namespace BattleActorSpecicalCard {
inline constexpr int32_t counterAttack = -1;
inline constexpr int32_t death = -2;
inline constexpr int32_t kill = -3;
inline constexpr int32_t wait = -4;
inline constexpr int32_t enter = -5;  // the charge card
inline constexpr int32_t strike = -6;
// The card played (as a print card given by id) when an actor carrying DeathBomb dies.
inline constexpr int32_t DeathBomb = 720;
}  // namespace BattleActorSpecicalCard

// What the actor asks of a trigger buff it holds: registering it when it is added and dropping its
// listeners when the actor leaves. The battle's trigger buffs implement it beside BaseBuff.
class ITriggerBuff {
public:
    virtual ~ITriggerBuff() = default;
    virtual void ApplyTriggerBuff() = 0;
    virtual void CleanListener() = 0;
};

struct BattleActorBinding {
    // Set false on every deployed actor; when true, hits raise no ActorBeHit and the field's
    // attack handling runs in its logged form.
    bool isSelfLogic = false;
    std::string bindingGuid;
    std::weak_ptr<BattleActor> bindingActor;
};

// What the field keeps of a member switched out, for its return.
struct BattleTempData {
    std::vector<std::shared_ptr<BaseBuff>> buffLst;
    int32_t UIDisplayShield = 0;
    int32_t bp = 0;
};

class BattleActor : public IBuffHolder, public std::enable_shared_from_this<BattleActor> {
public:
    using ActorPtr = std::shared_ptr<BattleActor>;
    using BuffPtr = std::shared_ptr<BaseBuff>;
    using BuffDic = SlotDictionary<int32_t, BuffPtr>;

    // Copies the unit's fixed stats; the actor is not yet on a field.
    BattleActor(Coordinate coord, std::shared_ptr<Creature> creature, EBattleTeamType team);
    ~BattleActor() override;
    BattleActor(const BattleActor&) = delete;
    BattleActor& operator=(const BattleActor&) = delete;

    // --- fields, in order ---
    std::map<int32_t, std::shared_ptr<IActorSkill>> idToSkillDic;  // attack skills by skill id
    std::shared_ptr<Card> counterCard, deathCard, killCard, waitCard, chargeCard, strikeCard;
    std::string guid;
    Coordinate Coord;
    bool IsMagicAttack = false;
    int32_t baseAttack = 0;
    int32_t baseTechnique = 0;
    int32_t baseDefense = 0;
    int32_t initShield = 0;
    int32_t MagicDefense = 0;
    float baseDefenseReduce = 0.0f;
    float baseMagicDefenseReduce = 0.0f;
    int32_t CurrentHp = 0;
    int32_t MaxHp = 0;
    int32_t BalancePoint = 0;
    int32_t MaxBalancePoint = 0;
    std::string Name;
    std::string ModelName;
    EBattleAIType GroupType = EBattleAIType::Melee;
    std::vector<SkillStruct> ExtraAttackSkillLst;
    std::vector<int32_t> AttackSkills;
    std::vector<SkillStruct> PassiveSkills;
    int32_t AttackRange = 0;
    std::string FlyEffect;
    std::string AttackSoundEffect;
    EBattleTeamType curTeam = EBattleTeamType::Defender;
    BattleCallback<ActorPtr> LeaveBattleEvent;
    BattleCallback<ActorPtr> AfterLeaveBattleEvent;
    BattleCallback<int32_t> SkillEvent;  // nothing raises it
    BattleCallback<ActorPtr> selfActionStartEvent;
    bool isAutoAction = false;
    std::weak_ptr<BattleActor> attackSource;  // the last attacker that hit this actor
    std::weak_ptr<BattleActor> prevAttacker;  // target of the next counter attack
    // Weak: the info holds its attacker, and two actors hitting each other would hold each other.
    std::weak_ptr<BattleAttackInfo> prevAttackInfo;
    std::shared_ptr<PathItemData> path;
    int32_t gainExp = 0;
    std::shared_ptr<Creature> creature;
    BuffPtr stateBuff;
    BuffDic buffDic;  // every buff but the state buff and the trigger buffs, by buff id
    std::vector<BuffPtr> triggerBuffs;
    BattleCallback<ActorPtr, int32_t, std::shared_ptr<Card>, std::shared_ptr<IActorSkill>> ActorUseSkillEvent;
    BattleCallback<ActorPtr, int32_t, bool> HpChangeEvent;  // actor, change, critical
    BattleCallback<ActorPtr, int32_t, bool> BpChangeEvent;
    BattleCallback<ActorPtr, Coordinate> MoveEvent;  // actor, previous cell
    BattleCallback<ActorPtr, EMoveEventType> MoveEndEvent;
    BattleCallback<ActorPtr, ActorPtr> willUnderAttackEvent;   // actor, attacker
    BattleCallback<ActorPtr, bool, BuffPtr> BuffChangeEvent;   // actor, added, buff
    BattleCallback<> BuffUpdateEvent;
    BattleCallback<ActorPtr, BuffPtr> StateBuffChangeEvent;
    BattleCallback<ActorPtr> BPZeroEvent;
    int32_t activeValue = 1;
    int32_t baseLucky = 0;
    int32_t baseCriticalEffect = 0;
    bool canChangePos = true;
    BattleActorBinding binding;
    bool isMeleeAttack = false;
    int32_t selectedCardIndex = 0;
    BattleAttribute battleAttr;
    bool summonFlag = false;
    int32_t luckyPoint = 0;  // 0 .. 50
    int32_t Mp = 0;          // 0 .. GameConsts::MaxMP
    std::vector<int32_t> curTurnUsedCardLst;

    // --- derived values ---
    int32_t Attack() const;
    int32_t Technique() const;
    int32_t Defense() const;
    float DefenseReduce() const;
    float MagicDefenseReduce() const;
    int32_t ExtraLuck() const;
    float Lucky() const;
    float CriticalEffect() const;
    int32_t MPReduce() const;
    bool AliveFlag() const { return CurrentHp > 0; }
    bool skillFlag() const { return Mp > 0; }
    // The ProfessionType of the unit's profession row; throws when the row is no profession row.
    EProfessionType ActorType() const;

    // --- virtual slots ---
    virtual int32_t GetFixedMaxHP() const { return MaxHp; }
    // Reached when health hits 0: leaves, the death bomb and death card, then AfterLeaveBattleEvent.
    virtual void DoDeath();

    // --- entry ---
    void EnterBattleField() { ActorInit(); }

    // --- points ---
    void HPChange(int32_t change, bool critical);
    void BPChange(int32_t change, bool critical);
    void MPChange(int32_t change);
    void LPChange(int32_t change);
    void GetExp(int32_t amount) { gainExp += amount; }

    // --- damage ---
    DamageResult BeDamage(const ActorPtr& attacker, AttackActionData& data);
    void ProcessActionDamage(bool isAttackAction);
    // Someone of the actor's side stands in front of it in its lane.
    bool IsUnderProtected() const;
    int32_t GetCurShield() const { return battleAttr.GetBattleAttribute(EBattleAttribute::Shield); }
    int32_t GetCurTempShield() const { return battleAttr.GetBattleAttribute(EBattleAttribute::TempShield); }
    bool IsArmorBroken() const { return battleAttr.HasFlagLayer(EBattleActorFlag::ArmorBroken); }

    // --- buffs ---
    void AddBuff(const BuffPtr& buff);
    BuffPtr GetBuff(int32_t id) const;
    void RemoveBuff(int32_t id) override;
    void RemoveBuff(const BuffPtr& buff);
    void RemoveBuffDuration(const BuffStruct& buff);
    void RemoveBuffDuration(int32_t buffId, int32_t layers);
    void UpdateActorBuffs(EBuffDriveType driveType, int32_t delta);
    int32_t GetBuffLeftTime(int32_t id) const;
    std::vector<BuffPtr> GetAllShowBuffs() const;
    void DisperseBuff();
    void ClearFlagBuff();
    void StateBuffChange(const BuffPtr& buff);
    std::vector<BuffPtr> GetConditionBuff() const { return {}; }
    ActorPtr GetFloorActor() const;
    BuffPtr GetFloorBuff(int32_t id) const;
    bool IsBuffBelongFloor(int32_t id) const;

    // --- turn and actions ---
    // The actor's turn start.
    void Update();
    void ClearCurTurnUsedCard();
    void AddCurTurnUsedCard(int32_t id);
    void DoChaosAttack();
    void TriggerChargeSkill();
    bool CanAction() const;
    std::shared_ptr<IActorSkill> GetSkill(int32_t skillId, int32_t level);
    std::shared_ptr<BattleAttackInfo> GenerateAttackInfo(int32_t actionId, const std::shared_ptr<IActorSkill>& skill,
                                                         const std::shared_ptr<Card>& card, EAnimationState state,
                                                         std::shared_ptr<UseCardParam> param);
    void DoScenario(const std::shared_ptr<BattleAttackInfo>& info);
    std::vector<SkillStruct> GetBaseAttackEffectLst() const { return ExtraAttackSkillLst; }
    std::vector<SkillStruct> GetBuffAttackEffectLst() const;
    std::vector<SkillStruct> GetExtraAttackEffectLst() const;
    void SetCounterAttackTarget(const ActorPtr& target) { prevAttacker = target; }

    // --- movement and leaving ---
    void MoveTo(Coordinate cell);
    void MoveEnd();
    void LeaveBattle();
    void DoLeaveBattle();

    // --- queries ---
    bool IsSuperArmor() const { return battleAttr.HasFlagLayer(EBattleActorFlag::SuperArmor); }
    bool IsStun() const { return battleAttr.HasFlagLayer(EBattleActorFlag::Stun); }
    bool IsChaos() const { return battleAttr.HasFlagLayer(EBattleActorFlag::Chaos); }
    bool IsCharging() const { return battleAttr.HasFlagLayer(EBattleActorFlag::Charge); }
    bool IsTaunt() const { return battleAttr.HasFlagLayer(EBattleActorFlag::Taunt) && CanAction(); }
    bool IsShip() const;
    bool IsHQ() const;
    bool IsGod() const;
    bool IsBoss() const;
    int32_t GetBPSkill() const;
    bool HasCard(int32_t id) const;
    std::shared_ptr<Card> GetTempCard(int32_t id) const;
    int32_t GetCardMPCost(const Config::CardConfig& card) const;
    float GetCriticalChance(float skillChance) const;
    int32_t GetAbility(AbilityType type) const;
    int32_t GetBattlePoint(EBattlePoint point) const;
    int32_t GetLosePoint(ELosePointType type) const;
    int32_t GetLoseBP() const { return MaxBalancePoint - BalancePoint; }
    int32_t GetInitShield() const { return initShield; }
    int32_t FixedDamagePoint(int32_t damage, bool isMagic) const;
    void OverrideActiveValue(int32_t value) { activeValue = value; }

    // The handler the field connects to battleAttr's change callback: raises Client_ActorAttrChange.
    void HandleOnBattleBattleAttrChangeEvent(EBattleAttribute attr, int32_t value);

    // The battle's end: the unit's health rate becomes the actor's (percent, rounded up). Summons
    // and units that are no adventurers keep theirs; balance points are not written back.
    void GiveBackHealthRate() const;

    // --- IBuffHolder ---
    BattleAttribute& GetBattleAttr() override { return battleAttr; }
    std::string GetHolderName() const override { return Name; }
    Coordinate GetHolderCoord() const override { return Coord; }
    void SetHolderPath(std::shared_ptr<PathItemData> current, std::shared_ptr<PathItemData> next) override;

protected:
    // The shared pointer of this actor; none while it is being made.
    ActorPtr Self() const { return std::const_pointer_cast<BattleActor>(weak_from_this().lock()); }
    void ActorInit();

private:
    // The buff is the state buff or the one stored under its id.
    bool Holds(const BuffPtr& buff) const;
    void addSameBuff(const BuffPtr& buff);
    void replaceBuff(const BuffPtr& buff);
    void addNewBuff(const BuffPtr& buff);
    // One self-inflicted periodic damage.
    void SelfDamage(int32_t hpDamage, EDamageType type, bool affectByWeakness, bool ignoreShield);

    std::shared_ptr<PathItemData> curPathItem;
    bool deathStarted = false;
};

}  // namespace Varnok::Base
