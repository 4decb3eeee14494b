/*
 * Runs the main screen: it shows the date, portrait, current goal and world level, and sends each
 * button to its panel or action. OnOpen fills everything from the player data, and listeners then
 * keep the date, the goal and the unlocked system buttons current. The world level has no listener
 * here and is redrawn on opening. Displays fall back to a default when there is no player, and the
 * test actions check their permission again when clicked.
 */
#include "client/screens/older/MainUIPanel.h"

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/ScreenRegistry.h"
#include "client/UIManager.h"
#include "client/UIPanelType.h"
#include "client/screens/home/ShipPanel.h"
#include "client/screens/home/TavernPanel.h"
#include "config/ConfigManager.h"
#include "config/StoryTaskConfig.h"
#include "core/EEvent.h"
#include "platform/base/Format.h"
#include "platform/base/Settings.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "world/MainGame.h"

namespace Varnok::Client {

namespace {
// any_cast does not convert: the value must hold exactly an int32_t. An empty value or another
// type, even another integer type, gives -1 instead of throwing.
int32_t IntParam(const std::any& value) {
    const auto* v = std::any_cast<int32_t>(&value);
    return v ? *v : -1;
}
}  // namespace

void HeadInfo::RefreshDate() {
    const auto& player = Base::MainGame::playerData;
    // Shows day 0 while no player is loaded.
    if (dateText) dateText->SetText(Common::StrFormat("第{0}日", player ? player->CurrentGameDate.Day : 0));
}

void MainUIPanel::Awake() {
    UIPanel::Awake();
    // The info block starts hidden. It is an optional field, hence the check.
    if (infoRoot) infoRoot->SetActive(false);
}

// Uses playerImg, headInfo, worldLevel and helpTipText without null checks, relying on their
// registration as required below.
void MainUIPanel::OnOpen() {
    PlayBGM("city_01");
    const auto* portrait = GameHelper::GetPlayerPortrait(false);
    playerImg->SetSprite(portrait);
    // A player who has not chosen a face yet shows the empty frame, not a blank tile.
    playerImg->gameObject()->SetActive(portrait != nullptr);
    headInfo->RefreshDate();
    RefreshGoal();
    const auto& player = Base::MainGame::playerData;
    worldLevel->SetText(Common::StrFormat("世界等级:{0}", player ? player->worldLevel : 0));
    // The test controls show just when the setting is exactly "1". This is decided at each
    // opening, so a changed setting takes effect the next time.
    if (debugRoot) debugRoot->SetActive(Common::Settings::Get("dev.testControls") == "1");
}

void MainUIPanel::AddListeners() {
    AddListener(Base::EEvent::DateChange, [this](const Base::MsgParam&) { headInfo->RefreshDate(); });
    // The event's first parameter is the id of the unlocked system.
    AddListener(Base::EEvent::SystemUnlock, [this](const Base::MsgParam& p) { ShowSystemButton(IntParam(p.p1())); });
    AddListener(Base::EEvent::GameSceneChange, [this](const Base::MsgParam& p) {
        // A change to any other scene leaves the panel open, as does a parameter that cannot be
        // read as an int32_t.
        if (IntParam(p.p1()) == kTownScene) ClosePanel();
    });
    AddListener(Base::EEvent::StoryLevelUp, [this](const Base::MsgParam&) { RefreshGoal(); });
}

// Looks up the row for the player's story id and returns its tip. Without a player or a matching
// row the result is kNoGoal; a row with an empty tip gives empty text.
std::string MainUIPanel::GoalText() {
    const auto& player = Base::MainGame::playerData;
    const auto* row = player ? Config::GetConfig<Config::StoryConfig>(player->storyId) : nullptr;
    return row ? row->helpTip : std::string(kNoGoal);
}

void MainUIPanel::RefreshGoal() { helpTipText->SetText(GoalText()); }

// Reveals a button and never hides one. Ids other than the two known systems are ignored, and so
// is a button the panel does not have.
void MainUIPanel::ShowSystemButton(int32_t system) {
    const char* name = system == kRuneSystem ? "Rune" : system == kGuildSystem ? "Guild" : nullptr;
    if (!name) return;
    if (auto* button = GameHelper::FindEx(gameObject(), name)) button->SetActive(true);
}

void MainUIPanel::ClickSetting() { UIManager::Instance().OpenPanel(UIPanelType::GameSettingPanel); }
void MainUIPanel::ClickMember() { UIManager::Instance().OpenPanel(UIPanelType::RoleListPanel); }
void MainUIPanel::ClickSiegeConfig() { UIManager::Instance().OpenPanel(UIPanelType::EmbattlePanel); }
void MainUIPanel::ClickMissionTeamConfig() { UIManager::Instance().OpenPanel(UIPanelType::SiegeArmyPanel, true); }
// The town's tavern is the player's own: opened bare it would offer nobody.
void MainUIPanel::ClickTavern() { UIManager::Instance().OpenPanel(UIPanelType::TavernPanel, TavernPanel::PlayerTavernList()); }
void MainUIPanel::ClickRune() { UIManager::Instance().OpenPanel(UIPanelType::RuneListPanel); }
void MainUIPanel::ClickTrade() { UIManager::Instance().OpenPanel(UIPanelType::TradePanel); }
void MainUIPanel::ClickGuild() { UIManager::Instance().OpenPanel(UIPanelType::GuildPanel); }
void MainUIPanel::ClickGuard() { UIManager::Instance().OpenPanel(UIPanelType::GuardTaskPanel); }
void MainUIPanel::ClickPlayerInfo() { UIManager::Instance().OpenPanel(UIPanelType::PlayerInfoPanel); }

void MainUIPanel::ClickSave() {
    // Without a player there is nothing to write, so the click ends with no hint.
    if (!Base::MainGame::playerData) return;
    // A failed write throws past the hint: the player is never told a save happened that did not.
    ClientCore::Instance().SavePlayerData();
    GameHelper::ShowHint("保存成功");
}

void MainUIPanel::ClickTestBattle() {
    // Checked here as well as through the visibility of debugRoot, because that root is optional
    // and the handler stays bound even when the controls are hidden.
    if (!ShipPanel::TestControlsAllowed()) return;
    ShipPanel::StartTestBattle();
}

void MainUIPanel::ClickLabScene() {
    // Same gate as the test battle, passed before any scene change begins.
    if (!ShipPanel::TestControlsAllowed()) return;
    ClientCore::Instance().ChangeSceneAsync("LabScene");
}

VARNOK_CLASSES(HeadInfo) {
    Engine::Registry::Register<HeadInfo>("HeadInfo")
        .Field("dateText", &HeadInfo::dateText).Required()
        .Field("actionValueText", &HeadInfo::actionValueText);
}

VARNOK_SCREEN(MainUIPanel) {
    // Fields marked Required are the ones the methods use unchecked. Taking the mark off one means
    // adding a null check wherever it is used. infoRoot and debugRoot are optional and already
    // checked. The last four click names share one handler, so giving any of them an action means
    // binding it to a method of its own.
    screen.Field("headInfo", &MainUIPanel::headInfo).Required()
        .Field("worldLevel", &MainUIPanel::worldLevel).Required()
        .Field("infoRoot", &MainUIPanel::infoRoot)
        .Field("playerImg", &MainUIPanel::playerImg).Required()
        .Field("helpTipText", &MainUIPanel::helpTipText).Required()
        .Field("debugRoot", &MainUIPanel::debugRoot)
        .Bind("ClickSetting", &MainUIPanel::ClickSetting)
        .Bind("ClickMember", &MainUIPanel::ClickMember)
        .Bind("ClickSiegeConfig", &MainUIPanel::ClickSiegeConfig)
        .Bind("ClickMissionTeamConfig", &MainUIPanel::ClickMissionTeamConfig)
        .Bind("ClickTavern", &MainUIPanel::ClickTavern)
        .Bind("ClickRune", &MainUIPanel::ClickRune)
        .Bind("ClickTrade", &MainUIPanel::ClickTrade)
        .Bind("ClickGuild", &MainUIPanel::ClickGuild)
        .Bind("ClickGuard", &MainUIPanel::ClickGuard)
        .Bind("ClickPlayerInfo", &MainUIPanel::ClickPlayerInfo)
        .Bind("ClickSave", &MainUIPanel::ClickSave)
        .Bind("ClickTestBattle", &MainUIPanel::ClickTestBattle)
        .Bind("ClickLabScene", &MainUIPanel::ClickLabScene)
        .Bind("ClickReplay", &MainUIPanel::ClickNothing)
        .Bind("ClickMap", &MainUIPanel::ClickNothing)
        .Bind("ClickOccupy", &MainUIPanel::ClickNothing)
        .Bind("ClickCityInfo", &MainUIPanel::ClickNothing);
}

}  // namespace Varnok::Client
