/*
 * Holds one unit's state in a battle: it copies the unit's figures at construction, then changes
 * them through points, buffs and damage. A blow runs from BeDamage through the shields to
 * HPChange, which starts DoDeath once when HP reaches 0. Buffs feed battleAttr, which the derived
 * values and the flag checks read, so a buff has to be added and removed through the methods here
 * to keep those sums right. ActorInit comes after construction, and Update runs the start of a
 * turn. Wider effects go through the current battle field, which many methods allow to be absent.
 */
#include "battle/BattleActor.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "units/Adventurer.h"
#include "battle/Card.h"
#include "battle/LuaCore.h"
#include "units/Creature.h"
#include "battle/PlayerOperation.h"
#include "config/BuffConfig.h"
#include "config/CardConfig.h"
#include "config/ProfessionConfig.h"
#include "core/DebugInfo.h"
#include "config/Formulas.h"
#include "config/GameConsts.h"
#include "core/Guid.h"
#include "core/MsgManager.h"
#include "platform/base/Format.h"

namespace Varnok::Base {

namespace {

constexpr int32_t FloorProfessionId = 1011;
constexpr int32_t MaxLuckyPoint = 50;

// The sum is made in 64 bits, so a value near the 32-bit limit is clamped instead of wrapping
// around. lo must not be above hi.
int32_t ClampAdd(int32_t value, int32_t change, int32_t lo, int32_t hi) {
    const int64_t sum = static_cast<int64_t>(value) + change;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, lo, hi));
}

// An id of 0 means the unit has no such card; the result is then null, which is what Update and
// DoDeath test before playing one.
std::shared_ptr<Card> SpecialCard(int32_t cardId, const std::string& guid, bool ignorePerform = false) {
    if (cardId == 0) return nullptr;
    return std::make_shared<Card>(cardId, guid, ignorePerform);
}

}  // namespace

BattleActor::BattleActor(Coordinate coord, std::shared_ptr<Creature> unit, EBattleTeamType team)
    : guid(Utils::NewBattleActorGuid()), Coord(coord), curTeam(team), creature(std::move(unit)) {
    if (!creature) throw std::invalid_argument("BattleActor: a battle actor needs a unit");
    ExtraAttackSkillLst = creature->extraAttackSkill();
    IsMagicAttack = creature->IsMagic;
    baseAttack = creature->FixedAttack();
    baseTechnique = creature->FixedTechnique();
    baseCriticalEffect = creature->FixedCriticalEffect();
    baseDefense = creature->FixedArmor();
    MagicDefense = creature->FixedMagic();
    baseDefenseReduce = creature->FixedDefenseReduce();
    baseMagicDefenseReduce = creature->FixedMagicDefenseReduce();
    Name = creature->Name;
    MaxHp = creature->GetFixedMaxHP();
    CurrentHp = Formulas::GetCurHP(MaxHp, creature->HPRate);
    MaxBalancePoint = BalancePoint = creature->GetFixedMaxBP();
    // The pool starts full and is lowered by the difference: with a maximum of 100 and a current
    // value of 40, the change is -60. CurrentHp must already be set, because BPChange does nothing
    // for an actor without HP.
    BPChange(Formulas::GetCurHP(MaxBalancePoint, creature->BPRate) - MaxBalancePoint, false);
    ModelName = creature->ModelName();
    GroupType = creature->AIType();
    AttackRange = creature->Range;
    FlyEffect = creature->FlyEffect;
    AttackSoundEffect = creature->AttackSoundEffect;
    PassiveSkills = creature->PassiveSkills();
    baseLucky = creature->FixedSpeed();
    for (int32_t id : creature->AttackSkills()) AttackSkills.push_back(id);
    counterCard = SpecialCard(creature->CounterAttackSkill(), guid);
    chargeCard = SpecialCard(creature->ChargeCard(), guid);
    strikeCard = SpecialCard(creature->StrikeCard(), guid);
    deathCard = SpecialCard(creature->DeathCard(), guid, true);
    killCard = SpecialCard(creature->KillCard(), guid);
    for (const auto& [attr, value] : creature->GetSpecialAttributeDic()) battleAttr.AddSpecialAttributeValue(attr, value);
    // Taken after the base defence and the special attributes are in place. ActorInit later turns
    // this number into layers of the shield buff.
    initShield = Defense();
    waitCard = std::make_shared<Card>(GameConsts::WaitCardId, guid, false);
    gainExp = 0;
    selectedCardIndex = 0;
}

BattleActor::~BattleActor() = default;

// ---- derived values ----

