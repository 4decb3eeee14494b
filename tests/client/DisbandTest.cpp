// The tavern's disband screens: the multi-role selection, chosen by clicks, handed to the player
// data's disbanding (its reward is tested with the roster), then the hint and the save.
#include <gtest/gtest.h>

#include "client/screens/common/SelectMultiRolePanel.h"
#include "units/Adventurer.h"
#include "support/ClientFixture.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

// Player data reduced to what the disband screens use. Both role lists are the same, and the
// prefix written by Disband() tells which of the two calls arrived.
class Tavern : public IClientPlayerServices {
public:
    std::vector<Base::RoleDataPtr> DisbandableCityRoles() const override { return roles; }
    std::vector<Base::RoleDataPtr> TavernRoles() const override { return roles; }
    void DisbandCityRoles(const std::vector<std::shared_ptr<Base::Adventurer>>& chosen) override {
        Disband("city", chosen);
    }
    void DisbandTavernRoles(const std::vector<std::shared_ptr<Base::Adventurer>>& chosen) override {
        Disband("tavern", chosen);
    }
    void SavePlayerData() override { ++saves; }
    void Disband(const std::string& where, const std::vector<std::shared_ptr<Base::Adventurer>>& chosen) {
        // Counted once for each call, outside the loop, so an empty choice raises disbands to 1
        // and leaves gone empty.
        ++disbands;
        for (const auto& unit : chosen) gone.push_back(where + ":" + unit->guid);
    }
    std::vector<Base::RoleDataPtr> roles;
    std::vector<std::string> gone;
    int disbands = 0;
    int saves = 0;
};

class Disband : public ClientTest {
protected:
    // Boots first, then fills and registers the tavern. The screens are opened only in the tests,
    // so they find all three roles.
    Disband() {
        Boot();
        tavern = std::make_shared<Tavern>();
        for (int32_t profession : {3132, 3132, 1001}) {
            auto role = std::make_shared<Base::SerializableRoleData>();
            role->profession = profession;
            // The size is read before the role is added, which gives the guids g0, g1 and g2 in
            // row order. The first two roles share a profession, so only the guid and the name
            // tell them apart.
            role->guid = "g" + std::to_string(tavern->roles.size());
            role->name = "队员" + std::to_string(tavern->roles.size());
            role->level = 1;
            tavern->roles.push_back(role);
        }
        RegisterClientPlayerServices(tavern);
    }
    void ClickRow(std::size_t i) {
        auto* panel = ui().GetCachedPanel<SelectMultiRolePanel>(UIPanelType::SelectMultiRolePanel);
        // The rows need a frame to be laid out, or their screen centres would not be where the
        // click has to land.
        driver.Frames(1);
        std::vector<Engine::GameObject*> rows;
        for (const auto& child : panel->listRoot->gameObject()->children()) rows.push_back(child.get());
        // The click goes through the screen position, so it also tests that the row can be hit. A
        // row that does not exist makes at() throw.
        driver.ClickAt(Engine::ScreenCenter(*rows.at(i)));
    }
    std::shared_ptr<Tavern> tavern;
};

TEST_F(Disband, TheChosenCityRolesGoToThePlayerDataInOneCallThenAHintAndASave) {
    core().ShowDisbandPanel();
    ClickRow(0);
    ClickRow(1);
    ClickRow(2);
    driver.Frames(1);
    EXPECT_EQ(driver.TextOf("SelectMultiRolePanel/Box/Count"), "已选择3/3");
    ASSERT_TRUE(driver.Click("SelectMultiRolePanel/Box/ConfirmBtn"));
    // The guids arrive in the order of the clicks, each with the city prefix, so the tavern's
    // disbanding was not involved.
    EXPECT_EQ(tavern->gone, (std::vector<std::string>{"city:g0", "city:g1", "city:g2"}));
    EXPECT_EQ(tavern->disbands, 1);
    EXPECT_EQ(tavern->saves, 1);
    driver.Frames(1);
    EXPECT_NE(driver.Dump().find("遣散成功!"), std::string::npos);
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::SelectMultiRolePanel));
}

TEST_F(Disband, AnEmptySelectionStillHintsAndSavesAndAClickAgainUnchooses) {
    core().ShowTavernDisbandPanel();
    ClickRow(1);
    // The second click on the same row takes the choice back, so the confirmation sends an empty
    // list.
    ClickRow(1);
    ASSERT_TRUE(driver.Click("SelectMultiRolePanel/Box/ConfirmBtn"));
    EXPECT_TRUE(tavern->gone.empty());
    EXPECT_EQ(tavern->disbands, 1) << "the tavern's disbanding runs for an empty choice too";
    EXPECT_EQ(tavern->saves, 1);
    driver.Frames(1);
    EXPECT_NE(driver.Dump().find("酒馆遣散成功!"), std::string::npos);
}

}  // namespace
}  // namespace Varnok::Testing
