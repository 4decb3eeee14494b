// How an action lands: each receiver takes its actions in order, each action its damage, buffs,
// buff removals, weather, points and element change, and then the reactions of its action flags
// (kills, knock-backs, swaps, thefts, forced attacks, reinforcement calls, the player's victory).
// Also the field's answer when an actor's balance points reach zero.
#include <algorithm>
#include <string>

#include "battle/AttackRecords.h"
#include "battle/BaseBuff.h"
#include "battle/BattleActor.h"
#include "battle/CellBattleField.h"
#include "units/Creature.h"
#include "battle/PlayerOperation.h"
#include "battle/TriggerBuff.h"
#include "config/BuffConfig.h"
#include "config/CardConfig.h"
#include "config/ConfigManager.h"
#include "core/DebugInfo.h"
#include "config/GameConsts.h"
#include "core/MsgManager.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"

namespace Varnok::Base {

namespace {

// Cards an AllSkillCDEnd leaves spent: playing them again in the same turn would loop.
constexpr int32_t kKeptUsedCards[] = {620, 574};
// The id handed to PrintCard wherever an actor is made to attack: the ForceAttack flag, a loss of
// control, and the blows ForceUnderAttack sets off.
constexpr int32_t kForcedAttackCard = 1;

int32_t MarkId(EBattleActorFlag flag) { return Utils::GetSpecicalBuffId(flag); }

// An id with no row, or a row with an empty name, still gives the log something to show: card 620
// would read as id620.
std::string SourceCardName(int32_t cardId) {
    const auto* row = Config::GetConfig<Config::CardConfig>(cardId);
    if (row && !row->Name.empty()) return row->Name;
    return "id" + std::to_string(cardId);
}

// An attack may have no attacker, and the log lines must still be built, so null gives an empty
// name.
std::string NameOf(const std::shared_ptr<BattleActor>& actor) { return actor ? actor->Name : std::string(); }

}  // namespace

void CellBattleField::DoAttackInfo(const std::shared_ptr<BattleAttackInfo>& info, bool isLogic) {
    if (!info) return;
    // Copies: an action may summon or kill, and nothing it does may reorder what is still to land.
    const auto receivers = info->receiverDatas;
    for (const auto& receiverData : receivers)
        if (receiverData && receiverData->receiver) ActorAttackEvent(info, receiverData, isLogic);
    // Copied only after the receivers' actions have landed, so a summon is not yet on the field
    // while they resolve and cannot be touched by them.
    const auto summons = info->summonDatas;
    for (const auto& summon : summons)
        if (summon.summon) SummonActor(summon);
}

// The receiver must not be null, which DoAttackInfo checks before calling; the attacker may be
// null. isSelfLogic decides here only whether the two log lines are written, not what the attack
// does.
void CellBattleField::ActorAttackEvent(const std::shared_ptr<BattleAttackInfo>& info,
                                       const std::shared_ptr<ReceiverActionData>& receiverData, bool isSelfLogic) {
    const ActorPtr receiver = receiverData->receiver;
    const ActorPtr& attackerActor = info->attacker;
    // Set before the first action lands, so whatever reacts to the hits below already finds this
    // attack on the receiver.
    receiver->prevAttackInfo = info;
    auto logLine = [&](const char* phase) {
        DebugInfo::Log(Common::StrFormat("【{0}】[{1}]{2}攻击{3} 卡牌:{4} ", "logic", info->actionId,
                                         NameOf(attackerActor), receiver->Name, SourceCardName(info->sourceCardId)) +
                       phase);
    };
    if (isSelfLogic) logLine("开始");
    const auto datas = receiverData->datas;
    for (const auto& data : datas) {
        if (!data) continue;
        data->isAttackAction = info->isAttackAction;
        // Raised once per action and before its damage, so a receiver struck by three actions
        // raises it three times, and a listener can still act ahead of each blow. An action that
        // later misses has raised it too.
        if (data->isAttackAction) receiver->willUnderAttackEvent(receiver, attackerActor);
        DamageEvent(attackerActor, receiver, *data, info);
    }
    // These actions come back on the attacker, who is both source and receiver, after the
    // receiver's own. They hang on the receiver's record, so an attack on three receivers that
    // each carry one applies three. They do not raise willUnderAttackEvent.
    const auto own = receiverData->affectSourceDataLst;
    for (const auto& data : own)
        if (data && attackerActor) DamageEvent(attackerActor, attackerActor, *data, info);
    if (isSelfLogic) logLine("结束");
}

// Lands one action in a fixed order: damage, added buffs, buff removals, weather, points, element
// balance, flags. The later steps see the state the earlier ones left, so moving one changes the
// outcome.
bool CellBattleField::DamageEvent(const ActorPtr& attackerActor, const ActorPtr& defenderActor,
                                  AttackActionData& data, const std::shared_ptr<BattleAttackInfo>& info) {
    if (data.IsEmpty()) return false;
    // The flag has to be on the action before BeDamage, which decides hit or miss. It stays on the
    // action afterwards, since data is the attack's own record and not a copy.
    if (info->isIgnoreDodge) data.AddFlag(EBattleActionFlag::IgnoreDodge);
    const DamageResult result = defenderActor->BeDamage(attackerActor, data);
    if (!result.hitFlag) {
        Common::LogWrite(Common::LogLevel::Info, NameOf(attackerActor) + " 攻击 " + defenderActor->Name + " 未命中");
        return false;
    }
    // Added after the damage, so a buff carried by this action does not alter the action's own
    // blow. Each holder gets a newly made buff, because the one in data may serve for further
    // targets.
    for (const auto& buff : data.attackWithBuffs)
        if (buff) defenderActor->AddBuff(GenerateAttackBuff(buff, info->level));
    // Runs after the additions, so a removal can also act on a buff this same action has just put
    // on.
    for (const auto& removal : data.attackRemoveBuffs) defenderActor->RemoveBuffDuration(removal);
    // Zero stands for no change of weather, so an action cannot ask for weather id 0 by this way.
    if (const int32_t weather = data.WeatherReplace(); weather != 0) ChangeWeather(weather);
    if (const int32_t mp = data.MPChange(); mp != 0) defenderActor->MPChange(mp);
    ElementBalanceChange(data.ElementChange());
    // A copy, because the reactions receive data by reference and one of them could alter the flag
    // list while it is being walked.
    const auto flags = data.attackWithFlags;
    for (EBattleActionFlag flag : flags) ApplyActionFlag(flag, attackerActor, defenderActor, data, result, info);
    return true;
}

// Runs once per flag, after the damage of a hit. Reactions that need the attacker are skipped when
// there is none; most others work on the receiver. The result of the blow is passed on because the
// thefts take their amounts from it.
void CellBattleField::ApplyActionFlag(EBattleActionFlag flag, const ActorPtr& attackerActor,
                                      const ActorPtr& defenderActor, AttackActionData& data,
                                      const DamageResult& result, const std::shared_ptr<BattleAttackInfo>& info) {
    using F = EBattleActionFlag;
    // There is no default label, so a compiler can warn when a newly added flag has no case here.
    switch (flag) {
        case F::Kill: ForceKill(defenderActor, attackerActor); break;
        case F::Beatback: Beatback(defenderActor); break;
        case F::Forward: Forward(defenderActor); break;
        case F::Dodge: RollingDodge(defenderActor); break;
        // Mirrors the balance to the other side of zero: at 3 the change asked for is -6, the step
        // from 3 to -3. At 0 nothing is asked for.
        case F::Translate: ElementBalanceChange(-2 * elementBalance); break;
        case F::Spread: SpreadFlagBuff(defenderActor); break;
        case F::Transfer:
            if (attackerActor) TransferBuff(attackerActor, defenderActor);
            break;
        case F::SwitchImpalePos: SwitchImpalePos(defenderActor); break;
        case F::SwitchPos:
            if (attackerActor) SwitchTargetPos(attackerActor, defenderActor);
            break;
        // Passes on the attack's origin target, which need not be the receiver this action struck.
        case F::Command: events.BattleActorCommandEvent(defenderActor, info->originTarget); break;
        case F::Impale: ImpaleDefender(attackerActor, defenderActor, data); break;
        case F::RandomMove: RandomMove(defenderActor); break;
        case F::DrawCard: DrawCard(defenderActor); break;
        case F::Disperse: Disperse(defenderActor); break;
        case F::Absorb:
            if (attackerActor) RandomAbsorb(attackerActor, defenderActor);
            break;
        case F::DeleteCard: DeleteCard(defenderActor); break;
        case F::StealCard:
            if (attackerActor) StealCard(attackerActor, defenderActor);
            break;
        case F::CardDeckCard: AddOneStrategyHandCard(); break;
        case F::LoseControl: LoseControl(defenderActor); break;
        // The reinforcement calls go out in the attacker's name, not the receiver's.
        case F::CallReinforce:
            if (attackerActor) CallReinforce(attackerActor);
            break;
        case F::RequestReinforce: RequestReinforce(); break;
        case F::ShipDrawCard: ShipDrawCard(1); break;
        case F::PlayerWin:
            // BattleEnd takes the side that lost, while the message below carries the side that
            // won, hence the two different teams.
            BattleEnd(EBattleTeamType::Defender);
            MsgManager::Instance().DispatchMsg(EEvent::BattleEnd, MsgParam::Of(EBattleTeamType::Attacker));
            break;
        case F::SwitchRowPos: SwitchRowPos(defenderActor); break;
        case F::Dodge2: Dodge(defenderActor); break;
        case F::StealHP:
            if (attackerActor) StealHP(attackerActor, result);
            break;
        case F::StealShield:
            if (attackerActor) StealShield(attackerActor, result);
            break;
        case F::CallOneReinforce:
            if (attackerActor) CallOneReinforce(attackerActor);
            break;
        case F::AllSkillCDEnd: AllSkillCDEnd(defenderActor); break;
        case F::TriggerCharge: TriggerCharge(defenderActor); break;
        // Passes an empty target selection, unlike ForceUnderAttack, which aims the same card at a
        // given actor.
        case F::ForceAttack: PrintCard(defenderActor, kForcedAttackCard, TargetSelect()); break;
        case F::Drag: DragInto(defenderActor); break;
        case F::ForceUnderAttack: ForceUnderAttack(defenderActor); break;
        // Read by the damage arithmetic, or by nothing.
        case F::None:
        case F::IgnoreShield:
        case F::Arrow:
        case F::HPDeepen:
        case F::ShieldDeepen:
        case F::IgnoreGuard:
        case F::IgnoreDodge:
        case F::HealFlag: break;
    }
}

// Makes a new buff from the id, duration and source effect of the given one, so holders do not
// share one object whose layers would then run down together. The skill's level is stored only on
// trigger buffs.
CellBattleField::BuffPtr CellBattleField::GenerateAttackBuff(const BuffPtr& buff, int32_t skillLevel) {
    BuffPtr made = Utils::GetBuff(buff->buffId, buff->duration, buff->sourceEffect);
    if (made->buffConfig && made->buffConfig->buffType == EBuffType::Trigger) {
        // Must come before InitListener, which takes the trigger type from the key of this very
        // struct.
        made->addbuffStruct = buff->addbuffStruct;
        if (auto trigger = std::dynamic_pointer_cast<TriggerBuff>(made))
            trigger->InitListener(static_cast<ETriggerType>(made->addbuffStruct.key), made->addbuffStruct);
        made->level = skillLevel;
    }
    return made;
}

// ---- effect operations ----

void CellBattleField::ForceKill(const ActorPtr& target, const ActorPtr& attackerActor) {
    // The kill is a blow of its own sent straight to BeDamage, so it carries none of the original
    // action's buffs, points or flags. A boss is dealt 30 instead of 9999.
    AttackActionData kill(attackerActor.get(), nullptr, true);
    kill.HPDamage = target->IsBoss() ? 30 : 9999;
    target->BeDamage(attackerActor, kill);
}

void CellBattleField::StealHP(const ActorPtr& attackerActor, const DamageResult& result) {
    // A loss is negative in the result: a change of -7 heals the attacker by 7. A blow that took
    // no health, or healed, gives nothing.
    if (result.hpChanged < 0) attackerActor->HPChange(-result.hpChanged, false);
}

void CellBattleField::StealShield(const ActorPtr& attackerActor, const DamageResult& result) {
    // The shield is a buff whose duration is its amount, so a shield change of -5 gives the
    // attacker a shield buff of 5.
    if (result.shieldChanged < 0)
        attackerActor->AddBuff(Utils::GetBuff(GameConsts::ShieldBuffId, -result.shieldChanged, nullptr));
}

void CellBattleField::TranslateFlagBuff(const ActorPtr& /*actor*/) { ElementBalanceChange(-2 * elementBalance); }

// Hands half of one element mark (thunder before dark) and half of one wound mark (blood before
// ice) to the actor's cross, itself included. The element mark is then taken off the actor, while
// the wound mark is not removed.
void CellBattleField::SpreadFlagBuff(const ActorPtr& actor) {
    const int32_t thunderId = MarkId(EBattleActorFlag::Thunder);
    const int32_t darkId = MarkId(EBattleActorFlag::Flag_Dark);
    const int32_t bloodId = MarkId(EBattleActorFlag::Blood);
    const int32_t iceId = MarkId(EBattleActorFlag::Flag_Ice);
    const BuffPtr thunder = actor->GetBuff(thunderId);
    const BuffPtr dark = actor->GetBuff(darkId);
    const BuffPtr blood = actor->GetBuff(bloodId);
    const BuffPtr ice = actor->GetBuff(iceId);
    // Halves taken before the spread: the actor is in its own cross and would otherwise hand on
    // more to those after it.
    const BuffPtr& element = thunder ? thunder : dark;
    const int32_t elementId = thunder ? thunderId : darkId;
    // Integer division rounds down: 5 layers hand on 2 to each, and a single layer hands on none,
    // though the mark is still removed at the end.
    const int32_t elementHalf = element ? element->duration / 2 : 0;
    const BuffPtr& wound = blood ? blood : ice;
    const int32_t woundId = blood ? bloodId : iceId;
    const int32_t woundHalf = wound ? wound->duration / 2 : 0;
    for (const auto& other : GetActorCross(actor, true)) {
        if (!other) continue;
        // A mark of no layers would linger on its new holder as an empty buff.
        if (elementHalf > 0) other->AddBuff(Utils::GetBuff(elementId, elementHalf, nullptr));
        if (woundHalf > 0) other->AddBuff(Utils::GetBuff(woundId, woundHalf, nullptr));
    }
    // By id: the spread may have replaced the held mark with the one it handed the actor.
    if (thunder) actor->RemoveBuff(thunderId);
    else if (dark) actor->RemoveBuff(darkId);
}

// Moves at most one mark: thunder if the source holds it, otherwise dark. The target gets a new
// buff with the full layer count, so 4 layers arrive as 4.
void CellBattleField::TransferBuff(const ActorPtr& source, const ActorPtr& target) {
    for (EBattleActorFlag flag : {EBattleActorFlag::Thunder, EBattleActorFlag::Flag_Dark}) {
        const int32_t id = MarkId(flag);
        const BuffPtr held = source->GetBuff(id);
        if (!held) continue;
        // Read before the removal, which may change the held buff.
        const int32_t layers = held->duration;
        source->RemoveBuff(held);
        target->AddBuff(Utils::GetBuff(id, layers, nullptr));
        return;
    }
}

void CellBattleField::StealCard(const ActorPtr& attackerActor, const ActorPtr& target) {
    // With no points to take the theft stops here, otherwise the attacker would gain one that
    // nobody lost.
    if (target->Mp <= 0) return;
    target->MPChange(-1);
    attackerActor->MPChange(1);
}

// Shields cannot be taken this way. With no candidate the method returns before drawing, so the
// battle's generator does not advance.
void CellBattleField::RandomAbsorb(const ActorPtr& attackerActor, const ActorPtr& target) {
    std::vector<BuffPtr> candidates;
    for (const auto& buff : target->GetAllShowBuffs())
        if (buff->buffId != GameConsts::ShieldBuffId) candidates.push_back(buff);
    if (candidates.empty()) return;
    // Held by value, so the buff outlives its removal. The same object then passes to the attacker
    // with its remaining layers, and it leaves the old holder before it joins the new one.
    const BuffPtr taken = GetRandomListItem(candidates);
    target->RemoveBuff(taken->buffId);
    attackerActor->AddBuff(taken);
}

// The actor attacks a random mate. It is first taken off the list so that it cannot pick itself;
// when it stands alone, no number is drawn and the card is printed with an empty target.
void CellBattleField::LoseControl(const ActorPtr& actor) {
    ActorList mates = GetSelfTeam(actor);
    mates.erase(std::remove(mates.begin(), mates.end(), actor), mates.end());
    TargetSelect target;
    if (!mates.empty()) target = TargetSelect(*this, *GetRandomListItem(mates));
    PrintCard(actor, kForcedAttackCard, target);
}

// Forgets the cards used this turn except the kept ones: a list of 620, 5, 574, 8 becomes 620,
// 574. The message goes out even when nothing was removed.
void CellBattleField::AllSkillCDEnd(const ActorPtr& actor) {
    auto& used = actor->curTurnUsedCardLst;
    used.erase(std::remove_if(used.begin(), used.end(),
                              [](int32_t id) {
                                  return std::find(std::begin(kKeptUsedCards), std::end(kKeptUsedCards), id) ==
                                         std::end(kKeptUsedCards);
                              }),
               used.end());
    MsgManager::Instance().DispatchMsg(EEvent::ActorCardChanged);
}

void CellBattleField::ForceDoAttack(const ActorPtr& actor, const TargetSelect& targetSelect) {
    PrintCard(actor, kForcedAttackCard, targetSelect);
}

// The target's own side turns on it: each mate other than the target prints the forced attack
// aimed at it. The aim is taken once, before the first blow.
void CellBattleField::ForceUnderAttack(const ActorPtr& target) {
    const TargetSelect aim(*this, *target);
    const ActorList mates = GetCurAreaList(target->curTeam);  // attacks may end some of them
    for (const auto& actor : mates)
        if (actor != target) ForceDoAttack(actor, aim);
}

// Repeats the damage, buffs and removals on the first actor behind the target. The action's flags
// are not run for that actor, so the impale does not pass on to a third.
void CellBattleField::ImpaleDefender(const ActorPtr& attackerActor, const ActorPtr& target, AttackActionData& data) {
    const auto behind = GetActorImpale(target, false);
    if (behind.empty() || !behind.front()) return;
    const ActorPtr& next = behind.front();
    next->BeDamage(attackerActor, data);
    for (const auto& buff : data.attackWithBuffs)
        if (buff) next->AddBuff(GenerateAttackBuff(buff, 1));
    for (const auto& removal : data.attackRemoveBuffs) next->RemoveBuffDuration(removal);
}

// ---- floor marks ----

void CellBattleField::AddRandomFloorBuff() {
    // The upper bound is exclusive, so this gives 6, 7 or 8 floors.
    const int32_t n = GetRandom(6, 9);
    ActorList floors;
    // The attacker's floors come first, each side in position id order. The drawn indices point
    // into this list, so a replay with the same seed needs the same order.
    for (EBattleTeamType team : {EBattleTeamType::Attacker, EBattleTeamType::Defender})
        for (const auto& [posId, cell] : grid.PosIds())
            if (GetTeamByPos(posId) == team)
                if (auto floor = GetFloorActor(team, cell)) floors.push_back(floor);
    for (const auto& floor : floors) floor->ClearFlagBuff();
    const int32_t thunderId = MarkId(EBattleActorFlag::Thunder);
    for (int32_t index : GetRandomIndex(static_cast<int32_t>(floors.size()), n))
        floors[static_cast<std::size_t>(index)]->AddBuff(Utils::GetBuff(thunderId, 10, nullptr));
}

std::vector<Coordinate> CellBattleField::DoBurst(bool isSpreadRow, const ActorPtr& /*attackerActor*/,
                                                 const ActorPtr& target, int32_t elementBuffId) {
    // The cross of floors when isSpreadRow is set, otherwise the row; the target's own floor is
    // included in both.
    const ActorList floors = isSpreadRow ? GetFloorCross(target, true) : GetFloorRow(target, true);
    std::vector<Coordinate> cells;
    for (const auto& floor : floors) {
        if (!floor) continue;
        // Old marks go first, so the floor ends up with the new element alone rather than a
        // mixture.
        floor->ClearFlagBuff();
        floor->AddBuff(Utils::GetBuff(elementBuffId, 10, nullptr));
        cells.push_back(floor->Coord);
    }
    BattleFieldInfo burst;
    burst.self = target;
    burst.battleFieldInfoType = EBattleFieldInfoType::ElementBurst;
    events.battleFieldInfoEvent(burst);
    return cells;
}

// ---- balance points ----

void CellBattleField::OnActorBPZero(const ActorPtr& actor) {
    // The weather's god plays the stagger card; a weather without a god has no one to play it.
    if (!eventActorLst.empty()) {
        const ActorPtr& god = eventActorLst.front();
        auto op = std::make_shared<PlayerOperation>(EOperationType::PrintCard, god);
        op->cardIndex = god->GetBPSkill();
        // The god's stagger skill is a card id, not a place in a hand, so the lookup must be told
        // to read cardIndex as an id.
        op->indexIsId = true;
        op->extraParam = std::make_shared<UseCardParam>(0, actor);
        op->SetTargetOverride(TargetSelect(*this, *actor));
        DoPlayerOperation(op, true);
    }
    // Raised with or without a god, and after the god's operation has been handed over.
    events.BattleActorUnderBPAttackEvent(actor);
}

}  // namespace Varnok::Base
