// The war leaders screen over a new game (one commander leading militia): the leader block and its
// list row, training with the five items, changing the soldier kind, the soldier view, and the two
// ways the unit table's levels are read.
#include <gtest/gtest.h>

#include <string>

#include "client/UIPanelType.h"
#include "client/Widgets.h"
#include "client/screens/home/LeaderLstPanel.h"
#include "config/ItemConfig.h"
#include "config/WarUnitConfig.h"
#include "core/Random.h"
#include "platform/engine/Ui.h"
#include "player/ItemData.h"
#include "player/LeaderData.h"
#include "player/PlayerData.h"
#include "player/PlayerServices.h"
#include "player/SaveStore.h"
#include "player/Warehouse.h"
#include "warzonescreens/NewGameScreens.h"
#include "world/MainGame.h"
#include "world/WorldPlayerServices.h"
#include "world/WorldServices.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

// Plain character pointers cannot be joined with +, so the tests wrap them in std::string before
// adding the rest of a path.
constexpr const char* kInfo = "LeaderLstPanel/Box/Right/Info";
constexpr const char* kTrain = "LeaderLstPanel/Box/Right/LeaderTrain";

class LeaderScreens : public NewGameScreens {
protected:
    // Reads the front of the list without a check, so it needs a player with at least one leader,
    // as the new game provides.
    static Base::LeaderData& Leader() { return *player().leaderLst.front(); }
    // Sets the amount exactly, whatever the new game put in the warehouse: the whole stock is
    // removed first, then the wanted count is added. A count of 0 adds nothing and leaves the
    // player without the item.
    static void Carry(int32_t itemId, int32_t count) {
        auto& store = *player().warehouse;
        store.RemoveItem(itemId, store.GetItemCount(itemId));
        if (count > 0) store.AddItem(Base::ItemData(itemId, count));
    }
    // Also serves as a redraw: called again over an open panel it shows the changed leader, and
    // the first test goes on reading the panel pointer it got from the first call.
    LeaderLstPanel* Open() {
        ui().OpenPanel(UIPanelType::LeaderLstPanel);
        driver.Frames(1);
        return dynamic_cast<LeaderLstPanel*>(ui().GetCachedPanel(UIPanelType::LeaderLstPanel));
    }
    // Neither the object nor its text component is checked, so the path has to name an existing
    // text.
    std::string Text(const std::string& path) { return driver.Get(path)->GetComponent<Engine::Text>()->text(); }
};

TEST_F(LeaderScreens, TheLeaderBlockShowsMoraleAsAFractionAndTheSoldiersOrTheirAbsence) {
    ASSERT_EQ(player().leaderLst.size(), 1u);
    // Half of the maximum, so the text must read 30/60 and the bar 30 / 60 = 0.5.
    Leader().soldierData->morale = 30;
    Leader().maxMorale = 60;
    auto* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(driver.IsVisible(kTrain));
    EXPECT_EQ(Text(std::string(kInfo) + "/Name"), Leader().name);
    EXPECT_EQ(Text(std::string(kInfo) + "/MoraleText"), "30/60");
    EXPECT_FLOAT_EQ(panel->moraleBar->value(), 0.5f);
    EXPECT_EQ(Text(std::string(kInfo) + "/Attr/Attack"), "攻击:" + std::to_string(Leader().attack));
    const auto* militia = Config::GetConfig<Config::WarUnitConfig>(Base::PlayerData::FirstLeaderUnit);
    EXPECT_EQ(Text(std::string(kInfo) + "/Unit"), militia->Name + " x " + std::to_string(Leader().GetSoldierCount()));
    // Index 0 because the new game's soldiers start at level 0, and the soldiers' level is a
    // direct index into this list.
    EXPECT_EQ(Text(std::string(kInfo) + "/UnitInfo/Attack"), "攻击:" + std::to_string(militia->attrLst[0].attack));
    EXPECT_TRUE(driver.IsVisible("LeaderLstPanel/Box/Leaders/Content/LeaderRow[0]/Unit"));

    // No soldiers and no maximum morale: an empty bar, no soldier values, no morale on the row.
    Leader().soldierData->soldierId = 0;
    // A maximum of 0 cannot be divided by; the bar has to fall back to 0 and not show an undefined
    // value.
    Leader().maxMorale = 0;
    Open();
    EXPECT_FLOAT_EQ(panel->moraleBar->value(), 0.0f);
    EXPECT_EQ(Text(std::string(kInfo) + "/Unit"), "【无率领士兵】");
    EXPECT_FALSE(driver.IsVisible(std::string(kInfo) + "/UnitInfo"));
    EXPECT_FALSE(driver.IsVisible("LeaderLstPanel/Box/Leaders/Content/LeaderRow[0]/Unit"));
    // The soldier view of a leader without soldiers: no numbers to read.
    ASSERT_TRUE(driver.Click(std::string(kInfo) + "/SoldierBtn"));
    // Only the labels are left, with nothing after the colon, since without a soldier kind there
    // is no table row to take values from.
    EXPECT_EQ(panel->solderTrain->attackText->text(), "攻击:");
    EXPECT_EQ(panel->solderTrain->hpText->text(), "血量:");
    ASSERT_TRUE(driver.Click("LeaderLstPanel/Box/Right/SoldierTrain/CloseBtn"));
    ASSERT_TRUE(driver.Click(std::string(kInfo) + "/TrainBtn"));
    EXPECT_EQ(panel->leaderTrain->curSoldierText->text(), "无统率士兵");
}