int32_t BattleActor::Attack() const { return baseAttack + battleAttr.GetBattleAttribute(EBattleAttribute::AttackPower); }
int32_t BattleActor::Technique() const {
    return baseTechnique + battleAttr.GetBattleAttribute(EBattleAttribute::Technique);
}
int32_t BattleActor::Defense() const {
    return baseDefense + battleAttr.GetBattleAttribute(EBattleAttribute::DefenseReduce);
}
float BattleActor::DefenseReduce() const {
    // The attribute counts in percent points on top of a base that is already a fraction: a base
    // of 0.1 and an attribute of 15 give 0.25.
    return baseDefenseReduce + static_cast<float>(battleAttr.GetBattleAttribute(EBattleAttribute::DefenseReduce)) * 0.01f;
}
float BattleActor::MagicDefenseReduce() const {
    return baseMagicDefenseReduce +
           static_cast<float>(battleAttr.GetBattleAttribute(EBattleAttribute::MagicDefenseReduce)) * 0.01f;
}
int32_t BattleActor::ExtraLuck() const { return battleAttr.GetBattleAttribute(EBattleAttribute::Lucky); }
float BattleActor::Lucky() const { return static_cast<float>(baseLucky + ExtraLuck()) / 100.0f; }
float BattleActor::CriticalEffect() const {
    return static_cast<float>(baseCriticalEffect + battleAttr.GetBattleAttribute(EBattleAttribute::CriticalEffect)) /
           100.0f;
}
int32_t BattleActor::MPReduce() const { return battleAttr.GetBattleAttribute(EBattleAttribute::MPReduce); }

EProfessionType BattleActor::ActorType() const {
    // Works only for a unit whose row is a profession row. A unit with another kind of row, or
    // none, makes this throw, so ask only where the kind of unit is known.
    const auto* row = dynamic_cast<const Config::ProfessionConfig*>(creature->GetCreatureConfig());
    if (!row) throw std::logic_error("BattleActor::ActorType: the unit of " + Name + " has no profession row");
    return static_cast<EProfessionType>(row->ProfessionType);
}

// ---- entry ----

void BattleActor::ActorInit() {
    // The passives run first, then the carried buffs are put on, then the starting shield. What a
    // passive computes from its actor therefore does not yet include those buffs or that shield.
    IBattleField* field = IBattleField::Current();
    const ActorPtr self = Self();
    for (const SkillStruct& passive : PassiveSkills) {
        if (passive.skillId == 0) continue;
        auto skill = Utils::MakeActorSkill(EActorSkillKind::Passive, self, passive.skillId, passive.level);
        skill->targetSelectResult = std::make_shared<TargetSelectResult>(self);
        skill->targetData = TargetData();
        auto info = std::make_shared<BattleAttackInfo>(self, -1, "Effect", IsMagicAttack, false);
        info->level = passive.level;
        // A record goes to the field only when the skill ran to its end, so one left half filled
        // by a failing script is dropped. Other exceptions are not caught here and stop the entry.
        try {
            skill->DoSkill(*info);
        } catch (const LuaException&) {
            continue;  // its script failed (logged by the host): the passive gives nothing, the battle starts
        }
        if (field) field->DoAttackInfo(info, binding.isSelfLogic);
    }
    if (creature->BuffDataLst) {
        // A copy: a unit's carried buffs may change while its actor takes them on.
        const BuffDataList carried = *creature->BuffDataLst;
        for (const auto& entry : carried)
            if (entry) AddBuff(Utils::GetBuff(entry->buffId, entry->duration, nullptr));
    }
    if (initShield > 0) AddBuff(Utils::GetBuff(GameConsts::ShieldBuffId, initShield, nullptr));
}

// ---- points ----

void BattleActor::HPChange(int32_t change, bool critical) {
    // An actor at 0 HP takes no further change, so healing cannot bring it back.
    if (CurrentHp <= 0) return;
    if (change > 0 && battleAttr.HasFlagLayer(EBattleActorFlag::HealForbidden)) return;
    const int32_t old = CurrentHp;
    CurrentHp = ClampAdd(CurrentHp, change, 0, MaxHp);
    // Handlers get the change that really took place, with CurrentHp already updated: at 30 HP a
    // change of -50 is reported as -30.
    HpChangeEvent(Self(), CurrentHp - old, critical);
    // A handler of the change may already have dealt the killing blow; the actor dies once.
    if (CurrentHp <= 0 && !deathStarted) {
        deathStarted = true;
        DoDeath();
    }
}

// The result is kept between 0 and the maximum. An actor without HP is left alone, so after a
// killing blow in BeDamage the balance part has no effect.
void BattleActor::BPChange(int32_t change, bool critical) {
    if (change == 0 || CurrentHp <= 0) return;
    const int32_t before = BalancePoint;
    BalancePoint = ClampAdd(BalancePoint, change, INT32_MIN, INT32_MAX);
    if (BalancePoint <= 0) {
        BalancePoint = 0;
        // Raised only when the points fall from above 0, so further blows at 0 do not repeat it.
        // It comes before BpChangeEvent, and BalancePoint already reads 0.
        if (before > 0) BPZeroEvent(Self());
    } else if (BalancePoint > MaxBalancePoint) {
        BalancePoint = MaxBalancePoint;
    }
    BpChangeEvent(Self(), change, critical);
}

