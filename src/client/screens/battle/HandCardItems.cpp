/*
 * Draws the battle screen's rows and choice lists: hand cards, unit rows, a multi-pick card box,
 * switch candidates and draggable unit cells. A unit row asks the battle field for its hand only
 * while its unit is the panel's selected one, and fills a list of card items, each of which finds
 * its owner again to work out cost and effect. Clicks change no battle state here; they go to the
 * panel or to a callback given by the opener. The multi-pick box keeps its state in the shared
 * choice data and redraws after every toggle. The registration block at the end ties the member
 * names and click handlers to strings.
 */
#include "client/screens/battle/HandCardItems.h"

#include <algorithm>

#include "battle/BattleActor.h"
#include "battle/BattleFieldManager.h"
#include "battle/BattleHero.h"
#include "battle/Card.h"
#include "battle/CellBattleField.h"
#include "battle/UnitFormulas.h"
#include "client/GameHelper.h"
#include "client/Resources.h"
#include "client/ScreenRegistry.h"
#include "client/screens/battle/BattleHud.h"
#include "client/screens/battle/CellBattleUIPanel.h"
#include "client/screens/common/SimpleUnitInfo.h"
#include "client/texts/GameHelperTexts.h"
#include "config/CardConfig.h"
#include "config/ConfigManager.h"
#include "config/ItemConfig.h"
#include "core/MsgManager.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "units/Adventurer.h"
#include "units/SerializableRoleData.h"

