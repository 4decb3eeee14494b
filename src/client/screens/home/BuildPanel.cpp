/*
 * Shows the price and description of a building for an empty plot, then builds and saves it when
 * the player agrees. The row chosen in OnOpen is kept in hqBuilding, which ClickBuild uses.
 */
#include "client/screens/home/BuildPanel.h"

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "client/screens/common/ResBars.h"
#include "config/HQBuildingConfig.h"
#include "config/RoomConfig.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "world/MainGame.h"

namespace Varnok::Client {

void BuildPanel::OnOpen() {
    // An empty list and a null first entry are treated alike: the popup closes. The preview passes
    // such a null when nothing can be built.
    hqBuilding = args.rows.empty() ? nullptr : args.rows.front();
    if (!hqBuilding) {
        ClosePanel();
        return;
    }
    title->SetText("建造" + hqBuilding->Name);
    // The price is not in the building's row: it is level 1 of the room row found under its
    // MainTechnologyId. Without that row the cost list is empty.
    const auto* room = Config::ConfigManager<Config::RoomConfig>::Instance().GetConfig(hqBuilding->MainTechnologyId);
    costRes->Init(room ? room->GetCurLevel(1).levelUpData.items : std::vector<Config::ItemKVP>{});
    contentText->SetText(hqBuilding->buildTip);
}

void BuildPanel::ClickBuild() {
    const auto& player = Base::MainGame::playerData;
    // After a refusal the popup stays open, so the player can press again.
    if (!hqBuilding || !player || !player->Build(*hqBuilding, -1)) {
        GameHelper::ShowHint("物资不足!");
        return;
    }
    // The price is gone from the store: keep the new building even if the game stops now.
    ClientCore::Instance().SavePlayerData();
    ClosePanel();
}

namespace {
// A plot a new game can build on, so the picture shows a price.
const Config::HQBuildingConfig* FirstBuildable() {
    const Config::HQBuildingConfig* found = nullptr;
    Config::ConfigManager<Config::HQBuildingConfig>::Instance().Foreach([&](const Config::HQBuildingConfig& row) {
        const auto& player = Base::MainGame::playerData;
        // The callback cannot stop Foreach, so once a row is found the later ones are passed over
        // here.
        if (found || !row.isBaseBuilding || row.notBuild || row.MainTechnologyId == 0) return;
        // Building types and row ids share their numbers, hence the cast; a building the player
        // already has is skipped.
        if (player && player->GetBuildingByType(static_cast<Base::EHQBuildingType>(row.ID))) return;
        found = &row;
    });
    return found;
}
}  // namespace

VARNOK_SCREEN(BuildPanel) {
    screen.Arg("rows", &BuildPanel::Args::rows).Required()
        .Field("title", &BuildPanel::title).Required()
        .Field("contentText", &BuildPanel::contentText).Required()
        .Field("costRes", &BuildPanel::costRes).Required()
        .Bind("ClickBuild", &BuildPanel::ClickBuild)
        .Bind("ClickClose", &BuildPanel::ClickClose)
        .Preview([] { return PanelArgs{std::vector<const Config::HQBuildingConfig*>{FirstBuildable()}}; });
}

}  // namespace Varnok::Client