void BattleActor::MPChange(int32_t change) {
    const int32_t previous = Mp;
    Mp = ClampAdd(Mp, change, 0, GameConsts::MaxMP);
    // The message carries the old value, and a change swallowed by the limits, such as a gain at
    // the maximum, raises nothing.
    if (Mp != previous) Raise(EEvent::Client_ActorMPChanged, Self(), previous);
}

void BattleActor::LPChange(int32_t change) { luckyPoint = ClampAdd(luckyPoint, change, 0, MaxLuckyPoint); }

// ---- damage ----

DamageResult BattleActor::BeDamage(const ActorPtr& attacker, AttackActionData& data) {
    // The HP loss and the shares the shields would take are only computed at first. Nothing is
    // spent until the dodge and invincible checks have passed, so an avoided attack costs no
    // shield layers. Take 41 arrow damage on a protected actor: 20 after halving, 25 with weakness
    // 5, 22 after a strong shield of 3, 18 after 4 temporary shield, 8 after 10 shield, and 4
    // after the Defense flag.
    DamageResult result;
    int32_t hp = data.HPDamage;
    const int32_t bp = data.BPDamage;
    // Immunity to damage of other types than Normal ends the call before the ActorUnderAttack
    // update, so it wears nothing off. It still counts as a hit, with no changes reported.
    if (data.damageType != EDamageType::Normal && battleAttr.HasFlagLayer(EBattleActorFlag::BuffDamageInvincible)) {
        result.hitFlag = true;
        return result;
    }

    int32_t tmp = 0;
    int32_t sh = 0;
    if (hp > 0) {
        // Halving never brings an arrow below 1: damage of 1 stays 1 and 5 becomes 2.
        if (data.HasActionFlag(EBattleActionFlag::Arrow) && IsUnderProtected()) hp = std::max(1, hp / 2);
        if (data.affectByWeakness) {
            const int32_t weakness = battleAttr.GetBattleAttribute(EBattleAttribute::Weakness);
            if (weakness > 0 && hp > 0) hp += weakness;
        }
        hp = std::max(0, hp - battleAttr.GetBattleAttribute(EBattleAttribute::StrongShield));
        // Either the IgnoreShield flag or broken armor bypasses both kinds of shield. The strong
        // shield above is subtracted regardless.
        const bool shieldsHold = !data.HasActionFlag(EBattleActionFlag::IgnoreShield) && !IsArmorBroken();
        if (shieldsHold && GetCurTempShield() > 0) {
            tmp = std::min(GetCurTempShield(), hp);
            hp -= tmp;
        }
        if (shieldsHold && GetCurShield() > 0) {
            sh = std::min(GetCurShield(), hp);
            hp -= sh;
        }
        // The halving comes after the shields, so they absorb the full blow and only the rest is
        // halved. The division drops the remainder: 7 becomes 3, and 1 becomes 0.
        if (!data.ignoreDefense && battleAttr.HasFlagLayer(EBattleActorFlag::Defense)) hp /= 2;
    }

    if (data.isAttackAction) {
        const bool guardIgnored = data.HasActionFlag(EBattleActionFlag::IgnoreGuard);
        // The flag is read before the buffs are updated, so a dodge whose last layer is used up by
        // this attack still avoids it. Each way through this block updates the buffs exactly once
        // per attack action.
        if (battleAttr.HasFlagLayer(EBattleActorFlag::Dodge) && !guardIgnored &&
            !data.HasActionFlag(EBattleActionFlag::IgnoreDodge)) {
            UpdateActorBuffs(EBuffDriveType::ActorUnderAttack, 1);
            // A dodge avoids the damage even with the Kill flag; the flag only makes it count as a
            // hit and leaves out the dodge event.
            if (data.HasActionFlag(EBattleActionFlag::Kill)) {
                result.hitFlag = true;
            } else {
                if (IBattleField* field = IBattleField::Current()) field->ActorDodgeEvent(Self());
                result.hitFlag = false;
            }
            return result;
        }
        if (battleAttr.HasFlagLayer(EBattleActorFlag::Invincible) && !guardIgnored) {
            UpdateActorBuffs(EBuffDriveType::ActorUnderAttack, 1);
            result.hitFlag = true;
            if (!data.HasActionFlag(EBattleActionFlag::Kill)) attackSource = attacker;
            return result;
        }
        UpdateActorBuffs(EBuffDriveType::ActorUnderAttack, 1);
    }

    result.hitFlag = true;
    attackSource = attacker;
    // The shields are kept as buffs with one layer per point, so absorbing damage removes that
    // many layers. This is done before HPChange, so handlers of the HP change, and a death it
    // starts, see the shields already spent.
    if (tmp > 0) RemoveBuffDuration(GameConsts::TempShieldBuffId, tmp);
    if (sh > 0) RemoveBuffDuration(GameConsts::ShieldBuffId, sh);
    const bool critical = data.IsCritical();
    HPChange(-hp, critical);
    BPChange(-bp, critical);
    // The result holds the computed loss, not the part the actor could still lose: at 5 HP a blow
    // of 20 gives -20 here, while HpChangeEvent reports -5.
    result.hpChanged = -hp;
    result.bpChanged = -bp;
    result.shieldChanged = -(tmp + sh);

    // Absorbed damage counts as part of the blow, so a hit fully taken by the shields still
    // reaches the listeners. In the example above this is 4 + 10 + 4 = 18.
    const int32_t total = tmp + sh + hp;
    if (total > 0) {
        if (IBattleField* field = IBattleField::Current()) field->RaiseBattleActorBeHit(Self(), -total);
    }
    // A blow that only takes balance points gets past this check and is still announced below,
    // with a total of 0.
    if (total <= 0 && bp <= 0) return result;
    if (!binding.isSelfLogic) {
        Raise(EEvent::ActorBeHit, Self(), total, bp, static_cast<const AttackActionData*>(&data));
    }
    return result;
}

