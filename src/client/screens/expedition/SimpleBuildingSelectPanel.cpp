/*
 * Offers the simple buildings a room can take and builds the chosen one for engine points and ship
 * parts. OnOpen takes the room from the arguments, fills the list and shows what the player has to
 * spend. ConfirmBuild reads the list's single selection, charges both costs, or neither if one
 * falls short, and only then changes the room and closes.
 */
#include "client/screens/expedition/SimpleBuildingSelectPanel.h"

#include <stdexcept>

#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "client/screens/expedition/PreBattleInfoPanel.h"
#include "config/SimpleBuildingConfig.h"
#include "core/MsgManager.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/ItemData.h"
#include "player/PlayerData.h"
#include "player/ShipData.h"
#include "player/Warehouse.h"
#include "world/CellBuilding.h"
#include "world/FuncRoomData.h"
#include "world/MainGame.h"
#include "world/StageWorld.h"
#include "world/WorldPlayerServices.h"

namespace Varnok::Client {
namespace {

// Used for the early test, the payment and nothing else, so the amount checked and the amount
// charged cannot drift apart.
constexpr int32_t kEnginePointsPerBuilding = 1;

Base::PlayerData* Player() { return Base::MainGame::playerData.get(); }

// Parts are a ship resource: whatever brings them puts them in the ship's store, so they are
// counted and paid there (as the room's repair does), not in the campaign store.
Base::Warehouse* PartsStore() {
    auto* player = Player();
    return player && player->shipData && player->shipData->shipBuilding ? &player->shipData->shipBuilding->warehouse : nullptr;
}

}  // namespace

void SimpleBuildingBuildItem::DrawToDo(const Config::SimpleBuildingConfig* const& row) {
    if (!row) return;
    if (nameText) nameText->SetText(row->Name);
    if (costText) costText->SetText(Common::ToText(row->cost));
    if (descText) descText->SetText(row->desc);
}

// The list is created once here, because OnOpen runs for each opening and uses it without a check.
void SimpleBuildingSelectPanel::Awake() {
    UIPanel::Awake();
    buildLst_ = UIList<const Config::SimpleBuildingConfig*, SimpleBuildingBuildItem>::Create(buildLstRoot, true);
}

// The room is mandatory and a null one throws before anything is drawn. Rows are narrowed twice:
// to those the room offers, then to those marked canBuild.
void SimpleBuildingSelectPanel::OnOpen() {
    RoomData = args.room;
    if (!RoomData) throw std::invalid_argument("SimpleBuildingSelectPanel: no room to build in");
    std::vector<const Config::SimpleBuildingConfig*> rows;
    for (const auto* row : RoomData->GetAvailableSimpleBuilding())
        if (row && row->canBuild) rows.push_back(row);
    // A row chosen at an earlier opening is no choice in this room.
    buildLst_->SetSingleSelected(nullptr);
    buildLst_->Init(rows, nullptr, [](const Config::SimpleBuildingConfig*, SimpleBuildingBuildItem*) {});
    // Cleared again after Init, so the screen starts with nothing chosen whatever filling the list
    // did to the selection. ConfirmBuild does nothing until a row is picked.
    buildLst_->SetSingleSelected(nullptr);
    auto world = Base::WorldPlayerServices().CurWorld();
    // Without a world or a ship store the amounts are shown as zero.
    const int32_t points = world ? world->enginePoint : 0;
    auto* store = PartsStore();
    const int32_t parts = store ? store->GetItemCount(Base::SpecialItem::ShipRes_Gear) : 0;
    if (infoText) infoText->SetText(Common::StrFormat("工程点x{0} 零件x{1}", points, parts));
}

const Config::SimpleBuildingConfig* SimpleBuildingSelectPanel::Selected() const {
    return buildLst_ ? buildLst_->GetSingleSelected() : nullptr;
}

// The checks run from free to costly: selection and room, then engine points, and only then are
// parts taken. Testing the points first means the usual shortage is reported before any payment.
void SimpleBuildingSelectPanel::ConfirmBuild() {
    const auto* row = Selected();
    auto* player = Player();
    if (!row || !player || !RoomData) return;
    // A second press before the screen has gone finds the room taken and pays nothing again.
    if (!RoomData->IsEmpty()) return;
    if (!player->HasEnginePoint(kEnginePointsPerBuilding)) {
        GameHelper::ShowHint("工程点不足!");
        return;
    }
    auto* store = PartsStore();
    // CostItem is both the test and the payment; a missing store gets the same hint as too few
    // parts.
    if (!store || !store->CostItem(Base::SpecialItem::ShipRes_Gear, row->cost)) {
        GameHelper::ShowHint("零件不足!");
        return;
    }
    // Parts are already paid at this point. With 5 parts and a cost of 3, the store is down to 2,
    // and a refusal here brings it back to 5.
    if (!player->CostEnginePoint(kEnginePointsPerBuilding)) {
        // Paid whole or not at all: the parts go back.
        store->AddItem(Base::ItemData(Base::SpecialItem::ShipRes_Gear, row->cost));
        GameHelper::ShowHint("工程点不足!");
        return;
    }
    // Sent after both payments have gone through, so listeners read the final amount. A row that
    // costs no parts leaves the store unchanged and sends nothing.
    if (row->cost > 0) Base::MsgManager::Instance().DispatchMsg(Base::EEvent::ShipItemChanged);
    RoomData->Build(*row, Base::EFuncRoomState::Normal);
    ClosePanel();
}

namespace {

// An empty room of the first area's stage, the run started for it when none is on.
std::shared_ptr<Base::FuncRoomData> PreviewRoom() {
    PreBattlePreviewBuilding();
    if (auto world = Base::WorldPlayerServices().CurWorld())
        for (const auto& b : world->buildingData.buildings)
            if (b && b->RoomData.TerrainType != Base::ETerrainType::None && b->RoomData.IsEmpty())
                return std::shared_ptr<Base::FuncRoomData>(b, &b->RoomData);
    // When the stage has no empty room with a terrain, a standalone one is made, so the preview
    // still meets OnOpen's demand for a room.
    auto room = std::make_shared<Base::FuncRoomData>();
    room->TerrainType = Base::ETerrainType::Normal;
    return room;
}

}  // namespace

VARNOK_CLASSES(SimpleBuildingSelectPanel) {
    Engine::Registry::Register<SimpleBuildingBuildItem>("SimpleBuildingBuildItem", "BaseUIItem")
        .Field("nameText", &SimpleBuildingBuildItem::nameText).Required()
        .Field("descText", &SimpleBuildingBuildItem::descText).Required()
        .Field("costText", &SimpleBuildingBuildItem::costText).Required();
}

// The room argument is Required here and checked once more in OnOpen, and the preview passes one
// built by PreviewRoom.
VARNOK_SCREEN(SimpleBuildingSelectPanel) {
    screen.Arg("room", &SimpleBuildingSelectPanel::Args::room).Required()
        .Field("buildLstRoot", &SimpleBuildingSelectPanel::buildLstRoot).Required()
        .Field("infoText", &SimpleBuildingSelectPanel::infoText).Required()
        .Bind("ConfirmBuild", &SimpleBuildingSelectPanel::ConfirmBuild)
        .Preview([] { return PanelArgs{PreviewRoom()}; });
}

}  // namespace Varnok::Client
