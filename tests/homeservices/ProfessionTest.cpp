// The technologies that unlock professions and one technology's tree: levels, prices and
// professions shown, an upgrade paid and saved or refused, and the maximum level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ConfigManager.h"
#include "config/ProfessionConfig.h"
#include "config/RoomConfig.h"
#include "platform/base/Format.h"
#include "player/ShipData.h"
#include "world/WorldUtils.h"
#include "client/screens/home/ProfessionUnlockPanel.h"
#include "homeservices/HomeServicesFixture.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

// Checks the technology list and a technology's tree against the tables and the player's current
// level. The fixture picks the first unlocked unit technology, and Level, Price and HoldPrice all
// work from it, so a test has to assert that one was found before calling them. Level and Price
// are read afresh on each call and move on after an upgrade, which decides when a test must take a
// copy.
constexpr const char* kRow = "ProfessionUnlockPanel/Box/View/Content/Room[0]/";
constexpr const char* kTree = "ProfessionTreePanel/Box/View/Content/";

class Profession : public HomeServicesTest {
protected:
    // Runs after the base constructor has started the new game, since the technologies come from
    // its player. tech stays null when none is unlocked.
    Profession() {
        const auto rows = player().GetUnlockedTechnologyLst(Base::ETechnologyType::Unit);
        if (!rows.empty()) tech = rows.front();
    }
    int32_t Level() { return player().shipData->GetTechnologyCurLevel(tech->ID); }
    std::vector<Config::ItemKVP> Price() { return Base::Utils::GetTechnologyNextLevelConfig(tech->ID).levelUpData.items; }
    // The next level's price held, give or take.
    void HoldPrice(int32_t extra) {
        // SetHeld replaces the amount instead of adding to it: with -1 a price of 10 is held as 9,
        // with 2 as 12, whatever was there before.
        for (const auto& kv : Price()) SetHeld(kv.itemId, kv.count + extra);
    }
    void OpenList() {
        ui().OpenPanel(UIPanelType::ProfessionUnlockPanel);
        driver.Frames(1);
    }
    std::string Name(int32_t level) { return Common::StrFormat("{0} Lv.{1}", tech->GetDisplayName(), level); }
    const Config::RoomConfig* tech = nullptr;
};

TEST_F(Profession, ARowShowsItsLevelTheNextPriceAndWhatItUnlocksAndItsTreeMarksTheLevels) {
    ASSERT_NE(tech, nullptr);
    ASSERT_LT(Level(), tech->GetMaxLevel());
    OpenList();
    EXPECT_EQ(driver.TextOf(std::string(kRow) + "Name"), Name(Level()));
    EXPECT_TRUE(driver.IsVisible(std::string(kRow) + "States/Open/UpgradeBtn"));
    const auto& next = Base::Utils::GetTechnologyNextLevelConfig(tech->ID);
    for (std::size_t i = 0; i < next.unlockUnitLst.size(); ++i) {
        const auto* profession = Config::ProfessionConfigManager::Instance().GetConfig(next.unlockUnitLst[i]);
        EXPECT_EQ(driver.TextOf(std::string(kRow) + "Units/Profession[" + std::to_string(i) + "]/Name"), profession->GetDisplayName());
    }
    // The index one past the last unlocked profession: two professions fill 0 and 1, and 2 must
    // not be there.
    EXPECT_FALSE(driver.IsVisible(std::string(kRow) + "Units/Profession[" + std::to_string(next.unlockUnitLst.size()) + "]"));

    ASSERT_TRUE(driver.Click(std::string(kRow) + "DetailBtn"));
    driver.Frames(1);
    ASSERT_TRUE(Opening(UIPanelType::ProfessionTreePanel));
    // Level 0 has a row as well, so a maximum of 3 gives four rows.
    for (int32_t level = 0; level <= tech->GetMaxLevel(); ++level) {
        SCOPED_TRACE(level);
        const std::string row = std::string(kTree) + "Level[" + std::to_string(level) + "]/";
        EXPECT_EQ(driver.TextOf(row + "Name"), "Lv." + std::to_string(level));
        // At level 1 the rows 0 and 1 are Owned, 2 is Next and 3 is Later; rows 2 and 3 show a
        // cost, the owned ones do not.
        const char* state = level <= Level() ? "Owned" : level == Level() + 1 ? "Next" : "Later";
        EXPECT_TRUE(driver.IsVisible(row + "States/" + state));
        EXPECT_EQ(driver.IsVisible(row + "Cost"), level > Level());
    }
    // A sample of a profession, from the tree as from the list.
    const std::string first = std::string(kTree) + "Level[" + std::to_string(Level() + 1) + "]/Units/Profession[0]";
    // The next level may unlock no profession, and then there is nothing to press.
    if (driver.IsVisible(first)) {
        ASSERT_TRUE(driver.Click(first));
        driver.Frames(1);
        EXPECT_TRUE(Opening(UIPanelType::RoleSimpleInfoPanel));
    }
}

TEST_F(Profession, AnUpgradeIsPaidWholeAndSavedOrRefusedWithNothingTaken) {
    ASSERT_NE(tech, nullptr);
    const int32_t before = Level();
    HoldPrice(-1);
    OpenList();
    ASSERT_TRUE(driver.Click(std::string(kRow) + "States/Open/UpgradeBtn"));
    EXPECT_EQ(LastHint(), "物资不足！");
    EXPECT_EQ(Level(), before);
    // The level has not moved, so Price still gives the amounts that were held one short.
    for (const auto& kv : Price()) EXPECT_EQ(Held(kv.itemId), kv.count - 1);
    EXPECT_EQ(saver->saves, 0);

    // Copied before the upgrade: afterwards Price would answer for the following level, and the
    // remainders would be checked against the wrong items.
    const auto price = Price();
    HoldPrice(2);
    ASSERT_TRUE(driver.Click(std::string(kRow) + "States/Open/UpgradeBtn"));
    driver.Frames(1);
    EXPECT_EQ(Level(), before + 1);
    for (const auto& kv : price) EXPECT_EQ(Held(kv.itemId), 2);
    EXPECT_EQ(saver->saves, 1);
    EXPECT_EQ(driver.TextOf(std::string(kRow) + "Name"), Name(before + 1));
}

TEST_F(Profession, AtTheMaximumNothingIsOfferedAndTheWholeTreeIsOwned) {
    ASSERT_NE(tech, nullptr);
    // Later levels cost more than a new game's store can hold: the levels are given.
    while (Level() < tech->GetMaxLevel()) player().ApplyTechnologyUpgrade(tech->ID);
    OpenList();
    EXPECT_EQ(driver.TextOf(std::string(kRow) + "Name"), Name(tech->GetMaxLevel()));
    // The whole Open state is hidden, and the upgrade button with it.
    EXPECT_FALSE(driver.IsVisible(std::string(kRow) + "States/Open"));
    EXPECT_TRUE(driver.IsVisible(std::string(kRow) + "States/Max"));
    EXPECT_FALSE(driver.IsVisible(std::string(kRow) + "Units/Profession[0]"));
    // Opened with the technology as its argument, without going through the list's detail button.
    ui().Open<ProfessionTreePanel>({tech});
    driver.Frames(1);
    for (int32_t level = 0; level <= tech->GetMaxLevel(); ++level)
        EXPECT_TRUE(driver.IsVisible(std::string(kTree) + "Level[" + std::to_string(level) + "]/States/Owned")) << level;
}

}  // namespace
}  // namespace Varnok::Testing