// Uses the same path as a blow from another actor, so weakness, shields and the immunities apply
// as the arguments allow. Once it lands, the actor is recorded as its own attackSource.
void BattleActor::SelfDamage(int32_t hpDamage, EDamageType type, bool affectByWeakness, bool ignoreShield) {
    AttackActionData data(this, nullptr, false);
    data.affectByWeakness = affectByWeakness;
    if (ignoreShield) data.AddFlag(EBattleActionFlag::IgnoreShield);
    data.HPDamage = hpDamage;
    data.damageType = type;
    BeDamage(Self(), data);
}

void BattleActor::ProcessActionDamage(bool isAttackAction) {
    if (!AliveFlag()) return;
    if (isAttackAction) {
        const int32_t a = battleAttr.GetFlagLayer(EBattleActorFlag::ActionDamage);
        if (a > 0) SelfDamage(a, EDamageType::PoisonAction, false, false);
    }
    // Each Trial layer deals the actor's whole attack: 2 layers at attack 15 make 30. If the blow
    // above was fatal, this one changes no HP, since HPChange returns at 0.
    const int32_t t = battleAttr.GetFlagLayer(EBattleActorFlag::Trial);
    if (t > 0) SelfDamage(t * Attack(), EDamageType::Trial, false, false);
}

bool BattleActor::IsUnderProtected() const {
    IBattleField* field = IBattleField::Current();
    return field && field->FirstImpaledIsNearerFront(*this);
}

// ---- buffs ----

void BattleActor::AddBuff(const BuffPtr& buff) {
    // A buff goes to one of three places: trigger buffs to a list, a state buff to the single
    // state slot, all others to the dictionary, one per id. An id already held in the slot or the
    // dictionary is settled by the row's add mode.
    if (!buff) return;
    const Config::BuffConfig* row = buff->buffConfig;
    const EBuffType type = row ? row->buffType : EBuffType::Normal;
    if (auto* trigger = dynamic_cast<ITriggerBuff*>(buff.get()); trigger || type == EBuffType::Trigger) {
        // Triggers with the same id stand side by side here, as there is no check for one already
        // held. The add mode is not used for them.
        triggerBuffs.push_back(buff);
        if (trigger) trigger->ApplyTriggerBuff();
    } else if (type == EBuffType::State) {
        if (stateBuff && stateBuff->buffId == buff->buffId)
            addSameBuff(buff);
        else
            replaceBuff(buff);
    } else {
        bool add = true;
        if (type == EBuffType::Flag) {
            const int32_t resist = Utils::GetResistBuffId(buff->buffId);
            // A flag buff without an opposite is only logged and is then added like any other.
            if (resist == 0) {
                DebugInfo::Error(Common::StrFormat("{0} id={1} 没有对应的flagbuff", row ? row->Name : std::string(),
                                                   buff->buffId));
            } else if (BuffPtr* held = buffDic.Find(resist)) {
                // Opposite element marks cancel layer for layer.
                const int32_t d = std::min((*held)->duration, buff->duration);
                // The number to cancel is worked out before this call because the call may remove
                // the entry that held points to. With 5 opposite layers held and 3 arriving, 2
                // stay and the new buff is dropped; with 3 held and 5 arriving, the held buff goes
                // and 2 new layers are added.
                RemoveBuffDuration(resist, d);
                buff->duration -= d;
                add = buff->duration > 0;
            }
        }
        if (add) {
            if (buffDic.Contains(buff->buffId))
                addSameBuff(buff);
            else
                addNewBuff(buff);
        }
    }
    // Raised on every path, even when the opposite mark used up the whole buff; its duration is
    // then 0 and it is not held.
    BuffChangeEvent(Self(), true, buff);
}

