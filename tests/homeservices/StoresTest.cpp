// The housekeeper's collection, the home store and the boxes opened in a chosen number.
#include <gtest/gtest.h>

#include <limits>

#include "client/screens/home/HousekeeperPanel.h"
#include "config/ItemConfig.h"
#include "core/EEvent.h"
#include "core/MsgManager.h"
#include "homeservices/HomeServicesFixture.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

// Sets up stock for the player, works three screens by their buttons and compares the store
// afterwards. Amounts are put in place with SetHeld or written straight into a production entry,
// so a panel is opened, or told of the change, only after that. HeldBesides and BoxItem serve the
// box test, which knows what it spends but not what it gets.
constexpr const char* kBoxRow = "OpenBoxPanel/Box/View/Content/Box[0]/";

class Stores : public HomeServicesTest {
protected:
    // Everything in the store but that item.
    int64_t HeldBesides(int32_t itemId) {
        int64_t sum = 0;
        for (const auto& stack : player().GetAllGlobalItemLst())
            if (stack->ID() != itemId) sum += stack->count;
        return sum;
    }
    // The first box kind of the tables.
    static int32_t BoxItem() {
        // The first city item with a common reward is taken; 0 stands for none found, and the
        // caller asserts against it.
        for (const auto* row : Config::ItemConfigManager::GetConfigLst(Base::ItemType::CityItem))
            if (row->commonRewardId != 0) return row->ID;
        return 0;
    }
};

TEST_F(Stores, TheHousekeeperCollectsEveryStockIntoTheStore) {
    const auto entries = player().GetGatherProductionLst();
    ASSERT_FALSE(entries.empty());
    auto entry = entries.front();
    // Seven is put in stock by hand so that the collected amount is known: the row reads 7 before
    // and 0 after.
    entry->itemReward.count = 7;
    const int32_t itemId = entry->itemReward.itemId;
    const int32_t before = Held(itemId);
    ui().OpenPanel(UIPanelType::HousekeeperPanel);
    driver.Frames(1);
    EXPECT_EQ(driver.TextOf("HousekeeperPanel/Box/View/Content/Gather[0]/Stock"),
              "7/" + std::to_string(entry->GetMaxValue()));
    ASSERT_TRUE(driver.Click("HousekeeperPanel/Box/GatherBtn"));
    driver.Frames(1);
    EXPECT_EQ(Held(itemId), before + 7);
    EXPECT_EQ(entry->itemReward.count, 0);
    EXPECT_EQ(driver.TextOf("HousekeeperPanel/Box/View/Content/Gather[0]/Stock"),
              "0/" + std::to_string(entry->GetMaxValue()));

    // With no production left the same button answers with a hint instead.
    player().productionLst.clear();
    ASSERT_TRUE(driver.Click("HousekeeperPanel/Box/GatherBtn"));
    EXPECT_EQ(LastHint(), "暂无生产建筑！");
}

TEST_F(Stores, TheHomeStoreListsEveryStackAndKeepsThePick) {
    // Two different items guarantee the two stacks asserted below.
    SetHeld(60, 2);
    SetHeld(61, 1);
    ui().OpenPanel(UIPanelType::HQWarehousePanel);
    driver.Frames(1);
    const auto stacks = player().GetAllGlobalItemLst();
    ASSERT_GE(stacks.size(), 2u);
    EXPECT_TRUE(driver.IsVisible("HQWarehousePanel/Box/Items/View/Content/Entry[" + std::to_string(stacks.size() - 1) + "]"));
    // The last entry is picked, with three stacks Entry[2], so the detail must follow the list's
    // order and not just show the first.
    ASSERT_TRUE(driver.Click("HQWarehousePanel/Box/Items/View/Content/Entry[" + std::to_string(stacks.size() - 1) + "]"));
    driver.Frames(1);
    const auto* row = Config::ItemConfigManager::GetConfig(stacks.back()->ID());
    EXPECT_EQ(driver.TextOf("HQWarehousePanel/Box/Detail/Desc"), row->desc);
    EXPECT_FALSE(driver.IsVisible("HQWarehousePanel/Box/Detail/UseBtn"));
    // The stack picked goes: the detail goes with it.
    SetHeld(stacks.back()->ID(), 0);
    // The store was changed directly, so the change is announced here for the open panel to look
    // again.
    Base::MsgManager::Instance().DispatchMsg(Base::EEvent::ItemChange);
    driver.Frames(1);
    EXPECT_FALSE(driver.IsVisible("HQWarehousePanel/Box/Detail"));
}

TEST_F(Stores, BoxesOpenInTheChosenNumberUpToWhatIsHeld) {
    const int32_t box = BoxItem();
    ASSERT_NE(box, 0);
    SetHeld(box, 3);
    ui().OpenPanel(UIPanelType::OpenBoxPanel);
    driver.Frames(1);
    // Nothing chosen: nothing opens.
    ASSERT_TRUE(driver.Click(std::string(kBoxRow) + "OpenBtn"));
    EXPECT_EQ(Held(box), 3);
    EXPECT_EQ(saver->saves, 0);
    // Four presses against three held: the fourth must not carry the number past the stock.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(driver.Click(std::string(kBoxRow) + "AddBtn"));
    EXPECT_EQ(driver.TextOf(std::string(kBoxRow) + "Count"), "3/3");
    // The test assumes nothing about what the boxes give, so the rest of the store is totalled and
    // must simply grow.
    const int64_t before = HeldBesides(box);
    ASSERT_TRUE(driver.Click(std::string(kBoxRow) + "OpenBtn"));
    driver.Frames(1);
    EXPECT_EQ(Held(box), 0);
    EXPECT_EQ(saver->saves, 1);
    EXPECT_FALSE(driver.IsVisible(kBoxRow));
    // The boxes gave something in their place.
    EXPECT_GT(HeldBesides(box), before);
}

}  // namespace
}  // namespace Varnok::Testing
