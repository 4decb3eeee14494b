// The technology list and the level-up screen over a new game: an upgrade is paid from the global
// store and saved, a refusal says why and takes nothing.
#include <gtest/gtest.h>

#include "client/ClientServices.h"
#include "client/UIPanelType.h"
#include "client/GameHelper.h"
#include "client/screens/home/TechnologyUpgradePanel.h"
#include "platform/engine/Ui.h"
#include "player/PlayerRecords.h"
#include "config/HQBuildingConfig.h"
#include "config/RoomConfig.h"
#include "core/MsgManager.h"
#include "core/TimeManager.h"
#include "player/PlayerData.h"
#include "player/PlayerServices.h"
#include "player/SaveStore.h"
#include "player/ShipData.h"
#include "player/Warehouse.h"
#include "support/ClientFixture.h"
#include "world/MainGame.h"
#include "world/WorldUtils.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

class Technology : public ClientTest {
protected:
    Technology() {
        Boot();
        Base::MainGame::InitGame();
        Base::RegisterPlayerServices();
        Base::StartNewGame();
        // The counter is made and registered after StartNewGame, so saves made while the game is
        // set up cannot reach it and a test counts from 0.
        saver = std::make_shared<SaveCounter>();
        RegisterClientPlayerServices(saver);
        // The flag sits in a singleton and the refusal test leaves it false, so the fixture sets
        // it anew; with false an upgrade is refused.
        Base::TimeManager::Instance().syncServerTimer = true;
        // Takes the first Attr row that can still rise and has a price for its next level. Without
        // such a row techId stays 0, which the upgrade tests rule out first.
        for (const auto* row : player().GetUnlockedTechnologyLst({Base::ETechnologyType::Attr}))
            if (row->GetMaxLevel() > Level(row->ID) && !Cost(row->ID).empty()) { techId = row->ID; break; }
    }
    ~Technology() override {
        // Panels go while the player data is still there; after the reset player() has nothing to
        // dereference.
        ui().ClearCanvas();
        Base::MainGame::playerData.reset();
        Base::UnregisterPlayerServices();
    }
    Base::PlayerData& player() { return *Base::MainGame::playerData; }
    int32_t Level(int32_t id) { return player().shipData->GetTechnologyCurLevel(id); }
    // The price of the step after the current level, so the result changes once an upgrade goes
    // through.
    static std::vector<Config::ItemKVP> Cost(int32_t id) { return Base::Utils::GetTechnologyNextLevelConfig(id).levelUpData.items; }
    int32_t Held(int32_t itemId) { return player().scoreWarehouse->GetItemCount(itemId); }
    // Leaves the store with price plus extra of each item in the price, whatever it held before.
    // For a price of 100, extra 5 gives 105 and extra -1 gives 99; a price of 1 with extra -1
    // comes to 0, and nothing is added.
    void SetStore(int32_t extra) {
        auto& store = *player().scoreWarehouse;
        for (const auto& kv : Cost(techId)) {
            store.RemoveItem(kv.itemId, store.GetItemCount(kv.itemId));
            if (kv.count + extra > 0) store.AddItem(Base::ItemData(kv.itemId, kv.count + extra));
        }
    }
    // Opening with an id narrows the list to that technology, which is why upgradeBtn can point at
    // Room[0].
    void OpenList() {
        ui().OpenPanel(UIPanelType::TechnologyUpgradePanel, int32_t{techId});
        driver.Frames(1);
    }
    std::shared_ptr<SaveCounter> saver;
    int32_t techId = 0;
    const std::string upgradeBtn = "TechnologyUpgradePanel/Box/View/Content/Room[0]/States/Upgrade/UpgradeBtn";
};

TEST_F(Technology, AnUpgradeIsPaidFromTheGlobalStoreAndSaved) {
    ASSERT_NE(techId, 0);
    SetStore(5);
    const auto cost = Cost(techId);
    const int32_t before = Level(techId);
    OpenList();
    ASSERT_TRUE(driver.Click(upgradeBtn));
    driver.Frames(1);
    EXPECT_EQ(Level(techId), before + 1);
    // The store held price plus 5 and paid once, so 5 stay. The prices come from the copy made
    // before the click, since Cost now reads the following level.
    for (const auto& kv : cost) EXPECT_EQ(Held(kv.itemId), 5) << kv.itemId;
    EXPECT_EQ(saver->saves, 1);
}

TEST_F(Technology, ARefusalSaysWhyAndTakesNothing) {
    ASSERT_NE(techId, 0);
    struct Case {
        bool synced;
        int32_t extra;  // against the price: -1 one short
        std::string hint;
    };
    // Each case breaks one condition and meets the other: one short with time synced, then 5 to
    // spare with time not synced. The hint thus shows which check refused.
    for (const Case& c : {Case{true, -1, "物资不足!"}, Case{false, 5, "未同步时间!"}}) {
        SCOPED_TRACE(c.hint);
        ui().ClearCanvas();
        Base::TimeManager::Instance().syncServerTimer = c.synced;
        SetStore(c.extra);
        std::vector<int32_t> held;
        for (const auto& kv : Cost(techId)) held.push_back(Held(kv.itemId));
        const int32_t before = Level(techId);
        OpenList();
        ASSERT_TRUE(driver.Click(upgradeBtn));
        driver.Frames(1);
        EXPECT_NE(driver.Dump().find(c.hint), std::string::npos);
        EXPECT_EQ(Level(techId), before);
        std::size_t i = 0;
        // Counts are matched by position, which holds because a refusal leaves the level alone and
        // Cost then gives the same items again.
        for (const auto& kv : Cost(techId)) EXPECT_EQ(Held(kv.itemId), held[i++]);
        EXPECT_EQ(saver->saves, 0);
    }
}