// Overlay merges the new buff into the held one, so the held object stays. Replace, also taken
// when there is no row, swaps the objects. Under another mode the held buff stays as it is and the
// new one is dropped.
void BattleActor::addSameBuff(const BuffPtr& buff) {
    const EBuffAddMode mode = buff->buffConfig ? buff->buffConfig->addMode : EBuffAddMode::Replace;
    if (mode == EBuffAddMode::Overlay) {
        if (BuffPtr held = GetBuff(buff->buffId)) held->BuffOverlay(*this, *buff);
    } else if (mode == EBuffAddMode::Replace) {
        replaceBuff(buff);
    }
}

// The old buff must be ended before the new one is stored. Storing first would overwrite it, and
// BuffEnd would never take back what it gave.
void BattleActor::replaceBuff(const BuffPtr& buff) {
    const bool isState = buff->buffConfig && buff->buffConfig->buffType == EBuffType::State;
    // The one state slot: a state buff of another id gives its contribution back before it goes.
    if (isState && stateBuff && stateBuff->buffId != buff->buffId)
        RemoveBuff(stateBuff);
    else
        RemoveBuff(buff->buffId);
    addNewBuff(buff);
}

// The slot or the id must be free by now, since storing simply overwrites. BuffAddEvent runs
// before the buff is stored, so a lookup made from it does not find the buff yet.
void BattleActor::addNewBuff(const BuffPtr& buff) {
    buff->BuffAddEvent(*this);
    if (buff->buffConfig && buff->buffConfig->buffType == EBuffType::State) {
        stateBuff = buff;
        StateBuffChangeEvent(Self(), buff);
    } else {
        buffDic.Set(buff->buffId, buff);
    }
}

BattleActor::BuffPtr BattleActor::GetBuff(int32_t id) const {
    if (stateBuff && stateBuff->buffId == id) return stateBuff;
    return buffDic.Get(id, nullptr);
}

int32_t BattleActor::GetBuffLeftTime(int32_t id) const {
    const BuffPtr buff = GetBuff(id);
    return buff ? buff->duration : 0;
}

void BattleActor::RemoveBuff(int32_t id) {
    if (BuffPtr buff = GetBuff(id)) RemoveBuff(buff);
}

// Compares the object, not just the id, so a buff that was replaced by another of the same id no
// longer counts as held. Trigger buffs are in their own list and are not found here.
bool BattleActor::Holds(const BuffPtr& buff) const {
    if (!buff) return false;
    if (buff == stateBuff) return true;
    const BuffPtr* stored = buffDic.Find(buff->buffId);
    return stored && *stored == buff;
}

void BattleActor::RemoveBuff(const BuffPtr& buff) {
    // A buff already gone has given its contribution back; a second removal would take it twice.
    if (!Holds(buff)) return;
    const BuffPtr keep = buff;  // the caller's pointer may be the slot being cleared
    // The buff ends while it is still in its place; the events below come after it has been taken
    // out, so their handlers no longer find it.
    keep->BuffEnd(*this);
    if (keep == stateBuff) {
        stateBuff = nullptr;
        StateBuffChangeEvent(Self(), nullptr);
    } else {
        buffDic.Remove(keep->buffId);
    }
    Raise(EEvent::BuffRemove, Self(), keep);
    BuffChangeEvent(Self(), false, keep);
}

void BattleActor::RemoveBuffDuration(const BuffStruct& buff) { RemoveBuffDuration(buff.buffId, buff.duration); }

// Asking for more layers than there are removes the whole buff, so a duration never drops below 0
// this way: from 5 layers, taking 3 leaves 2, and taking 5 or 8 removes it.
void BattleActor::RemoveBuffDuration(int32_t buffId, int32_t layers) {
    const BuffPtr buff = GetBuff(buffId);
    if (!buff) return;
    if (layers >= buff->duration) {
        RemoveBuff(buff);
        return;
    }
    buff->BuffDurationChange(*this, -layers);
    BuffChangeEvent(Self(), false, buff);
}

// Passes one drive step to each held buff, the state buff first, and raises a single
// BuffUpdateEvent if at least one of them changed. Trigger buffs are not updated here.
void BattleActor::UpdateActorBuffs(EBuffDriveType driveType, int32_t delta) {
    bool changed = false;
    // The local copy keeps the state buff alive when its own update clears the slot.
    if (const BuffPtr state = stateBuff) {
        state->deltaTime = delta;
        changed |= state->UpdateByType(*this, driveType);
    }
    for (const BuffPtr& buff : buffDic.Values()) {
        // A buff taken off by an earlier one's ending no longer counts on this actor.
        if (!Holds(buff)) continue;
        buff->deltaTime = delta;
        changed |= buff->UpdateByType(*this, driveType);
    }
    if (changed) BuffUpdateEvent();
}

