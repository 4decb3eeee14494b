// The base building screen over a new game: the building's texts and configured buttons, its
// production and refill (paid first, saved), and the refusals: a building the player lacks, a
// screen name the data gets wrong.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "client/ClientServices.h"
#include "client/screens/common/CounterDownItem.h"
#include "client/screens/home/BaseBuildingPanel.h"
#include "client/screens/home/TechnologyUpgradePanel.h"
#include "client/texts/GameHelperTexts.h"
#include "config/HQBuildingConfig.h"
#include "config/ItemConfig.h"
#include "core/MsgManager.h"
#include "core/TimeManager.h"
#include "platform/base/Paths.h"
#include "player/PlayerData.h"
#include "player/PlayerRecords.h"
#include "player/PlayerServices.h"
#include "player/SaveStore.h"
#include "player/ShipData.h"
#include "player/Warehouse.h"
#include "support/ClientFixture.h"
#include "support/ConfigFixture.h"
#include "units/Adventurer.h"
#include "units/SerializableRoleData.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;
using Base::EHQBuildingType;

// A shipped table with some of its rows changed, as an override document.
std::string Changed(const std::string& table, const std::function<void(nlohmann::json& row)>& change) {
    // The shipped table is read from the assets folder at the moment of the call. If the file is
    // missing, the parse of the empty stream throws, so a wrong table name stops the test here and
    // doesn't give an empty override.
    std::ifstream in(Common::AssetsPath() / "Config" / (table + ".json"));
    nlohmann::ordered_json doc = nlohmann::ordered_json::parse(in);
    for (auto& row : doc["data"]) {
        // The callback works on a plain json copy, which keeps its keys in alphabetical order, and
        // the row is written back through text. The rows keep their order in the table; the keys
        // inside a row may not.
        nlohmann::json plain = row;
        change(plain);
        row = nlohmann::ordered_json::parse(plain.dump());
    }
    // The whole document goes back as text, unchanged rows included, so it can stand in for the
    // shipped table.
    return doc.dump();
}

// Items 25 and 26 refill the farm's food; the chess arena's first button also opens a
// screen, and one names a screen that does not exist.
std::string Items(bool refill) {
    return Changed("ItemConfig", [refill](nlohmann::json& row) {
        // 56 is the id of the farm's food, the same item whose name the production line shows.
        // With refill false no row is touched, which is how NoRefillItem gets its case.
        if (refill && (row["ID"] == 25 || row["ID"] == 26)) row["reloadResId"] = 56;
    });
}
std::string Buildings() {
    return Changed("HQBuildingConfig", [](nlohmann::json& row) {
        // Rows other than 14 leave here as shipped, so the farm's row 9 keeps the buttons that the
        // first test reads back from the config.
        if (row["ID"] != 14) return;
        // The row's whole button list is replaced. On screen these three sit at Btn(1), Btn(2) and
        // Btn(3), because the upgrade button takes Btn(0).
        row["buildingFunctions"] = nlohmann::json::parse(R"([
            {"btnName": "棋子列表", "panelName": "HousekeeperPanel", "functionName": "ChessRoleLst"},
            {"btnName": "工具人装备", "functionName": "ToolsmanEquip"},
            {"btnName": "坏按钮", "panelName": "NoSuchPanel"}])");
    });
}

// Boots a client on the changed tables with a new game in it, and gives the tests helpers to open
// a building's screen and read it. The tables are members, so they are in place before the
// constructor's body boots the client and the configs are used.
class BaseBuilding : public ClientTest {
protected:
    explicit BaseBuilding(bool refill = true) : items({{"ItemConfig", Items(refill)}}) {
        Boot();
        Base::MainGame::InitGame();
        Base::RegisterPlayerServices();
        Base::StartNewGame();
        // The counter is made after the new game has started, so a test's count of 0 means that
        // the screens it opened asked for no save.
        saver = std::make_shared<SaveCounter>();
        RegisterClientPlayerServices(saver);
        Base::TimeManager::Instance().syncServerTimer = true;
    }
    // Goes back through the constructor's steps: screens are cleared while the player data and
    // services still exist, then the data goes, then the services.
    ~BaseBuilding() override {
        ui().ClearCanvas();
        Base::MainGame::playerData.reset();
        Base::UnregisterPlayerServices();
    }
    // Opens the building screen on an empty canvas and returns it, or nullptr when it did not stay
    // open, which is how the tests recognise a refusal. The clear drops the panels of the previous
    // opening, so a pointer from an earlier call must be fetched again.
    BaseBuildingPanel* Open(EHQBuildingType type) {
        ui().ClearCanvas();
        ui().OpenPanel(UIPanelType::BaseBuildingPanel, type);
        driver.Frames(1);
        return ui().IsPanelOpening(UIPanelType::BaseBuildingPanel) ? ui().GetCachedPanel<BaseBuildingPanel>(UIPanelType::BaseBuildingPanel)
                                                                  : nullptr;
    }
    // Reads the labels from index 0 up to the first button that isn't visible. A hidden button in
    // the middle would therefore end the list early, and a screen without buttons gives an empty
    // list.
    std::vector<std::string> Buttons() {
        std::vector<std::string> names;
        for (int i = 0; driver.IsVisible(Btn(i)); ++i) names.push_back(driver.TextOf(Btn(i) + "/Label"));
        return names;
    }
    // Index 0 is the upgrade button, so entry i of a row's buildingFunctions is found at Btn(i +
    // 1).
    static std::string Btn(int i) { return "BaseBuildingPanel/Box/Functions/FunctionBtn[" + std::to_string(i) + "]"; }
    // Looks for a piece of text anywhere in the dump of the interface, not in one chosen element.
    bool Shows(const std::string& text) const { return driver.Dump().find(text) != std::string::npos; }
    // Gives a reference into the player's own records, so a test can change the stock under an
    // open screen and see what a click did to it. It needs row 9 in the config and a farm
    // production in the player data; neither is checked.
    Base::ProductionData& FarmProduction() { return *player().GetProduction(*Config::GetConfig<Config::HQBuildingConfig>(9)); }

