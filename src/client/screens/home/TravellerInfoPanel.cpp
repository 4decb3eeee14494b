/*
 * Shows a traveller and carries out the player's answer. Accepting and refusing go through the
 * tavern's rules, while entertaining is decided here: it costs food, uses up the traveller's one
 * chance and then draws for whether they stay. The traveller record is shared with the caller, so
 * a flag set here is seen by its other holders. The panel reads that record without a null check,
 * which is why the argument is required.
 */
#include "client/screens/home/TravellerInfoPanel.h"

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "client/UIPanelType.h"
#include "client/screens/common/SimpleUnitInfo.h"
#include "config/ConfigManager.h"
#include "config/GuildTaskConfig.h"
#include "core/Random.h"
#include "platform/engine/Ui.h"
#include "player/ItemData.h"
#include "player/PlayerData.h"
#include "player/PlayerRecords.h"
#include "units/Adventurer.h"
#include "units/CommonReward.h"
#include "world/MainGame.h"
#include "world/Tavern.h"

namespace Varnok::Client {

namespace {

// Builds a unit from the stored role record; a traveller without one gives null, which OnClickRole
// takes as nothing to open.
std::shared_ptr<Base::Adventurer> UnitOf(const Base::TravellerData& traveller) {
    return traveller.roleData ? Base::Utils::GetAdventurerFromData(*traveller.roleData) : nullptr;
}

}  // namespace

std::string TravellerInfoPanel::GetContentText(const Base::TravellerData& traveller) {
    switch (traveller.type) {
        case Base::ETravellerType::Task: {
            const auto* row = Config::ConfigManager<Config::GuildTaskConfig>::Instance().GetConfig(traveller.taskId);
            // A task id with no config row still gives the full sentence, with the name and brief
            // left blank.
            return "信使带来了远方的消息，是否接受任务" + (row ? row->Name : std::string()) + "?\r\n【任务简报】\r\n" +
                   (row ? row->Desc : std::string());
        }
        case Base::ETravellerType::Reward:
            return "信使带来了远方的物资。\r\n【物资列表】\r\n" + (traveller.reward ? traveller.reward->GetRewardStr() : std::string());
        case Base::ETravellerType::Member: return "感谢你的解救，冒险者希望在酒馆歇息。";
        default: return "";
    }
}

void TravellerInfoPanel::OnOpen() {
    const auto& traveller = args.travellerData;
    SetUnitPortrait(portrait, UnitOf(*traveller).get(), false);
    contentText->SetText(GetContentText(*traveller));
    refuseObj->SetActive(traveller->type == Base::ETravellerType::Task);
    // So a task messenger shows both buttons, a goods messenger just the hire button, and a freed
    // adventurer neither. A traveller already entertained loses the hire button on reopening too.
    hireObj->SetActive(traveller->type != Base::ETravellerType::Member && !traveller->hireFlag);
}

void TravellerInfoPanel::OnAccept() {
    auto& player = Base::MainGame::playerData;
    if (!player) return;
    // The tavern's rule takes the traveller up and saves; a task the full guild list cannot take
    // keeps the messenger waiting.
    if (!Base::Tavern::AcceptTraveller(*player, args.travellerData)) {
        if (args.travellerData->type == Base::ETravellerType::Task) GameHelper::ShowHint("任务列表已满!");
        return;
    }
    ClosePanel();
}

void TravellerInfoPanel::OnRefuse() {
    // Without a player nothing is removed, but the panel still closes.
    if (auto& player = Base::MainGame::playerData) Base::Tavern::RemoveTraller(*player, args.travellerData);
    ClosePanel();
}

void TravellerInfoPanel::OnHire() {
    auto& player = Base::MainGame::playerData;
    auto& traveller = *args.travellerData;
    // Once per traveller, and never for a freed adventurer, whatever the button shows.
    if (!player || traveller.hireFlag || traveller.type == Base::ETravellerType::Member) return;
    // The food is paid before anything changes; if it can't be paid, the traveller keeps the
    // chance for later.
    if (!player->CostScoreItem(Config::ItemKVP{Base::SpecialItem::Food, 1})) return;
    // Set before the draw, so a failed attempt uses up the chance as well.
    traveller.hireFlag = true;
    // hireRate is a chance between 0 and 1. With 0.3, a draw of 0.25 brings the traveller to the
    // tavern and a draw of 0.6 doesn't. A traveller without role data can't stay, though the food
    // is spent all the same.
    if (traveller.roleData && traveller.hireRate >= Base::Utils::RandomTool::GetRandomNoSync(0.0f, 1.0f)) {
        player->AddTavernRole(traveller.roleData);
        GameHelper::ShowHint("款待之后，信使留在了酒馆。");
    } else {
        GameHelper::ShowHint("信使仍有未竟之事。");
    }
    // The panel stays open after entertaining, so the traveller can still be accepted or refused.
    hireObj->SetActive(false);
    // Saved on both outcomes, since the food and the flag have changed either way.
    ClientCore::Instance().SavePlayerData();
}

void TravellerInfoPanel::OnClickRole() {
    // Opened on top, so this panel remains underneath.
    if (auto unit = UnitOf(*args.travellerData)) UIManager::Instance().OpenTopPanel(UIPanelType::RoleSimpleInfoPanel, unit);
}

VARNOK_SCREEN(TravellerInfoPanel) {
    screen.Arg("travellerData", &TravellerInfoPanel::Args::travellerData).Required()
        .Field("portrait", &TravellerInfoPanel::portrait).Required()
        .Field("contentText", &TravellerInfoPanel::contentText).Required()
        .Field("refuseObj", &TravellerInfoPanel::refuseObj).Required()
        .Field("hireObj", &TravellerInfoPanel::hireObj).Required()
        .Bind("OnAccept", &TravellerInfoPanel::OnAccept)
        .Bind("OnRefuse", &TravellerInfoPanel::OnRefuse)
        .Bind("OnHire", &TravellerInfoPanel::OnHire)
        .Bind("OnClickRole", &TravellerInfoPanel::OnClickRole)
        .Bind("ClickClose", &TravellerInfoPanel::ClickClose)
        .Preview([] {
            // A messenger with goods, the first traveller of the ship's list.
            const auto& player = Base::MainGame::playerData;
            // The argument must not be null, so a blank traveller stands in when there is no
            // player.
            if (!player) return PanelArgs{std::make_shared<Base::TravellerData>()};
            for (const auto& t : player->travellerLst)
                if (t && t->type == Base::ETravellerType::Reward) return PanelArgs{t};
            // Adds a goods messenger to the player's own list when it holds none; back() then
            // counts on the new one being last.
            Base::Tavern::AddTraveller(*player, Base::ETravellerType::Reward);
            return PanelArgs{player->travellerLst.back()};
        });
}

}  // namespace Varnok::Client