TEST_F(LeaderScreens, TrainingTakesOneItemPerPressHowEverOftenTheViewWasRedrawn) {
    const int32_t attack = Leader().attack, hp = Leader().hp;
    // None of the attack item, to see the refusal, and two of the health item, so that a press
    // that took more than one would be noticed.
    Carry(Config::ItemConfigManager::ItemAttack, 0);
    Carry(Config::ItemConfigManager::ItemHP, 2);
    auto* panel = Open();
    ASSERT_TRUE(driver.Click(std::string(kInfo) + "/TrainBtn"));
    // If each redraw added one more click handler to the buttons, a single press would run several
    // times. With two items in stock that would show as hp + 20 and none left, where hp + 10 and 1
    // left are expected.
    panel->ClickLeaderTrain();  // redrawn twice more over the open view
    panel->ClickLeaderTrain();
    const std::string attackItem = Config::ItemConfigManager::GetConfig(Config::ItemConfigManager::ItemAttack)->Name;
    EXPECT_EQ(panel->leaderTrain->itemAttack->text(), attackItem + " x 0 +1");
    ASSERT_TRUE(driver.Click(std::string(kTrain) + "/Items/Attack/UseBtn"));
    EXPECT_EQ(LastHint(), "道具不足!");
    // The refused press must leave the leader as it was; the hint alone would not prove that.
    EXPECT_EQ(Leader().attack, attack);

    ASSERT_TRUE(driver.Click(std::string(kTrain) + "/Items/HP/UseBtn"));
    EXPECT_EQ(Leader().hp, hp + 10);
    EXPECT_EQ(player().warehouse->GetItemCount(Config::ItemConfigManager::ItemHP), 1);
    // The change redrew the view, still shown, and the block.
    EXPECT_TRUE(driver.IsVisible(kTrain));
    const std::string hpItem = Config::ItemConfigManager::GetConfig(Config::ItemConfigManager::ItemHP)->Name;
    EXPECT_EQ(panel->leaderTrain->itemHP->text(), hpItem + " x 1 +10");
    EXPECT_EQ(Text(std::string(kInfo) + "/Attr/HP"), "血量:" + std::to_string(hp + 10));
}

TEST_F(LeaderScreens, ChangingTheSoldierKindStartsItAgainAndClosesTheView) {
    // Level and morale are given values other than 0 so that their reset by the change can be
    // seen.
    Leader().soldierData->soldierLevel = 2;
    Leader().soldierData->morale = 40;
    auto* panel = Open();
    ASSERT_TRUE(driver.Click(std::string(kInfo) + "/TrainBtn"));
    ASSERT_TRUE(driver.Click(std::string(kTrain) + "/Soldier/ChangeBtn"));
    const std::string row1 = std::string(kTrain) + "/UnitSelect/List/Content/UnitRow[1]";
    auto* item = driver.Get(row1)->GetComponent<WarUnitChangeItem>();
    ASSERT_NE(item, nullptr);
    // This row must carry no requirement, otherwise the change could be refused for a reason the
    // test is not about.
    EXPECT_EQ(item->itemText->text(), "无要求");
    const int32_t newUnit = item->data->ID;
    ASSERT_TRUE(driver.Click(row1 + "/ChangeBtn"));
    // The new kind does not inherit what the old one had earned: level 2 and morale 40 both go
    // back to 0, while the view closes and the leader block shows the new name.
    EXPECT_EQ(Leader().soldierData->soldierId, newUnit);
    EXPECT_EQ(Leader().soldierData->soldierLevel, 0);
    EXPECT_EQ(Leader().soldierData->morale, 0);
    EXPECT_FALSE(driver.IsVisible(kTrain));
    EXPECT_EQ(Text(std::string(kInfo) + "/Unit"),
              item->data->Name + " x " + std::to_string(Leader().GetSoldierCount()));
    (void)panel;
}

// The soldiers' own level is an index from 0; the unit table's level lookup counts from 1.
TEST_F(LeaderScreens, SoldierLevelIndexesTheAttributeListWhileGetAttrCountsFromOne) {
    const auto* militia = Config::GetConfig<Config::WarUnitConfig>(Base::PlayerData::FirstLeaderUnit);
    // Index 2 is read below, so at least three levels have to exist.
    ASSERT_GE(militia->attrLst.size(), 3u);
    Base::SoldierData soldiers;
    soldiers.soldierId = militia->ID;
    soldiers.soldierLevel = 2;
    // Level 2 of the soldiers is attrLst[2], but GetAttr(2) is attrLst[1]. The same attributes
    // come from GetAttr(3), so a soldier level passed to GetAttr needs 1 added, or the values are
    // those of the level below.
    EXPECT_EQ(soldiers.GetUnitAttr().attack, militia->attrLst[2].attack);
    EXPECT_EQ(militia->GetAttr(2).attack, militia->attrLst[1].attack);
    EXPECT_EQ(militia->GetAttr(3).attack, soldiers.GetUnitAttr().attack);
}

}  // namespace
}  // namespace Varnok::Testing
