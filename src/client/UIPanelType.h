// The game's screens, numbered from 0. A screen's name is its enumerator's text and its layout
// template is "Prefab/UI/" followed by that name.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Varnok::Client {

// Each value is its position in this list and also the index of its name in kNames
// (client/UIPanelType.cpp), so MainUIPanel is 0 and ShipPanel is 45. Inserting or moving an entry
// renumbers the ones after it: put the same text at the same place in the name table and raise
// kUIPanelTypeCount with it.
enum class UIPanelType : int32_t {
    MainUIPanel, TeamListPanel, ScenePanel, TalkPanel, RoleListPanel, RoleInfoPanel, RewardPanel, DialogPanel,
    MapEditorPanel, NPCInteractPanel, BattleUIPanel, StartUpPanel, MissionEditorPanel, TavernPanel, StoryPanel,
    WorldMapPanel, RuneListPanel, TrapSelectPanel, RuneSkillPanel, TradePanel, CreateRolePanel, GMPanel,
    SiegeArmyPanel, GuildPanel, TaskListPanel, GuardTaskPanel, TeamInteractPanel, TopPanel, MissionTeamConfigPanel,
    TriggerEventPanel, PlayerInfoPanel, EquipListPanel, EquipInfoPanel, HeroLevelUpPanel, CellBattleUIPanel,
    EmbattlePanel, NewbieHelpPanel, CampPanel, StrategyPanel, GameSettingPanel, ChooseRolePanel, RoleSimpleInfoPanel,
    CraftPanel, EndlessModePanel, RiderModePanel, ShipPanel, LandMissionPanel, ShipBattlePanel, WarPanel,
    LeaderLstPanel, BattleRewardActionPanel, ShopPanel, DivinationPanel, BattleGuidePanel, TechnologyUpgradePanel,
    TempRewardPanel, BlackScreenPanel, RewardExchangePanel, UnitUnlockPanel, LoadingPanel, ProfessionUnlockPanel,
    ProfessionTreePanel, CommonTalkPanel, GodCheatPanel, SelectMultiRolePanel, AdsStatusPanel, ChangeNamePanel,
    PreBattleInfoPanel, SoldierTrainPanel, SoldierLevelUpPanel, HospitalPanel, OpenBoxPanel, RecycleEquipRecipePanel,
    HQPanel, BuildPanel, InnPanel, GuildTaskPanel, GuildTaskDetailPanel, RewardCodePanel, HQShopPanel,
    HeroUnlockPanel, ConnectShipPanel, ShipWarehousePanel, GameOverPanel, BaseBuildingPanel, TechLevelUpDetailPanel,
    ItemSelectPanel, TrainRolePanel, RoleAdskillTrainPanel, ItemSelectCountPanel, DrawCardPanel, HQWarehousePanel,
    WarzonePanel, WarzoneSelectPanel, MessagePanel, SmithyPanel, EquipLevelUpPanel, AreaSelectPanel,
    ServerHelpDataPanel, TravellerInfoPanel, InputTextPanel, UploadRolePanel, HousekeeperPanel, RankListPanel,
    ChessBattleInfoPanel, PrivacyPanel, BattleReplayLstPanel, GemSetupPanel, CartLstPanel, EquipCraftPanel,
    ItemExchangePanel, SimpleBuildingSelectPanel, UseItemPanel, TeacherPanel, EmailPanel, MailDetailPanel,
    TeamTemplatePanel, TeamTemplateDetailPanel,
};

// Kept by hand: the last enumerator, TeamTemplateDetailPanel, is 117, so the count is one more. It
// sizes the name table and is the upper bound PanelName checks, so a screen appended to the
// enumeration alone would get an empty name.
inline constexpr int32_t kUIPanelTypeCount = 118;

// The enumerator's text ("ShipPanel"); empty for a value outside the list.
std::string_view PanelName(UIPanelType type);
// The inverse of PanelName: "ShipPanel" gives its enumerator. Text that is no screen's name, empty
// text included, gives nullopt, so test the result before using it.
std::optional<UIPanelType> PanelTypeFromName(std::string_view name);
// "Prefab/UI/<name>".
std::string PanelTemplatePath(std::string_view panelName);

}  // namespace Varnok::Client