    // Filled by the constructor because its content depends on the refill argument, while the
    // buildings table below is the same for both fixtures.
    FixtureTables<Config::ItemConfigManager> items;
    Fixture<Config::HQBuildingConfig> buildings{{"HQBuildingConfig", Buildings()}};
    // Shared with the registered player services, so the tests read the same counter that the
    // game's saves go to.
    std::shared_ptr<SaveCounter> saver;
};

TEST_F(BaseBuilding, ABuildingShowsItsTextsItsButtonsAndItsProduction) {
    const auto* farm = Config::GetConfig<Config::HQBuildingConfig>(9);
    ASSERT_NE(Open(EHQBuildingType::Farm), nullptr);
    EXPECT_EQ(driver.TextOf("BaseBuildingPanel/Box/Title"), farm->Name);
    EXPECT_EQ(driver.TextOf("BaseBuildingPanel/Box/Content"), GameHelper::GetHQBuildingDesc(9));
    // The upgrade comes first and the row's buttons follow in the config's order. Comparing the
    // whole list also catches an extra or a missing button.
    std::vector<std::string> expected{"升级"};
    for (const auto& f : farm->buildingFunctions) expected.push_back(f.btnName);
    EXPECT_EQ(Buttons(), expected);
    ASSERT_TRUE(driver.IsVisible("BaseBuildingPanel/Box/Production/LeftTime"));
    const std::string food = Config::ItemConfigManager::GetConfig(56)->Name;
    // rfind at position 0 returns 0 only if the text starts with this piece. The remaining time
    // comes after it and is left out, since it moves with the clock.
    EXPECT_EQ(driver.TextOf("BaseBuildingPanel/Box/Production/LeftTime").rfind(
                  "生产" + food + "x" + std::to_string(FarmProduction().GetSpeed()) + "还需 ", 0), 0u);
    EXPECT_EQ(saver->saves, 0);

    // A row without buttons or production: the upgrade alone, no production group.
    ASSERT_NE(Open(EHQBuildingType::Tavern), nullptr);
    EXPECT_EQ(Buttons(), std::vector<std::string>{"升级"});
    EXPECT_FALSE(driver.IsVisible("BaseBuildingPanel/Box/Production"));
}