TEST_F(Technology, TheListShowsTheAskedTechnologyOrEveryListedOne) {
    OpenList();
    EXPECT_NE(nullptr, driver.Find("TechnologyUpgradePanel/Box/View/Content/Room[0]"));
    EXPECT_EQ(nullptr, driver.Find("TechnologyUpgradePanel/Box/View/Content/Room[1]"));
    ui().ClearCanvas();
    ui().OpenPanel(UIPanelType::TechnologyUpgradePanel);
    driver.Frames(1);
    const auto rows = player().GetUnlockedTechnologyLst({Base::ETechnologyType::Attr, Base::ETechnologyType::AdSkill});
    // An empty list would make size() - 1 wrap around, as the size is unsigned. With 6 rows the
    // checks below want Room[5] present and Room[6] absent.
    ASSERT_FALSE(rows.empty());
    EXPECT_NE(nullptr, driver.Find("TechnologyUpgradePanel/Box/View/Content/Room[" + std::to_string(rows.size() - 1) + "]"));
    EXPECT_EQ(nullptr, driver.Find("TechnologyUpgradePanel/Box/View/Content/Room[" + std::to_string(rows.size()) + "]"));
}

TEST_F(Technology, TheDetailScreenClosesOnceItsTechnologyIsNotUpgrading) {
    ui().OpenPanel(UIPanelType::TechLevelUpDetailPanel, int32_t{techId});
    driver.Frames(1);
    // The screen opens even for a technology that is not upgrading; it is the countdown message
    // below that makes it close.
    ASSERT_TRUE(ui().IsPanelOpening(UIPanelType::TechLevelUpDetailPanel));
    Base::MsgManager::Instance().DispatchMsg(Base::EEvent::TechCountDownChange);
    driver.Frames(1);
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::TechLevelUpDetailPanel));
}

TEST_F(Technology, ABuildingsUpgradeOpensItsMainTechnologyOnlyWhenBuilt) {
    const auto hq = player().GetBuildingByType(Base::EHQBuildingType::HQ);
    ASSERT_NE(hq, nullptr);
    GameHelper::UpgradeMainTechnology(Base::EHQBuildingType::HQ);
    driver.Frames(1);
    ASSERT_TRUE(ui().IsPanelOpening(UIPanelType::TechLevelUpDetailPanel));
    EXPECT_EQ(driver.TextOf("TechLevelUpDetailPanel/Box/Tech/Name"),
              Config::ConfigManager<Config::RoomConfig>::Instance().GetConfig(hq->GetConfig()->MainTechnologyId)->Name);
    ui().ClearCanvas();
    // Without its entry in buildingLst the HQ counts as not built. The canvas is cleared first, or
    // the screen from the first call would still be open at the last check.
    std::erase(player().buildingLst, hq);
    GameHelper::UpgradeMainTechnology(Base::EHQBuildingType::HQ);
    driver.Frames(1);
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::TechLevelUpDetailPanel));
}

TEST_F(Technology, TheSearchRowShowsItsProgressAndMarksOnlyTheRunsOwnWhenAsked) {
    auto& engine = driver.engine();
    // The row is put together by hand with no parent, so the fields DrawToDo works on are filled
    // here and the test destroys the row itself.
    Engine::GameObject* row = engine.CreateObject("StudyRow", nullptr);
    auto* item = row->AddComponent<StudyProcessItem>();
    item->nameText = engine.CreateObject("Name", row)->AddComponent<Engine::Text>();
    item->process = engine.CreateObject("Bar", row)->AddComponent<UIProcess>();
    item->isCurSelected = engine.CreateObject("Selected", row);
    player().searchData->maxValue = 1000;
    player().searchData->curValue = 250;
    auto other = std::make_shared<Base::SearchProcessData>();
    struct Case {
        bool showSelect, own, marked;
    };
    // The mark needs both showSelect and the player's own search data; dropping either one turns
    // it off.
    for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        item->showSelect = c.showSelect;
        item->DrawToDo(c.own ? player().searchData : other);
        EXPECT_EQ(item->isCurSelected->activeSelf(), c.marked);
    }
    // Drawn once more so the checks below do not hang on which case came last. The bar gets the
    // raw 250 and 1000, not a share of 0.25.
    item->DrawToDo(player().searchData);
    EXPECT_EQ(item->nameText->text(), "搜索进度");
    EXPECT_FLOAT_EQ(item->process->curValue, 250);
    EXPECT_FLOAT_EQ(item->process->maxValue, 1000);
    engine.Destroy(row);
}

}  // namespace
}  // namespace Varnok::Testing