std::vector<BattleActor::BuffPtr> BattleActor::GetAllShowBuffs() const {
    std::vector<BuffPtr> out;
    if (stateBuff) out.push_back(stateBuff);
    for (const BuffPtr& buff : buffDic.Values()) out.push_back(buff);
    return out;
}

// Walks over a copied list, since each removal changes the containers. Buffs without a row are
// removed as well; only a row can forbid it.
void BattleActor::DisperseBuff() {
    for (const BuffPtr& buff : GetAllShowBuffs())
        if (!buff->buffConfig || !buff->buffConfig->forbiddenDisperse) RemoveBuff(buff);
}

void BattleActor::ClearFlagBuff() {
    RemoveBuff(Utils::GetSpecicalBuffId(EBattleActorFlag::Thunder));
    RemoveBuff(Utils::GetSpecicalBuffId(EBattleActorFlag::Flag_Dark));
}

void BattleActor::StateBuffChange(const BuffPtr& buff) {
    stateBuff = buff;
    StateBuffChangeEvent(Self(), buff);
}

BattleActor::ActorPtr BattleActor::GetFloorActor() const {
    IBattleField* field = IBattleField::Current();
    return field ? field->GetFloorActor(curTeam, Coord) : nullptr;
}

BattleActor::BuffPtr BattleActor::GetFloorBuff(int32_t id) const {
    const ActorPtr floor = GetFloorActor();
    return floor ? floor->GetBuff(id) : nullptr;
}

// Only the Thunder and Flag_Dark buffs can belong to the floor. A unit whose own row has the floor
// profession answers false even for these two.
bool BattleActor::IsBuffBelongFloor(int32_t id) const {
    const auto* row = creature->GetCreatureConfig();
    if (row && row->ID == FloorProfessionId) return false;
    return id == Utils::GetSpecicalBuffId(EBattleActorFlag::Thunder) ||
           id == Utils::GetSpecicalBuffId(EBattleActorFlag::Flag_Dark);
}

// ---- turn and actions ----

void BattleActor::Update() {
    IBattleField* field = IBattleField::Current();
    // Counted before the list is cleared, because the charge card at the end depends on whether a
    // card was used since the last update.
    const auto used = static_cast<int32_t>(curTurnUsedCardLst.size());
    ClearCurTurnUsedCard();
    if (AliveFlag() && IsChaos()) DoChaosAttack();

    const int32_t move = battleAttr.GetFlagLayer(EBattleActorFlag::MoveDamage);
    if (move > 0) {
        // The poison of moving halves each turn: half of it hurts and half of it wears off.
        const int32_t half = std::max(1, move / 2);
        SelfDamage(half, EDamageType::PoisonMove, false, true);
        RemoveBuffDuration(Utils::GetSpecicalBuffId(EBattleActorFlag::MoveDamage), half);
    }
    const int32_t bomb = battleAttr.GetFlagLayer(EBattleActorFlag::Bomb);
    if (bomb > 0) {
        // The bomb goes off all at once: each layer deals the actor's attack, and all the layers
        // are then removed.
        SelfDamage(bomb * Attack(), EDamageType::Bomb, true, false);
        RemoveBuffDuration(Utils::GetSpecicalBuffId(EBattleActorFlag::Bomb), bomb);
    }
    const int32_t blood = battleAttr.GetFlagLayer(EBattleActorFlag::Blood);
    // Unlike the two above, this damage takes no layers off here.
    if (blood > 0) SelfDamage(blood, EDamageType::PoisonTurn, false, false);
    const int32_t thunder = battleAttr.GetFlagLayer(EBattleActorFlag::Thunder);
    if (thunder > 0 && field) {
        AttackActionData data(this, nullptr, false);
        data.affectByWeakness = false;
        data.HPDamage = thunder;
        data.damageType = EDamageType::PoisonThunder;
        const ActorPtr self = Self();
        for (const ActorPtr& other : field->GetActorRow(self, false))
            if (other) other->BeDamage(self, data);
    }
    // Comes after the damage above, so a layer that wears off at this step has still hurt this
    // turn. The check after it keeps an actor that died on the way from charging or starting its
    // action.
    UpdateActorBuffs(EBuffDriveType::ActorActionStart, 1);
    if (!AliveFlag()) return;
    // The charge card is the reward of a turn without cards. The first round is left out, as no
    // turn has gone before it.
    if (field && field->GetRound() != 1 && used <= 0 && chargeCard) TriggerChargeSkill();
    selfActionStartEvent(Self());
}

void BattleActor::ClearCurTurnUsedCard() {
    curTurnUsedCardLst.clear();
    MsgManager::Instance().DispatchMsg(EEvent::ActorCardChanged);
}

void BattleActor::AddCurTurnUsedCard(int32_t id) {
    curTurnUsedCardLst.push_back(id);
    MsgManager::Instance().DispatchMsg(EEvent::ActorCardChanged);
}

void BattleActor::DoChaosAttack() {
    if (IBattleField* field = IBattleField::Current()) field->LoseControl(Self());
}

