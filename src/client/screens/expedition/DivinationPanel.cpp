/*
 * Runs the diviner's screen, where a stone from the building's warehouse buys cards and the chosen
 * card's event tag goes to the player's data. The waiting draw lives in the building's
 * divinationCardLst, not in the panel; the actions change that list, and Redraw rebuilds the
 * display from it. Drawing and choosing both ask Diviner first, so they do nothing once the party
 * stands elsewhere.
 */
#include "client/screens/expedition/DivinationPanel.h"

#include <algorithm>

#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "client/screens/expedition/PreBattleInfoPanel.h"
#include "config/ConfigManager.h"
#include "config/EventConfig.h"
#include "core/Random.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/ItemData.h"
#include "player/PlayerData.h"
#include "world/MainGame.h"
#include "world/StageWorld.h"
#include "world/WorldPlayerServices.h"

namespace Varnok::Client {

namespace {

Base::CellBuildingPtr CurrentBuilding() {
    auto world = Base::WorldPlayerServices().CurWorld();
    return world ? world->curBuilding : nullptr;
}

// A null building counts as zero stones, so Redraw can print the number without a check of its
// own.
int32_t StonesOf(const Base::CellBuildingPtr& building) {
    return building ? building->warehouse.GetItemCount(Base::SpecialItem::DivinationItem) : 0;
}

}  // namespace

void DivinationCardItem::DrawToDo(const Config::EventTagConfig* const& tag) {
    nameText->SetText(tag ? tag->Name : std::string());
}

void DivinationPanel::OnOpen() {
    // The building is taken anew at each opening, while the card list is created once and reused.
    building_ = CurrentBuilding();
    if (!cardLst_) cardLst_ = UIList<const Config::EventTagConfig*, DivinationCardItem>::Create(cardLstRoot, false);
    Redraw();
}

void DivinationPanel::OnClose() { building_.reset(); }

// The weak pointer fails to lock once the building is gone, and the comparison fails once the
// party has moved; both give null.
Base::CellBuildingPtr DivinationPanel::Diviner() const {
    auto building = building_.lock();
    return building && building == CurrentBuilding() ? building : nullptr;
}

void DivinationPanel::Redraw() {
    const auto building = Diviner();
    leftText->SetText(Common::StrFormat("占卜需要宝石，还可以进行{0}次占卜", StonesOf(building)));
    std::vector<const Config::EventTagConfig*> cards;
    if (building)
        for (int32_t id : building->divinationCardLst)
            if (const auto* tag = Config::ConfigManager<Config::EventTagConfig>::Instance().GetConfig(id)) cards.push_back(tag);
    selectCardRoot->SetActive(!cards.empty());
    if (cardLst_)
        cardLst_->Init(cards, nullptr, [this](const Config::EventTagConfig* const& tag, DivinationCardItem*) { ChooseCard(tag); });
}

void DivinationPanel::OnClickDivination() {
    const auto building = Diviner();
    if (!building || StonesOf(building) <= 0) return;
    if (!building->divinationCardLst.empty()) {
        GameHelper::ShowHint("请先选择一张占卜牌!");
        return;
    }
    const auto omens = Config::EventTagConfigManager::GetGoodsLst();
    if (omens.empty()) {
        // Nothing to foretell: the stone stays where it is.
        GameHelper::ShowHint("暂无可占卜的事件!");
        return;
    }
    // The removal is the last gate: cards are added only after a stone has really been taken.
    if (!building->warehouse.RemoveItem(Base::SpecialItem::DivinationItem, 1)) return;
    // Each card is picked from the full list, so repeats can occur: omens A and B may give A, A,
    // B.
    for (int32_t i = 0; i < kCardCount; ++i)
        building->divinationCardLst.push_back(Base::Utils::RandomTool::GetRandomListItemNoSync(omens)->ID);
    Redraw();
}

void DivinationPanel::ChooseCard(const Config::EventTagConfig* tag) {
    const auto building = Diviner();
    if (!building || !tag) return;
    auto& cards = building->divinationCardLst;
    // A card that is not in the waiting draw, such as one clicked again after the choice, changes
    // nothing.
    if (std::find(cards.begin(), cards.end(), tag->ID) == cards.end()) return;
    // Taking one card discards the whole draw, which also lets the next stone be spent.
    cards.clear();
    if (auto& player = Base::MainGame::playerData) player->AddEventTag(tag->ID);
    Redraw();
}

// The first area's run at a building with a diviner, one stone in its store.
static PanelArgs DivinationPreview() {
    PreBattlePreviewBuilding();
    auto world = Base::WorldPlayerServices().CurWorld();
    if (!world) return PanelArgs{};
    auto building = world->curBuilding;
    // Fills in the first non-null building only when the world has no current one; an existing
    // current building is kept.
    for (const auto& candidate : world->buildingData.buildings)
        if (!building && candidate) building = candidate;
    if (!building) return PanelArgs{};
    // The event and the stone are added only when missing, so repeated previews do not pile them
    // up.
    if (!building->HasBuildingEvent(Base::EBuildingEvent::Divination)) building->AddBuildingEvent(Base::EBuildingEvent::Divination);
    if (StonesOf(building) == 0) building->warehouse.AddItem(Base::ItemData(Base::SpecialItem::DivinationItem, 1));
    // The panel works on the world's current building, so the prepared one must be made current
    // before the screen opens.
    if (world->curBuilding != building) world->ChangeCurBuilding(building);
    return PanelArgs{};
}

VARNOK_CLASSES(DivinationPanel) {
    Engine::Registry::Register<DivinationCardItem>("DivinationCardItem", "BaseUIItem")
        .Field("nameText", &DivinationCardItem::nameText).Required();
}

VARNOK_SCREEN(DivinationPanel) {
    screen.Field("selectCardRoot", &DivinationPanel::selectCardRoot).Required()
        .Field("cardLstRoot", &DivinationPanel::cardLstRoot).Required()
        .Field("leftText", &DivinationPanel::leftText).Required()
        .Bind("OnClickDivination", &DivinationPanel::OnClickDivination)
        .Preview(DivinationPreview);
}

}  // namespace Varnok::Client
