/*
 * Shows a warzone and starts the battle for its stronghold. OnOpen looks up the config row once
 * and keeps the pointer for the attack button. A confirmed attack passes a chain of checks, then
 * builds a temporary stronghold, gives it its siege setup and hands it to the client core.
 */
#include "client/screens/home/WarzonePanel.h"

#include <string>

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "config/AreaConfig.h"
#include "config/BuildingConfig.h"
#include "config/WarzoneConfig.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "world/CellBuilding.h"
#include "world/MainGame.h"
#include "world/WorldManager.h"

namespace Varnok::Client {

namespace {

constexpr const char* kNoStronghold = "这个战区没有可以攻打的据点";

}  // namespace

std::string WarzonePanel::Description(const Config::WarzoneConfig& row) {
    std::string areas;
    for (const int32_t id : row.farmAreaLst) {
        const auto* area = Config::GetConfig<Config::AreaConfig>(id);
        // The comma goes before each entry except the first, so two areas read "[a],[b]". An id
        // without a config row still leaves an empty "[]".
        if (!areas.empty()) areas += ",";
        areas += "[" + (area ? area->Name : std::string()) + "]";
    }
    return areas.empty() ? row.desc : "解锁区域:" + areas + "\n" + row.desc;
}

void WarzonePanel::OnOpen() {
    warzoneConfig = Config::GetConfig<Config::WarzoneConfig>(args.warzoneId);
    warzoneText->SetText(warzoneConfig ? warzoneConfig->Name : std::string());
    descText->SetText(warzoneConfig ? Description(*warzoneConfig) : std::string());
    // An unknown warzone gives blank texts and no button, without the hint, which is kept for a
    // known warzone lacking a stronghold.
    const bool canAttack = warzoneConfig && warzoneConfig->GetBattleBuilding();
    attackBtnObj->SetActive(canAttack);
    if (warzoneConfig && !canAttack) GameHelper::ShowHint(kNoStronghold);
}

void WarzonePanel::OnConfirmAttack() {
    // Asked again on the press, as the handler doesn't rely on the button having been hidden.
    const auto* row = warzoneConfig ? warzoneConfig->GetBattleBuilding() : nullptr;
    if (!row) {
        GameHelper::ShowHint(kNoStronghold);
        return;
    }
    const auto* player = Base::MainGame::playerData.get();
    // An empty line-up is refused before any building is created.
    if (!player || player->embattleConfigs.empty()) {
        GameHelper::ShowHint("请配置出战角色!");
        return;
    }
    auto* core = ClientCore::TryInstance();
    // One press, one battle: a press while the scene already changes starts nothing.
    if (!core || core->IsChangingScene()) return;
    // The stronghold lives for this battle only; it belongs to no stage.
    auto building = Base::CellBuilding::Create(row->ID, 0, warzoneConfig->buildingLevel, 0);
    if (!building) return;
    // The siege setup has to be in place before the battle takes the building over.
    Base::WorldManager::Instance().GenerateSiegeConfig(*building);
    core->StartHQBattle(Base::BattleBuildingPtr(building));
}

VARNOK_SCREEN(WarzonePanel) {
    screen.Arg("warzoneId", &WarzonePanel::Args::warzoneId).Required()
        .Arg("infoType", &WarzonePanel::Args::infoType)
        .Field("warzoneText", &WarzonePanel::warzoneText).Required()
        .Field("descText", &WarzonePanel::descText).Required()
        .Field("attackBtnObj", &WarzonePanel::attackBtnObj).Required()
        .Bind("OnConfirmAttack", &WarzonePanel::OnConfirmAttack)
        .Bind("ClickClose", &WarzonePanel::ClickClose)
        .Preview([] { return PanelArgs{int32_t{1}, static_cast<int32_t>(EWarzoneInfoType::Attack)}; });
}

}  // namespace Varnok::Client