namespace Varnok::Client {

namespace {

// Layout fields may be unset, so the drawing code passes them through here instead of testing each
// one.
void SetShown(Engine::GameObject* obj, bool on) {
    if (obj) obj->SetActive(on);
}

// The "Text" child of a root.
void SetRootText(Engine::GameObject* root, const std::string& text) {
    // Does nothing when the root, its child or the label is missing, so an optional root needs no
    // check by the caller.
    if (!root) return;
    if (auto* child = root->Find("Text"))
        if (auto* label = child->GetComponent<Engine::Text>()) label->SetText(text);
}

// The panel's own field wins over the manager's current one, so a row draws the battle its screen
// shows. The result can still be null, and callers test for that.
std::shared_ptr<Base::CellBattleField> CurrentField(CellBattleUIPanel* panel) {
    if (panel && panel->renderBattleField) return panel->renderBattleField;
    return Base::BattleFieldManager::Instance().GetBattleField();
}

}  // namespace

// ---------------- card item ----------------

std::string CardItem::ElementTag(bool light, bool dark) {
    // Both flags must be tested first, or a card that depends on both elements would be tagged
    // with only one of them.
    if (light && dark) return "光暗";
    if (light) return "光";
    if (dark) return "暗";
    return {};
}

// Finds the unit a card belongs to, trying the cheapest source first: the card's own link, then
// the field's units, the two heroes' ships and the event actors. Null means no owner was found,
// and the drawing code then shows a cost of 0 and no description.
BattleActorPtr CardItem::FindOwner(const Base::Card& card, Base::CellBattleField* field) {
    // A card without a guid is tied to its unit only by a weak link, so this gives null once that
    // unit is gone.
    if (card.bindingActorGuid.empty()) return card.externalActor.lock();
    if (!field) return nullptr;
    // Dead units are included, so a card still on show keeps its owner after the unit falls.
    if (auto actor = field->GetActorIncludeDeath(card.bindingActorGuid)) return actor;
    // Ships are held by the heroes and are looked up there when the field's own search did not
    // return them.
    for (const auto& hero : {field->attacker, field->defender})
        if (hero && hero->shipActor && hero->shipActor->guid == card.bindingActorGuid) return hero->shipActor;
    for (const auto& actor : field->EventActorLst())
        if (actor && actor->guid == card.bindingActorGuid) return actor;
    return nullptr;
}

void CardItem::Awake() {
    // Every card's default marker follows the unit's default card, whoever changed it.
    Base::MsgManager::Instance().AddListener(
        this, Base::EEvent::Client_ActorDefaultUseChange, [this](const Base::MsgParam&) { RefreshSelected(); }, -1, false);
}

// The listener captures this item, so it must be dropped before the item goes; otherwise the next
// default card change would call into a destroyed object.
void CardItem::OnDestroy() {
    Base::MsgManager::Instance().RemoveListener(this, Base::EEvent::Client_ActorDefaultUseChange);
}

// The order matters: the owner is set before RefreshSelected and RefreshSimpleInfo run, because
// both read it, along with the card stored at the top.
void CardItem::DrawToDo(const CardPtr& card) {
    _card = card;
    // A null card and a card without a config row are treated alike: the item is hidden and
    // nothing else is drawn.
    const Config::CardConfig* row = card ? card->cardConfig : nullptr;
    if (!row) {
        gameObject()->SetActive(false);
        return;
    }
    _canSelectTarget = row->CanSelectTarget();
    // The temporary shared pointer lives until the end of this statement, so the raw field pointer
    // stays valid throughout the search.
    _owner = FindOwner(*card, CurrentField(_panel).get());

    if (icon) icon->SetSprite(ResourceManager::Instance().GetSkillSprite(row->icon));
    if (nameText) {
        nameText->SetText(card->GetName());
        nameText->color = row->IsAttackAction() ? skillAttack : skillFriendly;
    }
    if (costText) {
        if (_owner) {
            const int32_t cost = _owner->GetCardMPCost(*row);
            costText->SetText(Common::ToText(cost));
            // Having exactly the cost is enough: with a cost of 3, an Mp of 3 draws white and an
            // Mp of 2 draws in the shortage colour.
            costText->color = _owner->Mp >= cost ? Engine::Color{1, 1, 1, 1} : costShort;
        } else {
            costText->SetText("0");
            costText->color = {1, 1, 1, 1};
        }
    }
    RefreshSelected();
    RefreshSimpleInfo();
    SetRootText(lightRoot, Common::ToText(row->needLp));
    SetShown(lightRoot, false);
    SetShown(darkRoot, false);
    const auto [light, dark] = Base::Utils::GetCardDepends(*row);
    SetShown(elementRoot, light || dark);
    SetRootText(elementRoot, ElementTag(light, dark));
    if (needItemIcon) {
        const auto* item = row->needItemId != 0 ? Config::ItemConfigManager::GetConfig(row->needItemId) : nullptr;
        if (item) needItemIcon->SetSprite(ResourceManager::Instance().GetItemSprite(item->Icon));
        // An item id of 0 means the card needs no item, so the icon is hidden.
        needItemIcon->gameObject()->SetActive(row->needItemId != 0);
    }
}

// The marker needs two matches: this item's index is the owner's default card, and the owner is
// the panel's selected unit. It is run on each draw and on every default card change, since a new
// default must also clear the marker on the old card.
void CardItem::RefreshSelected() {
    if (!defaultMarker) return;
    const bool shown = _panel && _owner && _owner->selectedCardIndex == Index && _owner == _panel->selectedBattleActor;
    defaultMarker->SetActive(shown);
}

void CardItem::RefreshSimpleInfo() {
    const Config::CardConfig* row = _card ? _card->cardConfig : nullptr;
    if (!row) return;
    // Description and numbers depend on the owner's state, so without an owner the text is blank
    // and the zeroed info hides both number roots.
    const std::string desc = _owner ? GameHelper::GetCardConfigDesc(*row, _owner, nullptr) : std::string();
    if (descText) descText->SetText(desc);
    SetRootText(tooltip, desc);
    const Base::CardEffectSimpleInfo info =
        _owner ? GameHelper::GetCardEffectSimpleInfo(*row, _owner, nullptr) : Base::CardEffectSimpleInfo{};
    // Negative damage is healing and is shown with a plus sign: -5 becomes "+5", while 12 stays
    // "12". Zero hides the root altogether.
    SetRootText(attackRoot, info.damage < 0 ? Common::StrFormat("+{0}", -info.damage) : Common::ToText(info.damage));
    SetShown(attackRoot, info.damage != 0);
    SetRootText(bpRoot, Common::ToText(info.bpDamage));
    SetShown(bpRoot, info.bpDamage != 0);
}

// ---------------- a unit's row ----------------

std::shared_ptr<Base::CellBattleField> ActorRoot::Field() const { return CurrentField(panel); }

// Creates the list only once, so it can be called again; DrawToDo does so when a row is drawn
// before its list exists.
void ActorRoot::Awake() {
    if (lstRoot && !cardUILst) cardUILst = UIList<CardPtr, CardItem>::Create(lstRoot, false);
}

// Redraws the whole row for a unit, which may be null. The row of an unselected unit gets an empty
// card list, which clears the cards it showed while selected.
void ActorRoot::DrawToDo(const BattleActorPtr& unit) {
    actor = unit;
    if (!cardUILst) Awake();
    if (portrait && unit) SetUnitPortrait(portrait, unit->creature.get(), true);
    std::vector<CardPtr> cards;
    const bool selected = panel && unit && unit == panel->selectedBattleActor;
    if (selected) {
        const auto field = Field();
        // The hand is taken from the attacker's side only, so a selected unit of another side
        // depends on what the attacker holds for it.
        if (field && field->attacker) cards = field->attacker->GetActorHandCards(unit);
    }
    gameObject()->localScale = selected ? Engine::Vec3{1, 1, 1} : unselectedScale;
    // The card callbacks capture the panel pointer rather than the row. Each item needs it too,
    // for its field lookup and its default marker.
    CellBattleUIPanel* screen = panel;
    if (cardUILst)
        cardUILst->Init(
            cards, [screen](CardItem* item) { item->_panel = screen; },
            [screen](const CardPtr& card, CardItem* item) {
                if (screen) screen->HandleOnCardClick(card, item);
            });
    SetShown(ActionValueRoot, true);
    if (countDisplay) countDisplay->SetCurCount(unit ? unit->Mp : 0);
    if (skillBtnText) skillBtnText->SetText(unit ? Common::ToText(unit->Mp) : std::string());
    // The ship alone can exchange cards, which is why ClickChangeCard passes no unit to the panel.
    SetShown(changeCardBtn, unit && unit->IsShip());
}

void ActorRoot::Refresh() { DrawToDo(actor); }

// A null material removes the grey one and returns the portrait to its normal look.
void ActorRoot::SetGrey(bool isGrey) {
    if (portrait) portrait->material = isGrey ? ResourceManager::Instance().GetUIGreyMat() : nullptr;
}

// The index counts shown items, so it is valid only for the list as last drawn. An index outside
// it gives null, as does a row with no list yet.
CardItem* ActorRoot::GetCardItem(int32_t index) const {
    if (!cardUILst || index < 0) return nullptr;
    auto items = cardUILst->GetShowItems();
    return static_cast<std::size_t>(index) < items.size() ? items[static_cast<std::size_t>(index)] : nullptr;
}

// Focuses the row's unit, the same act as a click on the portrait.
void ActorRoot::OnClickShuffle() {
    if (panel) panel->FocusActor(actor);
}

void ActorRoot::ClickPortrait() {
    if (panel) panel->FocusActor(actor);
}

void ActorRoot::ClickActorInfo() {
    // The cast gives null when the unit's creature is not an Adventurer, and the panel is then
    // called with null.
    if (panel && actor) panel->ClickSelectedDetail(std::dynamic_pointer_cast<Base::Adventurer>(actor->creature));
}

void ActorRoot::ClickChangeCard() {
    if (panel) panel->ShowShipChangeCardRoot();
}

// ---------------- card choices ----------------

void CardSelectItem::DrawToDo(const CardSelectDataPtr& datum) {
    if (!datum) return;
    const Config::CardConfig* row = Config::GetConfig<Config::CardConfig>(datum->id);
    if (cardItem) {
        // A card is built from the config just for display. With an actor, its guid lets FindOwner
        // search the field; with an empty guid, FindOwner falls back to externalActor, set on the
        // next line. With no actor at all the card has no owner and draws a cost of 0.
        card_ = row ? std::make_shared<Base::Card>(*row, datum->actor ? datum->actor->guid : std::string()) : nullptr;
        if (card_ && datum->actor) card_->externalActor = datum->actor;
        cardItem->gameObject()->SetActive(card_ != nullptr);
        if (card_) cardItem->DrawToDo(card_);
    }
    SetShown(selectedObj, datum->isSelected);
    if (text) text->SetText({});
    // This cost is the config's rare value, not the Mp cost that the card item itself shows. An
    // unknown id reads "Cost:0".
    if (costText) costText->SetText("Cost:" + Common::ToText(row ? row->rare : 0));
}

// Opens the box for picking exactly count entries. The entries are shared with the caller, so
// picks are written into the caller's data, and entries already marked as selected count from the
// start.
void MultiSelectRoot::Init(const std::vector<CardSelectDataPtr>& datas, int32_t count, ConfirmAction confirm) {
    selectLst = datas;
    multiCount = count;
    confirmAction = std::move(confirm);
    SetShown(selectRoot, true);
    gameObject()->SetActive(true);
    if (titleText) titleText->SetText(Common::StrFormat("选择消耗的{0}张卡", count));
    Redraw();
}

// Reopens the box with its present list and picks, and sets what runs on closing. Init leaves that
// close callback as it is.
void MultiSelectRoot::Show(std::function<void()> onClose) {
    closeEvent = std::move(onClose);
    gameObject()->SetActive(true);
    SetShown(selectRoot, true);
}

std::vector<CardSelectDataPtr> MultiSelectRoot::GetPicked() const {
    std::vector<CardSelectDataPtr> picked;
    for (const auto& datum : selectLst)
        if (datum && datum->isSelected) picked.push_back(datum);
    return picked;
}

void MultiSelectRoot::ClickItem(const CardSelectDataPtr& datum) {
    if (!datum) return;
    // The limit blocks only new picks. With a count of 2 and two picked, a click on a third does
    // nothing until one of the two is released, and releasing is always possible.
    if (!datum->isSelected && static_cast<int32_t>(GetPicked().size()) >= multiCount) return;
    datum->isSelected = !datum->isSelected;
    Redraw();
}

void MultiSelectRoot::Redraw() {
    if (!list && lstRoot) list = UIList<CardSelectDataPtr, CardSelectItem>::Create(lstRoot, false);
    if (list) list->Init(selectLst, nullptr, [this](const CardSelectDataPtr& datum, CardSelectItem*) { ClickItem(datum); });
    // Confirm appears only at the exact count: for 2, it is hidden at one pick and shown at two.
    SetShown(confirmBtn, static_cast<int32_t>(GetPicked().size()) == multiCount);
}

void MultiSelectRoot::ClickConfirm() {
    // A confirm that slipped past the hidden button (a key, a second click) gives nothing.
    if (static_cast<int32_t>(GetPicked().size()) != multiCount) return;
    // The callback is copied first, so it stays alive while it runs even if it replaces or clears
    // confirmAction.
    auto action = confirmAction;
    const auto picked = GetPicked();
    if (action) action(picked);
    Close();
}

void MultiSelectRoot::ClickCancel() {
    auto action = confirmAction;
    // Cancelling also calls the action, with an empty list. For a count above zero a confirm can
    // never give an empty list, so the receiver can tell the two apart by size.
    if (action) action({});
    Close();
}

void MultiSelectRoot::Close() {
    // Dropping the action first means a late confirm or cancel calls nothing. The close callback
    // is kept, so it runs at each later close until Show replaces it.
    confirmAction = nullptr;
    if (auto onClose = closeEvent) onClose();
    SetShown(selectRoot, false);
    gameObject()->SetActive(false);
}

// ---------------- switch list row ----------------

void SwitchActorItem::DrawToDo(const std::shared_ptr<Base::Adventurer>& member) {
    if (!member) return;
    const int32_t maxHp = member->GetFixedMaxHP();
    const int32_t maxBp = member->GetFixedMaxBP();
    // Start from a full BP and the unit's own armour, the values for a member with no kept battle
    // data or when there is no battle.
    int32_t bp = maxBp;
    int32_t shield = member->FixedArmor();
    const auto field = Base::BattleFieldManager::Instance().GetBattleField();
    if (field) {
        const auto& kept = field->Creature2BattleTempData();
        // Battle data kept under the member's guid overrides both defaults. With a maximum of 10
        // and a kept bp of 4 the row reads "BP:4/10"; without an entry it reads "BP:10/10".
        if (auto it = kept.find(member->guid); it != kept.end()) {
            bp = it->second.bp;
            shield = it->second.UIDisplayShield;
        }
    }
    if (nameText) nameText->SetText(member->Name);
    if (hpText) hpText->SetText(Common::StrFormat("HP:{0}/{1}", Base::Formulas::GetCurHP(maxHp, member->HPRate), maxHp));
    if (bpText) bpText->SetText(Common::StrFormat("BP:{0}/{1}", bp, maxBp));
    if (shieldText) shieldText->SetText(Common::StrFormat("护盾x{0}", shield));
    if (costText) costText->SetText(Common::StrFormat("Cost:{0}", Base::UnitFormulas::CalcActorMPCost(*member)));
    if (staminaText)
        staminaText->SetText(
            Common::StrFormat("体力:{0}/{1}", member->curStamina, Base::Utils::GetMaxStamina(member->soldierBreakCount)));
    if (portrait) SetUnitPortrait(portrait, member.get(), false);
}

// ---------------- actor buttons ----------------

void DragActorBtnItem::DrawToDo(const std::shared_ptr<BattleCellData>& cell) {
    const BattleActorPtr unit = cell ? cell->actor : nullptr;
    if (!drag) drag = gameObject()->GetOrAddComponent<UIDrag>();
    // The handlers read the item's data when the event comes, not the unit seen at drawing, so
    // they follow a later change of cell. They are assigned, not added, so redrawing does not
    // stack them.
    drag->PointerDownEvent = [this](UIDrag*, Engine::PointerEventData& e) {
        const BattleActorPtr held = data ? data->actor : nullptr;
        if (held && onPointerDown) onPointerDown(e, held);
    };
    drag->PointerUpEvent = [this](UIDrag*, Engine::PointerEventData& e) {
        if (data && data->actor && onPointerUp) onPointerUp(e);
    };
    if (portrait) {
        if (unit) SetUnitPortrait(portrait, unit->creature.get(), true);
        portrait->gameObject()->SetActive(unit != nullptr);
        // Clears any material left on the portrait by an earlier use, such as a grey one.
        portrait->material = nullptr;
    }
    // An empty cell, or a unit without a creature, counts as a plain actor, so neither flag is
    // shown.
    const auto type = unit && unit->creature ? unit->creature->actorType : Base::EActorType::Actor;
    SetShown(prisonerObj, unit && type == Base::EActorType::Prisoner);
    SetShown(bossFlag, unit && type == Base::EActorType::Boss);
}

// Each string is the name under which a class, field or handler is registered, separate from the
// C++ name beside it. When a member is renamed, the string must stay the same for whatever looks
// it up by name.
VARNOK_CLASSES(HandCardItems) {
    using Engine::Registry;
    Registry::Register<CardItem>("CardItem", "BaseUIItem")
        .Field("icon", &CardItem::icon).Required()
        .Field("nameText", &CardItem::nameText).Required()
        .Field("costText", &CardItem::costText).Required()
        .Field("descText", &CardItem::descText)
        .Field("needItemIcon", &CardItem::needItemIcon)
        .Field("defaultMarker", &CardItem::defaultMarker).Required()
        .Field("lightRoot", &CardItem::lightRoot)
        .Field("darkRoot", &CardItem::darkRoot)
        .Field("attackRoot", &CardItem::attackRoot).Required()
        .Field("bpRoot", &CardItem::bpRoot).Required()
        .Field("elementRoot", &CardItem::elementRoot).Required()
        .Field("tooltip", &CardItem::tooltip)
        .Field("buffLstRoot", &CardItem::buffLstRoot);
    Registry::Register<ActorRoot>("ActorRoot", "BaseUIItem")
        .Field("portrait", &ActorRoot::portrait).Required()
        .Field("lstRoot", &ActorRoot::lstRoot).Required()
        .Field("skillBtnText", &ActorRoot::skillBtnText)
        .Field("ActionValueRoot", &ActorRoot::ActionValueRoot).Required()
        .Field("countDisplay", &ActorRoot::countDisplay).Required()
        .Field("changeCardBtn", &ActorRoot::changeCardBtn)
        .Bind("OnClickShuffle", &ActorRoot::OnClickShuffle)
        .Bind("ClickPortrait", &ActorRoot::ClickPortrait)
        .Bind("ClickActorInfo", &ActorRoot::ClickActorInfo)
        .Bind("ClickChangeCard", &ActorRoot::ClickChangeCard);
    Registry::Register<CardSelectItem>("CardSelectItem", "BaseUIItem")
        .Field("text", &CardSelectItem::text)
        .Field("costText", &CardSelectItem::costText).Required()
        .Field("cardItem", &CardSelectItem::cardItem).Required()
        .Field("selectedObj", &CardSelectItem::selectedObj).Required();
    Registry::Register<MultiSelectRoot>("MultiSelectRoot")
        .Field("titleText", &MultiSelectRoot::titleText).Required()
        .Field("confirmBtn", &MultiSelectRoot::confirmBtn).Required()
        .Field("selectRoot", &MultiSelectRoot::selectRoot)
        .Field("lstRoot", &MultiSelectRoot::lstRoot).Required()
        .Bind("ClickConfirm", &MultiSelectRoot::ClickConfirm)
        .Bind("ClickCancel", &MultiSelectRoot::ClickCancel);
    Registry::Register<SwitchActorItem>("SwitchActorItem", "BaseUIItem")
        .Field("nameText", &SwitchActorItem::nameText).Required()
        .Field("hpText", &SwitchActorItem::hpText).Required()
        .Field("shieldText", &SwitchActorItem::shieldText).Required()
        .Field("bpText", &SwitchActorItem::bpText).Required()
        .Field("costText", &SwitchActorItem::costText).Required()
        .Field("staminaText", &SwitchActorItem::staminaText).Required()
        .Field("portrait", &SwitchActorItem::portrait).Required();
    Registry::Register<UIDrag>("UIDrag").Field("id", &UIDrag::id);
    Registry::Register<DragActorBtnItem>("DragActorBtnItem", "BaseUIItem")
        .Field("portrait", &DragActorBtnItem::portrait).Required()
        .Field("selectedObj", &DragActorBtnItem::selectedObj)
        .Field("prisonerObj", &DragActorBtnItem::prisonerObj)
        .Field("bossFlag", &DragActorBtnItem::bossFlag)
        .Field("drag", &DragActorBtnItem::drag);
}

}  // namespace Varnok::Client
