/*
 * Turns the battle's records of played cards, attack results and notices into portraits and text.
 * The history is drawn from the top down: a scenario fills a list of steps, a step fills a list of
 * receivers, and a receiver turns its attack data into one line of text. Portraits of units mostly
 * go through BaseBattleActorItem, and the side of a unit is decided by one shared test for the
 * attacking team. The notice stack is the part that runs over time: it keeps the visible notices
 * oldest first together with their sliding tweens, and both records must be updated together when
 * a notice goes.
 */
#include "client/screens/battle/BattleInfoPanels.h"

#include <array>
#include <cstdlib>

#include "battle/AttackRecords.h"
#include "battle/BaseBuff.h"
#include "battle/BattleActor.h"
#include "battle/Card.h"
#include "battle/CardScenario.h"
#include "battle/TriggerBuff.h"
#include "client/Resources.h"
#include "client/ScreenRegistry.h"
#include "client/Widgets.h"
#include "client/battle/CellBattleFieldClient.h"
#include "client/screens/common/SimpleUnitInfo.h"
#include "client/texts/GameHelperTexts.h"
#include "config/BuffConfig.h"
#include "config/CardConfig.h"
#include "config/CreatureConfig.h"
#include "config/ItemConfig.h"
#include "core/TweenManager.h"
#include "platform/base/Format.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/ItemData.h"
#include "units/Creature.h"

