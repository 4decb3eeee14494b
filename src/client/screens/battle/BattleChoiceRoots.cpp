/*
 * Draws a strategy card's label and runs two pick lists. Each root creates its list once, refills
 * it in Init and sends a row's click to its ClickItem. CardSelectRoot only passes the card id to
 * the confirm action, while SupplyRoot takes the fuel or the crew member itself, hands the supply
 * to the battle and closes. A crew row holds a position in the player's crew, so a list of them
 * holds good only until the crew changes.
 */
#include "client/screens/battle/BattleChoiceRoots.h"

#include "battle/BattleDriver.h"
#include "battle/BattleFieldManager.h"
#include "battle/Card.h"
#include "battle/CellBattleField.h"
#include "client/GameHelper.h"
#include "client/Popups.h"
#include "client/ScreenRegistry.h"
#include "client/battle/CellBattleFieldClient.h"
#include "client/texts/GameHelperTexts.h"
#include "config/CardConfig.h"
#include "config/ConfigManager.h"
#include "config/ProfessionConfig.h"
#include "core/Random.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerData.h"
#include "units/Adventurer.h"
#include "units/SerializableRoleData.h"

namespace Varnok::Client {

namespace {

void Shown(Engine::GameObject* obj, bool on) {
    if (obj) obj->SetActive(on);
}

}  // namespace

// ---------------- the card label ----------------

void CardSimpleItem::Awake() { _tip = GameHelper::GetOrAddComponent<TooltipElement>(gameObject()); }

// An unknown id gives an empty name and "Cost: 0". The tooltip element is made in Awake, so a call
// before that sets no description.
void CardSimpleItem::Init(int32_t cardId) {
    const auto* row = Config::GetConfig<Config::CardConfig>(cardId);
    if (nameText) nameText->SetText(row ? row->Name : std::string());
    if (costText) costText->SetText("Cost: " + Common::ToText(row ? row->rare : 0));
    if (_tip) _tip->TooltipText = GameHelper::GetStrategyDesc(cardId);
}

// ---------------- one card to take ----------------

void CardSelectRoot::Awake() {
    // Init makes the same list if it comes first; the test on list_ keeps it to one.
    if (!list_ && lstRoot) list_ = UIList<CardSelectDataPtr, CardSelectItem>::Create(lstRoot, false);
    // The root wakes when it is first shown, which may be after its title was given.
    if (titleText && !titled_) titleText->SetText({});
}

// The flag tells a later Awake to leave this title alone.
void CardSelectRoot::InitTitle(const std::string& text) {
    titled_ = true;
    if (titleText) titleText->SetText(text);
}

void CardSelectRoot::Init(const std::vector<CardSelectDataPtr>& list, ConfirmAction confirm) {
    datas = list;
    confirmAction = std::move(confirm);
    // Showing the object may wake it, and Awake then builds the list. The test further down covers
    // the case where it has not.
    gameObject()->SetActive(true);
    Shown(selectRoot, true);
    if (!list_ && lstRoot) list_ = UIList<CardSelectDataPtr, CardSelectItem>::Create(lstRoot, false);
    if (list_) list_->Init(datas, nullptr, [this](const CardSelectDataPtr& datum, CardSelectItem*) { ClickItem(datum); });
}

// The action runs from a copy, so it may call Init and replace confirmAction while it runs. The
// root stays open afterwards; closing it is left to others.
void CardSelectRoot::ClickItem(const CardSelectDataPtr& datum) {
    if (!datum) return;
    auto action = confirmAction;
    if (action) action(datum->id);
}

void CardSelectRoot::Close() {
    Shown(selectRoot, false);
    gameObject()->SetActive(false);
}

// ---------------- a supply to call in ----------------

void SupplySelectItem::DrawToDo(const SupplySelectDataPtr& datum) {
    if (!datum) return;
    const auto player = Base::CurrentPlayerSlot();
    if (datum->isCard) {
        const auto* row = Config::GetConfig<Config::CardConfig>(datum->id);
        const auto ship = player ? player->HQActor : nullptr;
        // The card is made for the player's ship, or with an empty guid when there is none. An
        // unknown card id leaves card_ null, which hides the card item.
        card_ = row ? std::make_shared<Base::Card>(*row, ship ? ship->guid : std::string()) : nullptr;
        if (cardItem) {
            cardItem->gameObject()->SetActive(card_ != nullptr);
            if (card_) cardItem->DrawToDo(card_);
        }
        if (text) text->SetText({});
        return;
    }
    card_ = nullptr;
    if (cardItem) cardItem->gameObject()->SetActive(false);
    const auto& crew = player ? player->shipMembers : Base::AdventurerList{};
    // The id is a position in the crew and is checked before use: with three members 0 to 2 can
    // hold one, and an empty slot counts as nobody. The row's text is then left empty.
    const bool held = datum->id >= 0 && static_cast<std::size_t>(datum->id) < crew.size() && crew[static_cast<std::size_t>(datum->id)];
    const auto* profession = held ? crew[static_cast<std::size_t>(datum->id)]->professionConfig : nullptr;
    if (text) text->SetText(profession ? profession->Name : std::string());
}

// Hides the choices until Init fills and shows them, so Init has to come after the object is
// enabled. The count is read here only and does not follow later changes in the crew.
void SupplyRoot::OnEnable() {
    Shown(selectRoot, false);
    const auto player = Base::CurrentPlayerSlot();
    if (soldierText)
        soldierText->SetText(Common::StrFormat("剩余兵力:{0}", player ? static_cast<int32_t>(player->shipMembers.size()) : 0));
}

void SupplyRoot::Init(const std::vector<SupplySelectDataPtr>& list) {
    if (!list_ && lstRoot) list_ = UIList<SupplySelectDataPtr, SupplySelectItem>::Create(lstRoot, false);
    if (list_) list_->Init(list, nullptr, [this](const SupplySelectDataPtr& datum, SupplySelectItem*) { ClickItem(datum); });
    Shown(selectRoot, true);
}

// Rank 0 gives 3 to 5, and rank 2 gives 4 x 2 + 4 = 12, so 11 to 13.
int32_t SupplyRoot::ReinforceDistance(int32_t rank) {
    return 4 * rank + 4 + Base::Utils::RandomTool::GetRandomIncludeMax(-1, 1);
}

// An early return leaves the root open with nothing handed to the battle, so the player can pick
// something else.
void SupplyRoot::ClickItem(const SupplySelectDataPtr& datum) {
    const auto player = Base::CurrentPlayerSlot();
    auto field = Base::BattleFieldManager::Instance().GetBattleField();
    if (!datum || !player || !field) return;
    if (datum->isCard) {
        // The card comes as a supply for one fuel; none left, none comes.
        if (!player->FuelChange(-1, false)) return;
        // The battle's driver takes the card when there is one; otherwise it goes straight to the
        // field.
        auto* client = CellBattleFieldClient::TryInstance();
        if (client && client->Driver()) client->Driver()->AddSupplyCard(datum->id);
        else field->AddSupplyCard(datum->id);
    } else {
        auto& crew = player->shipMembers;
        if (datum->id < 0 || static_cast<std::size_t>(datum->id) >= crew.size() || !crew[static_cast<std::size_t>(datum->id)]) return;
        // The member is held here before its slot is erased. The erase moves the later ones down:
        // of A, B and C, taking index 1 leaves C at index 1.
        const auto member = crew[static_cast<std::size_t>(datum->id)];
        crew.erase(crew.begin() + datum->id);
        // A member without a profession counts as rank 0 and arrives at distance 3 to 5.
        const int32_t rank = member->professionConfig ? member->professionConfig->Rank : 0;
        field->AddReinforceRole(std::make_shared<Base::SerializableRoleData>(*member), ReinforceDistance(rank),
                                Base::EBattleTeamType::Attacker);
    }
    Close();
}

// Only stores the action and shows the object; the rows come from Init.
void SupplyRoot::Show(std::function<void()> onClose) {
    closeAction = std::move(onClose);
    gameObject()->SetActive(true);
}

void SupplyRoot::Close() {
    // The action runs while the root is still visible, and from a copy, so it may replace
    // closeAction. It is kept afterwards, and both a plain close and a taken supply run it.
    if (auto action = closeAction) action();
    Shown(selectRoot, false);
    gameObject()->SetActive(false);
}

// Both selectRoot fields may be missing from a layout, since Shown passes over a null object.
VARNOK_CLASSES(BattleChoiceRoots) {
    Engine::Registry::Register<CardSimpleItem>("CardSimpleItem")
        .Field("nameText", &CardSimpleItem::nameText).Required()
        .Field("costText", &CardSimpleItem::costText).Required();
    Engine::Registry::Register<CardSelectRoot>("CardSelectRoot")
        .Field("selectRoot", &CardSelectRoot::selectRoot)
        .Field("lstRoot", &CardSelectRoot::lstRoot).Required()
        .Field("titleText", &CardSelectRoot::titleText).Required()
        .Bind("Close", &CardSelectRoot::Close);
    Engine::Registry::Register<SupplySelectItem>("SupplySelectItem", "BaseUIItem")
        .Field("text", &SupplySelectItem::text).Required()
        .Field("cardItem", &SupplySelectItem::cardItem).Required();
    Engine::Registry::Register<SupplyRoot>("SupplyRoot")
        .Field("selectRoot", &SupplyRoot::selectRoot)
        .Field("lstRoot", &SupplyRoot::lstRoot).Required()
        .Field("resText", &SupplyRoot::resText)
        .Field("soldierText", &SupplyRoot::soldierText).Required()
        .Bind("Close", &SupplyRoot::Close);
}

}  // namespace Varnok::Client