TEST_F(BaseBuilding, TheButtonsOpenTheUpgradeTheirScreenAndRunTheirFunction) {
    ASSERT_NE(Open(EHQBuildingType::Farm), nullptr);
    // The upgrade button must hand over the farm's own MainTechnologyId, so the argument is
    // compared with the config and not with a fixed number.
    ASSERT_TRUE(driver.Click(Btn(0)));
    driver.Frames(1);
    auto* upgrade = ui().GetCachedPanel<TechnologyUpgradePanel>(UIPanelType::TechnologyUpgradePanel);
    ASSERT_TRUE(ui().IsPanelOpening(UIPanelType::TechnologyUpgradePanel));
    EXPECT_EQ(upgrade->args.techId, Config::GetConfig<Config::HQBuildingConfig>(9)->MainTechnologyId);
    ASSERT_NE(Open(EHQBuildingType::Farm), nullptr);
    ASSERT_TRUE(driver.Click(Btn(1)));  // 管家: a screen by name, with no arguments
    driver.Frames(1);
    ASSERT_TRUE(ui().IsPanelOpening(UIPanelType::HousekeeperPanel));
    EXPECT_FALSE(ui().GetCachedPanel(UIPanelType::HousekeeperPanel)->GetExtraParamByIndex(0).has_value());

    // The chess arena: a screen and a function on one button, the toolsman equipment, a bad name.
    player().buildingLst.push_back(std::make_shared<Base::HQBuilding>(14));
    // The chess roster is set to exactly one owned piece, so the expected size is the new game's
    // chess heroes plus one, however many heroes there are.
    auto chess = std::make_shared<Base::SerializableRoleData>(Base::Adventurer("棋子", 3071, 1, 0, ""));
    player().chessData->ownedChessRoleLst = {chess};
    const std::size_t roles = player().chessData->chessHeroLst.size() + 1;
    ASSERT_NE(Open(EHQBuildingType::ChessBattle), nullptr);
    // One click has to do both jobs of this button: open the screen it names and run its function,
    // which opens the role list.
    ASSERT_TRUE(driver.Click(Btn(1)));
    driver.Frames(1);
    EXPECT_TRUE(ui().IsPanelOpening(UIPanelType::HousekeeperPanel));
    ASSERT_TRUE(ui().IsPanelOpening(UIPanelType::RoleListPanel));
    UIPanel* list = ui().GetCachedPanel(UIPanelType::RoleListPanel);
    EXPECT_EQ(std::any_cast<int32_t>(list->GetExtraParamByIndex(0)), 4);  // the toolsman roster
    // any_cast by value throws when the stored type differs, so these lines pin the argument's
    // type as well as its value.
    EXPECT_EQ(std::any_cast<std::string>(list->GetExtraParamByIndex(1)), "");
    const auto units = std::any_cast<std::vector<std::shared_ptr<Base::Adventurer>>>(list->GetExtraParamByIndex(2));
    ASSERT_EQ(units.size(), roles);
    // The owned piece comes after the chess heroes. It is matched by guid because the list holds
    // Adventurer objects, not the saved record itself.
    EXPECT_EQ(units.back()->guid, chess->guid);
    EXPECT_TRUE(std::any_cast<std::vector<Base::EmbattlePtr>>(list->GetExtraParamByIndex(3)).empty());

    ASSERT_NE(Open(EHQBuildingType::ChessBattle), nullptr);
    ASSERT_TRUE(driver.Click(Btn(2)));
    driver.Frames(1);
    ASSERT_TRUE(ui().IsPanelOpening(UIPanelType::EquipLevelUpPanel));
    EXPECT_EQ(std::any_cast<int32_t>(ui().GetCachedPanel(UIPanelType::EquipLevelUpPanel)->GetExtraParamByIndex(0)), 1);

    ASSERT_NE(Open(EHQBuildingType::ChessBattle), nullptr);
    // Counted after the building screen has opened, so a difference could come only from the click
    // on the button with the bad name.
    const std::size_t cached = ui().CachedNames().size();
    ASSERT_TRUE(driver.Click(Btn(3)));
    driver.Frames(1);
    EXPECT_TRUE(log.Contains("NoSuchPanel"));
    EXPECT_EQ(ui().CachedNames().size(), cached);
    EXPECT_TRUE(ui().IsPanelOpening(UIPanelType::BaseBuildingPanel));
    EXPECT_EQ(saver->saves, 0);
}

TEST_F(BaseBuilding, ABuildingThePlayerLacksOpensNothing) {
    // The refusal below means something only if the new game really has no such building, so that
    // is checked first.
    ASSERT_EQ(player().GetBuildingByType(EHQBuildingType::Science), nullptr);
    for (auto type : {EHQBuildingType::Science, EHQBuildingType::EmptyLand}) {
        EXPECT_EQ(Open(type), nullptr);
        EXPECT_TRUE(log.Contains("没有这座建筑(" + std::to_string(static_cast<int32_t>(type)) + ")"));
    }
    // No player data at all.
    Base::MainGame::playerData.reset();
    // With no player data the screen must refuse to open and not read through a null pointer. The
    // fixture's destructor resets the data again, which does nothing the second time.
    EXPECT_EQ(Open(EHQBuildingType::Farm), nullptr);
}