namespace Varnok::Client {

namespace {

// A null actor counts as not attacking, so callers that test nothing else give it the enemy look.
bool IsAttackerSide(const BattleActorPtr& actor) { return actor && actor->curTeam == Base::EBattleTeamType::Attacker; }

std::string CardRowName(const std::shared_ptr<Base::Card>& card) {
    return card && card->cardConfig ? card->cardConfig->Name : std::string();
}

// The action flags by their enumerator names, as the history shows them.
const char* ActionFlagName(Base::EBattleActionFlag flag) {
    // Indexed by the enumerator's value, so names and enumerators must stay in the same order.
    // When the enum grows, the array size and the list must grow together: a slot without a name
    // would hold a null pointer, which the history text cannot append.
    static constexpr std::array<const char*, 41> names{
        "None",          "Kill",          "Beatback",       "Forward",          "Dodge",        "Translate",
        "Spread",        "Transfer",      "SwitchImpalePos", "SwitchPos",       "Command",      "IgnoreShield",
        "Impale",        "Arrow",         "HPDeepen",       "ShieldDeepen",     "RandomMove",   "DrawCard",
        "Disperse",      "Absorb",        "DeleteCard",     "StealCard",        "CardDeckCard", "IgnoreGuard",
        "LoseControl",   "CallReinforce", "RequestReinforce", "ShipDrawCard",   "PlayerWin",    "SwitchRowPos",
        "Dodge2",        "StealHP",       "StealShield",    "CallOneReinforce", "AllSkillCDEnd", "TriggerCharge",
        "ForceAttack",   "IgnoreDodge",   "Drag",           "ForceUnderAttack", "HealFlag"};
    // A negative value turns into a huge index, so the one comparison below covers both ends of
    // the range and gives an empty name.
    const auto i = static_cast<std::size_t>(flag);
    return i < names.size() ? names[i] : "";
}

const char* PrintCardText(int32_t printCardType) {
    // Returns null rather than an empty text for an unknown type, which tells NoticeWords to go on
    // and look at the source buff.
    switch (printCardType) {
        case Base::BattleActorSpecicalCard::strike: return "使用了突袭技能!";
        case Base::BattleActorSpecicalCard::enter: return "使用了蓄力技能!";
        case Base::BattleActorSpecicalCard::kill: return "使用了激励技能!";
        case Base::BattleActorSpecicalCard::death: return "使用亡语技能!";
        case Base::BattleActorSpecicalCard::counterAttack: return "使用了反击技能!";
        default: return nullptr;
    }
}

const char* TriggerText(Base::ETriggerType trigger) {
    using T = Base::ETriggerType;
    // A trigger without words gives an empty text, and with it the whole notice stays empty.
    switch (trigger) {
        case T::Forever: return "战斗开始释放了技能!";
        case T::AllyDeath: return "因友军死亡释放了复仇技能!";
        case T::EnemyStun: return "因敌军晕眩释放了追击技能!";
        case T::SelfActionStart: return "行动开始额外释放了技能!";
        case T::SelfRecovery: return "受到了治疗!释放治疗追击技能！";
        case T::SelfDodge: return "闪避，释放闪避追击技能！";
        case T::SelfHit: return "自身受伤释放了技能!";
        case T::SelfAddBuff: return "自身获得Buff释放了技能!";
        case T::SelfRemoveBuff: return "自身失去Buff释放了技能!";
        case T::EnemyMove: return "因敌人移动释放了技能!";
        case T::SelfBuffLayer: return "自身buff层数变化释放了技能!";
        case T::SelfMove: return "因自身移动释放了技能!";
        default: return "";
    }
}

const char* SpecialBuffText(const Base::BaseBuff& buff) {
    using F = Base::EBattleActorFlag;
    // The ids come from function calls and so cannot be case labels; they are compared one after
    // another.
    if (buff.buffId == Base::Utils::GetSpecicalBuffId(F::Charge)) return "开始蓄力!";
    if (buff.buffId == Base::Utils::GetSpecicalBuffId(F::Taunt)) return "开始嘲讽!";
    if (buff.buffId == Base::Utils::GetSpecicalBuffId(F::Stun)) return "陷入昏迷!";
    return "";
}

// What the notice says after the unit's name; empty for a notice the battle has no words for.
std::string NoticeWords(const Base::BattleFieldInfo& info) {
    using K = Base::EBattleFieldInfoType;
    // Most kinds are settled right here. A PrintCard notice leaves the switch, because its words
    // depend on the card type or on the buff behind it.
    switch (info.battleFieldInfoType) {
        case K::ReinforcementJoin: return "援军报道!";
        case K::ElementBurst: return "被引爆!";
        case K::ExtraDrawCard: return "获得额外的技能!";
        case K::PrintCard: break;
        default: return {};
    }
    // A known card type takes precedence over the source buff, even if both are set.
    if (const char* special = PrintCardText(info.printCardType)) return special;
    // The last line dereferences the buff, so a notice without one has to end here.
    if (!info.sourceBuff) return {};
    // A trigger buff is settled by its trigger alone: if that has no words, the special buffs are
    // not tried.
    if (auto trigger = std::dynamic_pointer_cast<Base::TriggerBuff>(info.sourceBuff)) return TriggerText(trigger->triggerId);
    return SpecialBuffText(*info.sourceBuff);
}

}  // namespace

// ---------------- portrait item ----------------

void BaseBattleActorItem::SetActor(const BattleActorPtr& unit) {
    // Both fields are set to the same unit, so that code reading the list item's data and code
    // reading actor agree.
    actor = unit;
    data = unit;
    Refresh();
}

void BaseBattleActorItem::Refresh() {
    if (portrait) {
        // Without a unit the portrait is hidden and its former picture left alone, so nothing
        // reads the creature of a null actor.
        if (actor) SetUnitPortrait(portrait, actor->creature.get(), true);
        portrait->gameObject()->SetActive(actor != nullptr);
        // The material is set on each refresh, so a change of showGrey shows up after the next
        // Refresh, and switching it off restores the default material.
        portrait->material = showGrey ? ResourceManager::Instance().GetUIGreyMat() : nullptr;
    }
    if (bossFlag) bossFlag->SetActive(actor && actor->IsBoss());
    // Index 0 is the attacking side; index 1 stands for the other side and also for no unit.
    if (bgSelect) bgSelect->SetSelectIdx(IsAttackerSide(actor) ? 0 : 1);
}

// ---------------- card banner ----------------

void ActionInfo::Init(const CardScenarioPtr& scenario) {
    // A null scenario is allowed: the unit is then null, both portraits hide and the text is
    // emptied.
    const BattleActorPtr unit = scenario ? scenario->actor : nullptr;
    const bool mine = IsAttackerSide(unit);
    if (self) self->gameObject()->SetActive(unit && mine);
    if (enemy) enemy->gameObject()->SetActive(unit && !mine);
    // Only the portrait of the unit's side is given the unit; the hidden one keeps what it had.
    if (BaseBattleActorItem* shown = mine ? self : enemy) shown->SetActor(unit);
    if (text) text->SetText(scenario ? GameHelper::GetScenarioPrefix(*scenario) + CardRowName(scenario->card) : std::string());
}

void ActionInfo::PlayAppear() { Engine::Tween::RestartById(gameObject(), "Appear"); }

void ActionInfo::PlayDisappear() { Engine::Tween::RestartById(gameObject(), "Disppear"); }

void ActionQueueItem::DrawToDo(const std::shared_ptr<ActionQueueData>& datum) {
    // An entry without data empties its two texts and takes the second background, while portrait
    // and card icon keep their last picture.
    const BattleActorPtr unit = datum ? datum->renderActor : nullptr;
    if (portrait && unit) SetUnitPortrait(portrait, unit->creature.get(), false);
    if (nameText) nameText->SetText(unit ? unit->Name : std::string());
    if (cardName) cardName->SetText(datum ? CardRowName(datum->card) : std::string());
    if (cardImg && datum && datum->card && datum->card->cardConfig)
        cardImg->SetSprite(ResourceManager::Instance().GetSkillSprite(datum->card->cardConfig->icon));
    if (bgSelect) bgSelect->SetSelectIdx(IsAttackerSide(unit) ? 0 : 1);
}

// ---------------- notices ----------------

std::string BattleFieldInfoItem::GetNoticeText(const Base::BattleFieldInfo& info) {
    const std::string words = NoticeWords(info);
    // Tested before the name is added, so a notice without words stays empty instead of showing a
    // bare name. With words, a unit named "A" that joins as reinforcement reads "A援军报道!".
    if (words.empty()) return {};
    return (info.self ? info.self->Name : std::string()) + words;
}

void BattleFieldInfoItem::DrawToDo(const Base::BattleFieldInfo& info) {
    // A notice without a unit falls to the enemy portrait, which then hides its picture for lack
    // of an actor.
    const bool mine = IsAttackerSide(info.self);
    if (self) {
        self->gameObject()->SetActive(mine);
        self->SetActor(info.self);
    }
    if (enemy) {
        enemy->gameObject()->SetActive(!mine);
        enemy->SetActor(info.self);
    }
    if (text) text->SetText(GetNoticeText(info));
}

void BattleFieldInfoItem::PlayAnim(float /*duration*/) {
    Engine::GameObject* root = gameObject()->Find("Root");
    // Playing the animation on the "Root" child leaves the item's own position to the stack, which
    // slides the item between its slots. The duration passed in has no effect.
    Engine::Tween::RestartById(root ? root : gameObject(), "Move");
}

namespace {

// Every "Fade" animation under the item's "Root" lasts the notice's time.
void SetFadeTime(Engine::GameObject* item, float seconds) {
    Engine::GameObject* root = item->Find("Root");
    std::vector<Engine::Tween*> tweens;
    (root ? root : item)->GetComponentsInChildren<Engine::Tween>(tweens, true);
    for (Engine::Tween* t : tweens)
        if (t->id == "Fade") t->duration = seconds;
}

}  // namespace

void BattleFieldInfoTeamRoot::Awake() {
    // Starts with an empty stack and gives the template its fade time; the copies get theirs again
    // in AddBattleFieldInfo.
    battleFieldInfos.clear();
    item2tweenDic.clear();
    if (infoItem) SetFadeTime(infoItem, disappearTime);
}

// Without a template the height is 0 and every slot falls on the same point.
float BattleFieldInfoTeamRoot::ItemHeight() const { return infoItem ? infoItem->rect.sizeDelta.y : 0.0f; }

Engine::Vec3 BattleFieldInfoTeamRoot::CalcItemPos(int32_t index, int32_t count) const {
    // Centres the stack on 0 with the oldest notice on top. With a height of 40, three notices
    // stand at 40, 0 and -40, and two at 20 and -20.
    return {0, (static_cast<float>(count - 1) * 0.5f - static_cast<float>(index)) * ItemHeight(), 0};
}

BattleFieldInfoItem* BattleFieldInfoTeamRoot::AddBattleFieldInfo(const Base::BattleFieldInfo& info) {
    // Returns null when there is no template or when the copy lacks the item component; in both
    // cases nothing is added to the stack.
    if (!infoItem) return nullptr;
    Engine::GameObject* parent = showRoot ? showRoot : gameObject();
    Engine::GameObject* obj = PoolManager::Instance().GetUIPoolObject(this, infoItem);
    // The parent is set before the position further down, because that position is local to the
    // parent.
    obj->SetParent(parent);
    SetFadeTime(obj, disappearTime);  // a copy is built from the template again
    obj->SetActive(true);
    auto* item = obj->GetComponent<BattleFieldInfoItem>();
    if (!item) {
        // The copy is destroyed here because it is not in the list yet, so neither Remove nor
        // OnDestroy would ever reach it.
        Engine::Engine::Get().Destroy(obj);
        return nullptr;
    }
    item->DrawToDo(info);
    item->PlayAnim(0);
    // Each notice carries its own timer and removes itself. The callback holds raw pointers to
    // this and to the item, so the timer must not outlive either.
    ATween::Create(obj)->AWait(lifeTime).AFunc([this, item] { Remove(item); }).Play();

    // Added before the slots are worked out, since the count has to include the new notice.
    battleFieldInfos.push_back(item);
    const auto count = static_cast<int32_t>(battleFieldInfos.size());
    // The new notice goes straight to the lowest slot and does not slide. With a height of 40 a
    // second notice appears at -20, while the first slides from 0 up to 20.
    obj->localPosition = CalcItemPos(count - 1, count);
    for (int32_t i = 0; i < count; ++i) {
        BattleFieldInfoItem* shown = battleFieldInfos[static_cast<std::size_t>(i)];
        Engine::GameObject* o = shown->gameObject();
        const Engine::Vec3 slot = CalcItemPos(i, count);
        // Also true for the notice just placed, so it gets no move of its own.
        if (o->localPosition == slot) continue;
        // A notice may still be sliding to its former slot, and two moves at once would fight over
        // its position. Just the old move is cleaned; the life timer on the same object keeps
        // running.
        if (auto it = item2tweenDic.find(shown); it != item2tweenDic.end() && it->second) it->second->Clean();
        auto move = ATween::Create(o);
        // Starts from where the notice is now, so an interrupted slide goes on without a jump. The
        // second argument is the way still to go, not the target.
        move->MoveLocal(o->localPosition, slot - o->localPosition, moveTime).Play();
        item2tweenDic[shown] = move;
    }
    return item;
}

void BattleFieldInfoTeamRoot::Remove(BattleFieldInfoItem* item) {
    // Both records are cleared while the item still exists, so that a later AddBattleFieldInfo
    // cannot meet a dead pointer. The remaining notices keep their places until the next one
    // arrives and the slots are worked out again.
    std::erase(battleFieldInfos, item);
    item2tweenDic.erase(item);
    Engine::GameObject* obj = item->gameObject();
    // Takes away a slide that may still be running on the object before the object goes.
    Base::TweenManager::Instance().RemoveTween(obj);
    Engine::Engine::Get().Destroy(obj);
}

void BattleFieldInfoTeamRoot::OnDestroy() {
    // The life timers call Remove on this object, so they have to go before it does. The notice
    // objects themselves are not destroyed here.
    for (BattleFieldInfoItem* item : battleFieldInfos) Base::TweenManager::Instance().RemoveTween(item->gameObject());
    battleFieldInfos.clear();
    item2tweenDic.clear();
}

// ---------------- history ----------------

void BattleScenarioItem::DrawToDo(const CardScenarioPtr& scenario) {
    // A null scenario clears the portrait instead of keeping the former unit.
    if (actorItem) actorItem->SetActor(scenario ? scenario->actor : nullptr);
}

// The amount is damage, so its sign is turned round for display: 30 reads "-30", and a healing of
// -30 reads "+30".
std::string ReceiverDataItem::GetDamageStr(int32_t amount) {
    if (amount > 0) return "-" + Common::ToText(amount);
    if (amount == 0) return "无";
    // Widened to 64 bits before negating, because the smallest 32-bit value has no positive
    // counterpart in 32 bits.
    return "+" + Common::ToText(-static_cast<int64_t>(amount));
}

std::string ReceiverDataItem::GetDetailText(const Base::AttackActionData& data) {
    // Parts are joined without separators and values of 0 are left out, so an attack that changed
    // nothing gives an empty text. An HP damage of 30 with a BP damage of -2 reads "hp:-30bp:+2".
    std::string out;
    if (data.HPDamage != 0) out += "hp:" + GetDamageStr(data.HPDamage);
    if (data.BPDamage != 0) out += "bp:" + GetDamageStr(data.BPDamage);
    if (const int32_t mp = data.MPChange(); mp != 0) out += "行动力" + GameHelper::GetChangeStr(mp);
    for (const auto& buff : data.attackWithBuffs) {
        if (!buff) continue;
        // A buff without its config row still appears with its duration, just without a name:
        // "+x2" for a duration of 2.
        const std::string name = buff->buffConfig ? buff->buffConfig->GetBuffName() : std::string();
        out += Common::StrFormat("+{0}x{1}", name, buff->duration);
    }
    for (const auto& removed : data.attackRemoveBuffs)
        out += Common::StrFormat("-{0}x{1}", removed.GetBuffName(), removed.duration);
    for (const auto flag : data.attackWithFlags) out += std::string("[") + ActionFlagName(flag) + "]";
    if (const int32_t element = data.ElementChange(); element != 0) out += Common::StrFormat("光暗{0}", element);
    return out;
}

void ReceiverDataItem::InitAttacker(const BattleActorPtr& attacker) {
    // Set apart from DrawToDo because the attacker belongs to the step and is the same for each
    // receiver in its list.
    if (attackerItem) attackerItem->SetActor(attacker);
}

void ReceiverDataItem::DrawToDo(const ReceiverDataPtr& receiver) {
    if (!receiver) return;
    if (defenderItem) defenderItem->SetActor(receiver->receiver);
    if (detailText) {
        // Only the first record of the list is shown; an empty list or a null record clears the
        // text.
        const auto& first = receiver->datas.empty() ? nullptr : receiver->datas.front();
        detailText->SetText(first ? GetDetailText(*first) : std::string());
    }
    if (selfText) {
        // Covers what the attack did to the attacker itself. An empty record is left out, or the
        // prefix would stand there alone.
        const auto& back = receiver->affectSourceDataLst.empty() ? nullptr : receiver->affectSourceDataLst.front();
        selfText->SetText(back && !back->IsEmpty() ? "对自己" + GetDetailText(*back) : std::string());
    }
}

void BattleActorScenarioItem::DrawToDo(const ActorScenarioPtr& step) {
    // Created at the first draw and reused afterwards, so drawing another step refills the same
    // list.
    if (!list && lstRoot) list = UIList<ReceiverDataPtr, ReceiverDataItem>::Create(lstRoot, false);
    if (!list) return;
    const auto& info = step ? step->attackInfo : nullptr;
    // Copied into the callback, which hands it to the items of the list.
    const BattleActorPtr attacker = info ? info->attacker : nullptr;
    list->Init(info ? info->receiverDatas : std::vector<ReceiverDataPtr>{},
               [attacker](ReceiverDataItem* item) { item->InitAttacker(attacker); });
}

void BattleScenarioDetailItem::Init(const CardScenarioPtr& scenario) {
    if (portrait) portrait->SetActor(scenario ? scenario->actor : nullptr);
    if (cardName)
        cardName->SetText(scenario ? GameHelper::GetScenarioPrefix(*scenario) + CardRowName(scenario->card) : std::string());
    // The same lazy creation as for the receivers, one level higher: each performed step becomes
    // an item that builds its own list.
    if (!list && lstRoot) list = UIList<ActorScenarioPtr, BattleActorScenarioItem>::Create(lstRoot, false);
    // A null scenario empties the list, so no steps of the former card remain.
    if (list) list->Init(scenario ? scenario->performedActorScenarios : std::vector<ActorScenarioPtr>{});
}

// ---------------- small boxes ----------------

void SimpleActorAttrInfo::Init(const BattleActorPtr& actor) {
    if (!text) return;
    if (!actor) {
        // The box is cleared rather than left with the last unit's values.
        text->SetText({});
        return;
    }
    // The name from the creature's row is preferred; the actor's own name stands in when there is
    // no creature or no row.
    const auto* row = actor->creature ? actor->creature->GetCreatureConfig() : nullptr;
    // The reductions are fractions and are shown as percentages with two decimals: 0.25 reads
    // "25.00%".
    text->SetText((row ? row->Name : actor->Name) + "\n" + "物理抗性 " +
                  Common::StrFormat("{0:F2}", actor->DefenseReduce() * 100.0f) + "%\n" + "魔法抗性 " +
                  Common::StrFormat("{0:F2}", actor->MagicDefenseReduce() * 100.0f) + "%");
}

void CardResItem::DrawToDo(const std::shared_ptr<Base::ItemData>& item) {
    if (!item) return;
    const auto* row = Config::ItemConfigManager::GetConfig(item->ID());
    // An item without a config row keeps the icon already shown, while its count is still written
    // below.
    if (iconImg && row) iconImg->SetSprite(ResourceManager::Instance().GetItemSprite(row->Icon));
    if (countText) countText->SetText(Common::ToText(item->count));
}

// As the names are plain strings, a renamed member or class has to be matched here by hand.
VARNOK_CLASSES(BattleInfoPanels) {
    using Engine::Registry;
    // showGrey is a layout field too, so a layout can show its portraits in grey without any code.
    Registry::Register<BaseBattleActorItem>("BaseBattleActorItem", "BaseUIItem")
        .Field("bgSelect", &BaseBattleActorItem::bgSelect)
        .Field("portrait", &BaseBattleActorItem::portrait).Required()
        .Field("bossFlag", &BaseBattleActorItem::bossFlag)
        .Field("showGrey", &BaseBattleActorItem::showGrey);
    Registry::Register<ActionInfo>("ActionInfo")
        .Field("self", &ActionInfo::self).Required()
        .Field("enemy", &ActionInfo::enemy).Required()
        .Field("text", &ActionInfo::text).Required();
    Registry::Register<ActionQueueItem>("ActionQueueItem", "BaseUIItem")
        .Field("bgSelect", &ActionQueueItem::bgSelect)
        .Field("portrait", &ActionQueueItem::portrait).Required()
        .Field("cardImg", &ActionQueueItem::cardImg)
        .Field("nameText", &ActionQueueItem::nameText).Required()
        .Field("cardName", &ActionQueueItem::cardName).Required();
    Registry::Register<BattleFieldInfoItem>("BattleFieldInfoItem")
        .Field("self", &BattleFieldInfoItem::self).Required()
        .Field("enemy", &BattleFieldInfoItem::enemy).Required()
        .Field("text", &BattleFieldInfoItem::text).Required();
    // showRoot may be left out, since notices are then placed under the component's own object.
    // The times of the stack are not registered here and so keep the values the class gives them.
    Registry::Register<BattleFieldInfoTeamRoot>("BattleFieldInfoTeamRoot")
        .Field("infoItem", &BattleFieldInfoTeamRoot::infoItem).Required()
        .Field("showRoot", &BattleFieldInfoTeamRoot::showRoot);
    Registry::Register<BattleScenarioItem>("BattleScenarioItem", "BaseUIItem")
        .Field("actorItem", &BattleScenarioItem::actorItem).Required();
    Registry::Register<ReceiverDataItem>("ReceiverDataItem", "BaseUIItem")
        .Field("attackerItem", &ReceiverDataItem::attackerItem).Required()
        .Field("defenderItem", &ReceiverDataItem::defenderItem).Required()
        .Field("detailText", &ReceiverDataItem::detailText).Required()
        .Field("selfText", &ReceiverDataItem::selfText).Required();
    Registry::Register<BattleActorScenarioItem>("BattleActorScenarioItem", "BaseUIItem")
        .Field("lstRoot", &BattleActorScenarioItem::lstRoot).Required();
    Registry::Register<BattleScenarioDetailItem>("BattleScenarioDetailItem")
        .Field("portrait", &BattleScenarioDetailItem::portrait).Required()
        .Field("cardName", &BattleScenarioDetailItem::cardName).Required()
        .Field("lstRoot", &BattleScenarioDetailItem::lstRoot).Required();
    Registry::Register<SimpleActorAttrInfo>("SimpleActorAttrInfo").Field("text", &SimpleActorAttrInfo::text).Required();
    Registry::Register<CardResItem>("CardResItem", "BaseUIItem")
        .Field("iconImg", &CardResItem::iconImg).Required()
        .Field("countText", &CardResItem::countText).Required();
}

}  // namespace Varnok::Client