void BattleActor::TriggerChargeSkill() {
    IBattleField* field = IBattleField::Current();
    if (!field) return;
    auto operation = std::make_shared<PlayerOperation>(EOperationType::Card, Self());
    operation->cardIndex = BattleActorSpecicalCard::enter;
    field->DoPlayerOperation(operation, true);
}

bool BattleActor::CanAction() const {
    if (!AliveFlag()) return false;
    // Super armor is tested before the stun, so an actor with both can act.
    if (IsSuperArmor()) return true;
    return !IsStun();
}

// The cache knows only the skill id. The level counts on the first request; a later request with
// another level gets the same skill at its first level.
std::shared_ptr<IActorSkill> BattleActor::GetSkill(int32_t skillId, int32_t level) {
    if (auto it = idToSkillDic.find(skillId); it != idToSkillDic.end()) return it->second;
    auto skill = Utils::MakeActorSkill(EActorSkillKind::Attack, Self(), skillId, level);
    idToSkillDic.emplace(skillId, skill);
    return skill;
}

// Builds and fills the record but does not apply it; DoScenario hands a record to the field. The
// card must have its row, and a missing card or skill throws before an event is raised.
std::shared_ptr<BattleAttackInfo> BattleActor::GenerateAttackInfo(int32_t actionId,
                                                                  const std::shared_ptr<IActorSkill>& skill,
                                                                  const std::shared_ptr<Card>& card,
                                                                  EAnimationState /*state*/,
                                                                  std::shared_ptr<UseCardParam> param) {
    if (!card || !card->cardConfig) throw std::invalid_argument("GenerateAttackInfo: an attack needs its card");
    if (!skill) throw std::invalid_argument("GenerateAttackInfo: an attack needs its skill");
    const Config::CardConfig& row = *card->cardConfig;
    bool magic = false;
    // The card's row decides first. None leaves the choice to the unit's own kind of attack, and
    // values other than None and Magic make the attack physical.
    switch (row.overrideIsMagic) {
        case EMagicOverrideType::None: magic = IsMagicAttack; break;
        case EMagicOverrideType::Magic: magic = true; break;
        default: magic = false; break;
    }
    const ActorPtr self = Self();
    auto info = std::make_shared<BattleAttackInfo>(self, card->id, "Attack1", magic, row.ignoreCounterAttack);
    info->actionId = actionId;
    // Must be set before DoSkill, which passes this parameter on to the effect.
    info->extraParam = std::move(param);
    info->level = skill->GetEffectLevel();
    // Raised before the skill runs, so what a handler changes on the actor counts in the records
    // made by DoSkill.
    ActorUseSkillEvent(self, actionId, card, skill);
    skill->DoSkill(*info);
    return info;
}

void BattleActor::DoScenario(const std::shared_ptr<BattleAttackInfo>& info) {
    if (IBattleField* field = IBattleField::Current()) field->DoAttackInfo(info, binding.isSelfLogic);
}

std::vector<SkillStruct> BattleActor::GetBuffAttackEffectLst() const {
    std::vector<SkillStruct> out;
    for (const BuffPtr& buff : buffDic.Values()) {
        if (!buff->buffConfig) continue;
        // Skills given by buffs come at level 1, whatever the number of layers.
        for (int32_t id : buff->buffConfig->attackSkillLst) out.emplace_back(id, 1);
    }
    return out;
}

std::vector<SkillStruct> BattleActor::GetExtraAttackEffectLst() const {
    std::vector<SkillStruct> out = GetBaseAttackEffectLst();
    for (const SkillStruct& s : GetBuffAttackEffectLst()) out.push_back(s);
    return out;
}

// ---- movement and leaving ----

void BattleActor::MoveTo(Coordinate cell) {
    const Coordinate previous = Coord;
    Coord = cell;
    MoveEvent(Self(), previous);
}

void BattleActor::MoveEnd() {
    // All layers hurt and none is removed, unlike the halving in Update: 6 layers deal 6 each time
    // a move ends. The end of the move is announced even when this kills the actor.
    const int32_t move = battleAttr.GetFlagLayer(EBattleActorFlag::MoveDamage);
    if (move > 0) SelfDamage(move, EDamageType::PoisonMove, false, true);
    MoveEndEvent(Self(), std::abs(Coord.x) == 1 ? EMoveEventType::Front : EMoveEventType::Back);
}

