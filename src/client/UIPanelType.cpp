/*
 * Turns screen numbers into names and names back into numbers through one table of text. A number
 * indexes the table directly, while a name is found by walking it, so both directions rest on the
 * table keeping the enumeration's order. Template paths are built from the given name alone,
 * without consulting the table.
 */
#include "client/UIPanelType.h"

namespace Varnok::Client {
namespace {

// Entry i must be the text of enumerator i, so a new screen goes in at the same place here and in
// UIPanelType. Too many entries fail to compile, but too few do compile and leave empty names at
// the end.
constexpr std::array<std::string_view, kUIPanelTypeCount> kNames = {
    "MainUIPanel", "TeamListPanel", "ScenePanel", "TalkPanel", "RoleListPanel", "RoleInfoPanel", "RewardPanel",
    "DialogPanel", "MapEditorPanel", "NPCInteractPanel", "BattleUIPanel", "StartUpPanel", "MissionEditorPanel",
    "TavernPanel", "StoryPanel", "WorldMapPanel", "RuneListPanel", "TrapSelectPanel", "RuneSkillPanel", "TradePanel",
    "CreateRolePanel", "GMPanel", "SiegeArmyPanel", "GuildPanel", "TaskListPanel", "GuardTaskPanel",
    "TeamInteractPanel", "TopPanel", "MissionTeamConfigPanel", "TriggerEventPanel", "PlayerInfoPanel",
    "EquipListPanel", "EquipInfoPanel", "HeroLevelUpPanel", "CellBattleUIPanel", "EmbattlePanel", "NewbieHelpPanel",
    "CampPanel", "StrategyPanel", "GameSettingPanel", "ChooseRolePanel", "RoleSimpleInfoPanel", "CraftPanel",
    "EndlessModePanel", "RiderModePanel", "ShipPanel", "LandMissionPanel", "ShipBattlePanel", "WarPanel",
    "LeaderLstPanel", "BattleRewardActionPanel", "ShopPanel", "DivinationPanel", "BattleGuidePanel",
    "TechnologyUpgradePanel", "TempRewardPanel", "BlackScreenPanel", "RewardExchangePanel", "UnitUnlockPanel",
    "LoadingPanel", "ProfessionUnlockPanel", "ProfessionTreePanel", "CommonTalkPanel", "GodCheatPanel",
    "SelectMultiRolePanel", "AdsStatusPanel", "ChangeNamePanel", "PreBattleInfoPanel", "SoldierTrainPanel",
    "SoldierLevelUpPanel", "HospitalPanel", "OpenBoxPanel", "RecycleEquipRecipePanel", "HQPanel", "BuildPanel",
    "InnPanel", "GuildTaskPanel", "GuildTaskDetailPanel", "RewardCodePanel", "HQShopPanel", "HeroUnlockPanel",
    "ConnectShipPanel", "ShipWarehousePanel", "GameOverPanel", "BaseBuildingPanel", "TechLevelUpDetailPanel",
    "ItemSelectPanel", "TrainRolePanel", "RoleAdskillTrainPanel", "ItemSelectCountPanel", "DrawCardPanel",
    "HQWarehousePanel", "WarzonePanel", "WarzoneSelectPanel", "MessagePanel", "SmithyPanel", "EquipLevelUpPanel",
    "AreaSelectPanel", "ServerHelpDataPanel", "TravellerInfoPanel", "InputTextPanel", "UploadRolePanel",
    "HousekeeperPanel", "RankListPanel", "ChessBattleInfoPanel", "PrivacyPanel", "BattleReplayLstPanel",
    "GemSetupPanel", "CartLstPanel", "EquipCraftPanel", "ItemExchangePanel", "SimpleBuildingSelectPanel",
    "UseItemPanel", "TeacherPanel", "EmailPanel", "MailDetailPanel", "TeamTemplatePanel", "TeamTemplateDetailPanel",
};

}  // namespace

std::string_view PanelName(UIPanelType type) {
    // The range is checked on the signed value before the cast to an index: -1 and 118 both give
    // an empty name, while 45 gives "ShipPanel".
    const auto i = static_cast<int32_t>(type);
    return i >= 0 && i < kUIPanelTypeCount ? kNames[static_cast<std::size_t>(i)] : std::string_view();
}

// Compares whole names, case included, so "shipPanel" finds nothing.
std::optional<UIPanelType> PanelTypeFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<UIPanelType>(i);
    return std::nullopt;
}

// The name is not checked against the table: an empty one gives just the folder prefix.
std::string PanelTemplatePath(std::string_view panelName) { return "Prefab/UI/" + std::string(panelName); }

}  // namespace Varnok::Client