TEST_F(BaseBuilding, ARefillIsPaidFirstAndRefusedWhileTheStockIsFull) {
    const std::string reload = "BaseBuildingPanel/Box/Production/Reload/ReloadBtn";
    const std::string count = "BaseBuildingPanel/Box/Production/Reload/ResItem/Count";
    // This reference stays good across the openings below: Open clears screens and leaves the
    // player data alone.
    auto& production = FarmProduction();
    const int64_t lastTime = production.lastTime;
    // Held by none: the first row that refills it, at 0; a click takes and changes nothing.
    ASSERT_NE(Open(EHQBuildingType::Farm), nullptr);
    auto* panel = ui().GetCachedPanel<BaseBuildingPanel>(UIPanelType::BaseBuildingPanel);
    ASSERT_TRUE(driver.IsVisible(reload));
    // Both 25 and 26 refill the food and neither is held, so the table's order decides and 25
    // wins.
    EXPECT_EQ(panel->GetRelativeReloadItem()->ID(), 25);
    EXPECT_EQ(driver.TextOf(count).rfind("0", 0), 0u);
    ASSERT_TRUE(driver.Click(reload));
    driver.Frames(1);
    EXPECT_EQ(production.lastTime, lastTime);
    EXPECT_FALSE(Shows("补充完毕!"));

    // Held: the stack held comes first, whatever the table's order.
    player().scoreWarehouse->AddItem(Base::ItemData(26, 2));
    ASSERT_NE(Open(EHQBuildingType::Farm), nullptr);
    panel = ui().GetCachedPanel<BaseBuildingPanel>(UIPanelType::BaseBuildingPanel);
    // Item 25 still stands first in the table, but two of item 26 are held and none of 25, so 26
    // is offered.
    EXPECT_EQ(panel->GetRelativeReloadItem()->ID(), 26);

    // Full: told so, nothing taken.
    production.itemReward.count = production.GetMaxValue();
    // The stock was changed under the open screen, so the click must judge by the production's
    // present count and not by the one it opened with.
    ASSERT_TRUE(driver.Click(reload));
    driver.Frames(1);
    EXPECT_TRUE(Shows("资源已满!"));
    EXPECT_EQ(Held(26), 2);
    EXPECT_EQ(production.lastTime, lastTime);
    EXPECT_EQ(saver->saves, 0);

    // Room left: one paid, the production restarted, saved, told.
    for (int i = 0; i < 100 && GameHelper::ShowHintCount() > 0; ++i) driver.Seconds(0.5);
    // An empty stock leaves room, so the same button that was just refused now goes through.
    production.itemReward.count = 0;
    ASSERT_TRUE(driver.Click(reload));
    driver.Frames(1);
    // One of the two held is spent: 2 - 1 = 1. The restart shows as lastTime going to 0, and the
    // payment and restart together make one save.
    EXPECT_EQ(Held(26), 1);
    EXPECT_EQ(production.lastTime, 0);
    EXPECT_EQ(saver->saves, 1);
    EXPECT_TRUE(Shows("补充完毕!"));
}

// The same fixture with the item table left as shipped, where no row offers a refill for the
// farm's food.
class NoRefillItem : public BaseBuilding {
protected:
    NoRefillItem() : BaseBuilding(false) {}
};

TEST_F(NoRefillItem, TheProductionShowsWithoutARefill) {
    ASSERT_NE(Open(EHQBuildingType::Farm), nullptr);
    EXPECT_TRUE(driver.IsVisible("BaseBuildingPanel/Box/Production/LeftTime"));
    // Just the refill part is hidden; the production group around it stays, as the line above
    // checks.
    EXPECT_FALSE(driver.IsVisible("BaseBuildingPanel/Box/Production/Reload"));
}

TEST_F(NoRefillItem, ALayoutWithoutTheProductionGroupSkipsTheProduction) {
    // This layout has no production group and the component names no fields for one, while the
    // farm's row still has a production. The panel has to skip that part and still fill in the
    // title, text and buttons.
    AddTemplate("Prefab/UI/BaseBuildingPanel", R"({"name": "BaseBuildingPanel", "template": "Prefab/UIElements/DialogFrame",
      "components": [{"type": "BaseBuildingPanel", "titleText": "@Box/Title", "contentText": "@Box/Content", "buildingBtnLstRoot": "@Box/Functions"}],
      "children": [
        {"name": "Prefabs", "active": false, "children": [
          {"name": "FunctionBtn", "template": "Prefab/UIElements/Button", "components": [{"type": "BaseBuildingBtnItem", "nameText": "@Label"}]}]},
        {"name": "Content", "components": [{"type": "Text"}]},
        {"name": "Functions", "rect": {"size": [600, 60]},
         "components": [{"type": "UIListRoot", "itemTemplate": "@../Prefabs/FunctionBtn"}, {"type": "HorizontalLayoutGroup"}]}]})");
    ASSERT_NE(Open(EHQBuildingType::Farm), nullptr);
    EXPECT_EQ(Buttons().size(), 1 + Config::GetConfig<Config::HQBuildingConfig>(9)->buildingFunctions.size());
    // Sent while the screen is open, so a redraw it causes would meet the missing group as well;
    // the screen must still be open afterwards.
    Base::MsgManager::Instance().DispatchMsg(Base::EEvent::TechnologyChange);
    driver.Frames(1);
    EXPECT_TRUE(ui().IsPanelOpening(UIPanelType::BaseBuildingPanel));
}

}  // namespace
}  // namespace Varnok::Testing