// LeaveBattle comes first, so the actor's own triggers no longer listen while the bomb and the
// death card are played. It leaves the other buffs on, which is why the DeathBomb layers can still
// be read after it. AfterLeaveBattleEvent is last, once both operations have been handed to the
// field.
void BattleActor::DoDeath() {
    IBattleField* field = IBattleField::Current();
    const ActorPtr self = Self();
    LeaveBattle();
    if (field && battleAttr.GetFlagLayer(EBattleActorFlag::DeathBomb) > 0) {
        auto bomb = std::make_shared<PlayerOperation>(EOperationType::PrintCard, self);
        bomb->cardIndex = BattleActorSpecicalCard::DeathBomb;
        // Tells the operation that cardIndex holds a card id instead of a place among the actor's
        // cards.
        bomb->indexIsId = true;
        field->QuickOperation(bomb);
    }
    if (field && deathCard) {
        auto operation = std::make_shared<PlayerOperation>(EOperationType::Card, self);
        operation->cardIndex = BattleActorSpecicalCard::death;
        field->DoPlayerOperation(operation, true);
    }
    AfterLeaveBattleEvent(self);
}

void BattleActor::LeaveBattle() {
    // A copy, so the list may change while the listeners are being taken off.
    const auto triggers = triggerBuffs;
    for (const BuffPtr& buff : triggers)
        if (auto* trigger = dynamic_cast<ITriggerBuff*>(buff.get())) trigger->CleanListener();
    LeaveBattleEvent(Self());
}

// Leaves without dying: the same two events as a death, but no bomb and no death card.
void BattleActor::DoLeaveBattle() {
    LeaveBattle();
    AfterLeaveBattleEvent(Self());
}

// ---- queries ----

bool BattleActor::IsShip() const { return creature->actorType == EActorType::Ship; }
bool BattleActor::IsHQ() const { return creature->actorType == EActorType::HQ; }
bool BattleActor::IsGod() const { return creature->actorType == EActorType::God; }
bool BattleActor::IsBoss() const {
    return creature->actorType == EActorType::HQ || creature->actorType == EActorType::Boss;
}

int32_t BattleActor::GetBPSkill() const { return creature->BPSkill(); }

bool BattleActor::HasCard(int32_t id) const {
    return std::find(AttackSkills.begin(), AttackSkills.end(), id) != AttackSkills.end();
}

std::shared_ptr<Card> BattleActor::GetTempCard(int32_t id) const { return std::make_shared<Card>(id, guid, false); }

// The card's rare value serves as its base cost. With 3 and a reduction of 5 the cost is 0, never
// negative.
int32_t BattleActor::GetCardMPCost(const Config::CardConfig& card) const { return std::max(card.rare - MPReduce(), 0); }

// Luck counts in hundredths: a base of 10, an extra of 5 and a skill chance of 0.2 give 0.35. The
// sum is not limited to 1.
float BattleActor::GetCriticalChance(float skillChance) const {
    return static_cast<float>(baseLucky + ExtraLuck()) / 100.0f + skillChance;
}

int32_t BattleActor::GetAbility(AbilityType type) const {
    switch (type) {
        case AbilityType::Strength: return Attack();
        // Armor means the shield held right now, so it falls as the shield is used up. Types not
        // listed count as 0.
        case AbilityType::Armor: return GetCurShield();
        case AbilityType::Physique: return MaxHp;
        case AbilityType::Technique: return Technique();
        default: return 0;
    }
}

int32_t BattleActor::GetBattlePoint(EBattlePoint point) const {
    switch (point) {
        case EBattlePoint::HP: return CurrentHp;
        case EBattlePoint::BP: return BalancePoint;
        case EBattlePoint::Attack: return Attack();
        case EBattlePoint::Defense: return Defense();
        default: return 0;
    }
}

int32_t BattleActor::GetLosePoint(ELosePointType type) const {
    switch (type) {
        case ELosePointType::Lose_HP: return MaxHp - CurrentHp;
        case ELosePointType::Lose_BP: return MaxBalancePoint - BalancePoint;
        default: return 0;
    }
}

// The fraction is dropped: 50 damage with a reduction of 0.25 gives 37. A reduction of 1 or more
// gives 0, and a negative one raises the damage.
int32_t BattleActor::FixedDamagePoint(int32_t damage, bool isMagic) const {
    const float reduce = isMagic ? MagicDefenseReduce() : DefenseReduce();
    return std::max(0, static_cast<int32_t>((1.0f - reduce) * static_cast<float>(damage)));
}

void BattleActor::HandleOnBattleBattleAttrChangeEvent(EBattleAttribute attr, int32_t value) {
    Raise(EEvent::Client_ActorAttrChange, Self(), attr, value);
}

// Writes the HP left after the battle back to the unit as a rate. Summoned actors and units other
// than adventurers are skipped, so their units keep the rate they had.
void BattleActor::GiveBackHealthRate() const {
    if (summonFlag || MaxHp <= 0) return;
    if (!dynamic_cast<Adventurer*>(creature.get())) return;
    creature->SetHPRate(Formulas::GetHPRate(CurrentHp, MaxHp));
}

void BattleActor::SetHolderPath(std::shared_ptr<PathItemData> current, std::shared_ptr<PathItemData> next) {
    curPathItem = std::move(current);
    path = std::move(next);
}

}  // namespace Varnok::Base
