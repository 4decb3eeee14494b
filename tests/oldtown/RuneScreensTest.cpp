// The rune screens: a player without runes gets one empty row, the selectors step through the
// trap tables, a completed row becomes the player's trap setting when the screen closes, a row
// left incomplete never wipes a rune the player had, and the book lists the rune skills.
#include <gtest/gtest.h>

#include "client/UIManager.h"
#include "client/UIPanelType.h"
#include "client/Widgets.h"
#include "client/screens/older/RuneListPanel.h"
#include "config/TrapConfig.h"
#include "config/TrapSkillConfig.h"
#include "player/PlayerData.h"
#include "support/ConfigFixture.h"
#include "warzonescreens/NewGameScreens.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

class Runes : public NewGameScreens {
protected:
    Fixture<Config::TrapConfig> types{Docs{{"TrapConfig", R"({"data":[
        {"ID":1,"Name":"踏板","Desc":"踩中时"},{"ID":2,"Name":"连弩","Desc":"靠近时"}]})"}}};
    Fixture<Config::TrapSkillConfig> skills{Docs{{"TrapSkillConfig", R"({"data":[
        {"ID":10,"Name":"尖刺","Desc":"刺伤敌人","Value":3},{"ID":11,"Name":"烈焰","Desc":"点燃敌人","Value":5}]})"}}};

    RuneListPanel* Panel() { return dynamic_cast<RuneListPanel*>(ui().GetCachedPanel(UIPanelType::RuneListPanel)); }
    void Open() {
        ui().OpenPanel(UIPanelType::RuneListPanel);
        driver.Frames(1);
    }
    static std::string Row(int i) { return "RuneListPanel/Box/View/Content/Rune[" + std::to_string(i) + "]"; }
    void Step(int row, const std::string& selector, int times) {
        for (int i = 0; i < times; ++i) ASSERT_TRUE(driver.Click(Row(row) + "/" + selector + "/Right"));
    }
    static std::shared_ptr<Base::SerializableTrapData> Rune(int32_t trigger, int32_t core, int32_t charge) {
        auto rune = std::make_shared<Base::SerializableTrapData>();
        rune->triggerType = trigger;
        rune->triggerEffect = 10;
        rune->coreType = core;
        rune->coreEffect = 11;
        rune->chargeEffect = charge;
        return rune;
    }
    struct Ids {
        int32_t trigger, triggerEffect, core, coreEffect, charge;
        bool operator==(const Ids&) const = default;
    };
    static std::vector<Ids> Settings() {
        std::vector<Ids> out;
        for (const auto& r : player().traps) out.push_back({r->triggerType, r->triggerEffect, r->coreType, r->coreEffect, r->chargeEffect});
        return out;
    }
};

TEST_F(Runes, ANewPlayerGetsOneEmptyRowAndACompletedRowBecomesTheSettingOnClose) {
    player().traps.clear();
    Open();
    ASSERT_EQ(Panel()->Rows().size(), 1u);
    EXPECT_EQ(driver.TextOf(Row(0) + "/TriggerType/Value"), "无");
    EXPECT_EQ(driver.TextOf("RuneListPanel/Box/Level"), "符文等级.1");
    EXPECT_EQ(driver.TextOf("RuneListPanel/Box/Exp/Value"), "10/200");
    // Closing with the row incomplete leaves the player without runes.
    ui().ClosePanel("RuneListPanel");
    EXPECT_TRUE(player().traps.empty());

    Open();
    Step(0, "TriggerType", 2);  // 无, 踏板, 连弩
    Step(0, "TriggerSkill", 1);
    Step(0, "CoreType", 1);
    Step(0, "CoreSkill", 2);
    Step(0, "TriggerType", 1);  // past the last option it stays
    EXPECT_EQ(driver.TextOf(Row(0) + "/TriggerType/Value"), "连弩");
    ui().ClosePanel("RuneListPanel");
    EXPECT_TRUE(player().traps.empty());  // still no charge
    Open();
    EXPECT_EQ(driver.TextOf(Row(0) + "/CoreSkill/Value"), "烈焰");  // the row kept its values
    Step(0, "ChargeType", 1);
    ui().ClosePanel("RuneListPanel");
    EXPECT_EQ(Settings(), (std::vector<Ids>{{2, 10, 1, 11, 10}}));
}

TEST_F(Runes, ClosingNeverWipesARuneTheRowWasLeftIncompleteFor) {
    player().traps = {Rune(1, 2, 11), Rune(2, 1, 10)};
    Open();
    ASSERT_EQ(Panel()->Rows().size(), 2u);
    EXPECT_EQ(driver.TextOf(Row(0) + "/TriggerType/Value"), "踏板");
    EXPECT_EQ(driver.TextOf(Row(1) + "/ChargeType/Value"), "尖刺");
    // The first rune's charge taken back to none, the second's core changed.
    ASSERT_TRUE(driver.Click(Row(0) + "/ChargeType/Left"));
    ASSERT_TRUE(driver.Click(Row(0) + "/ChargeType/Left"));
    EXPECT_EQ(driver.TextOf(Row(0) + "/ChargeType/Value"), "无");
    Step(1, "CoreType", 1);
    ui().ClosePanel("RuneListPanel");
    EXPECT_EQ(Settings(), (std::vector<Ids>{{1, 10, 2, 11, 11}, {2, 10, 2, 11, 10}}));
    // Opening and closing again changes nothing.
    Open();
    ui().ClosePanel("RuneListPanel");
    EXPECT_EQ(Settings(), (std::vector<Ids>{{1, 10, 2, 11, 11}, {2, 10, 2, 11, 10}}));
}

TEST_F(Runes, TheBookListsEveryRuneSkillWithItsDescription) {
    Open();
    ASSERT_TRUE(driver.Click("RuneListPanel/Box/BookBtn"));
    driver.Frames(1);
    ASSERT_TRUE(ui().IsPanelOpening(UIPanelType::RuneSkillPanel));
    EXPECT_EQ(driver.TextOf("RuneSkillPanel/Box/View/Content/Skill[1]/Name"), "烈焰");
    EXPECT_EQ(driver.TextOf("RuneSkillPanel/Box/View/Content/Skill[1]/Desc"), "点燃敌人");
    EXPECT_FALSE(driver.IsVisible("RuneSkillPanel/Box/Empty"));
}

}  // namespace
}  // namespace Varnok::Testing
