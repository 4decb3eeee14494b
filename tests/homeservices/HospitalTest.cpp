// The hospital: a role's stamina restored for a video (also when the video ends after the screen
// or the role went), and the beds' speed-up paid, refused or hidden.
#include <gtest/gtest.h>

#include "client/GameHelper.h"
#include "client/Popups.h"
#include "client/screens/home/HospitalPanel.h"
#include "units/SerializableRoleData.h"
#include "config/GameConsts.h"
#include "config/RewardPoolConfig.h"
#include "player/PlayerRecords.h"
#include "homeservices/HomeServicesFixture.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

// Drives the hospital screen through its buttons and checks what a press leaves in the player's
// record, the store and the save counter. SetUp leaves one role in the barracks short of stamina;
// AskToHeal goes from the heal button to the confirmed box, and the fixture then watches the
// video, so the stamina is looked at only after both steps. The speed-up test works on the next
// heal time and the held gems, and the last test reads the bed selection without opening a screen.
constexpr int32_t kGems = 30;

class Hospital : public HomeServicesTest {
protected:
    void SetUp() override {
        ASSERT_FALSE(player().cityRoleLst.empty());
        // Everyone is filled first and one role is drained afterwards, so the choice list has a
        // single entry to offer.
        for (const auto& role : player().cityRoleLst) role->curStamina = role->GetMaxStamina();
        tired = player().cityRoleLst.front();
        tired->soldierBreakCount = 1;
        tired->curStamina = 2;
    }
    void Open() {
        ui().OpenPanel(UIPanelType::HospitalPanel);
        driver.Frames(1);
    }
    // The heal button, the one tired role picked and the box confirmed.
    void AskToHeal() {
        ASSERT_TRUE(driver.Click("HospitalPanel/Box/Buttons/HealBtn"));
        driver.Frames(1);
        ASSERT_TRUE(driver.Click("ChooseRolePanel/Box/View/Content/RoleBtn[0]"));
        EXPECT_FALSE(driver.IsVisible("ChooseRolePanel/Box/View/Content/RoleBtn[1]"));
        driver.Frames(1);
        ASSERT_NE(Box(), nullptr);
        EXPECT_NE(Box()->content->text().find("(体力:2/5)回复全部体力？"), std::string::npos);
        ASSERT_TRUE(driver.Click("Confirm1Btn"));
        driver.Frames(2);
    }
    Base::RoleDataPtr tired;
};

TEST_F(Hospital, AVideoRestoresTheWholeStaminaAndSaves) {
    Open();
    ASSERT_NO_FATAL_FAILURE(AskToHeal());
    ASSERT_NO_FATAL_FAILURE(WatchAdvertToTheEnd());
    EXPECT_EQ(tired->curStamina, 5);
    EXPECT_EQ(saver->saves, 1);
    EXPECT_TRUE(Opening(UIPanelType::HospitalPanel));
}

TEST_F(Hospital, AVideoEndingAfterTheScreenClosedGrantsAndSavesButOpensNothing) {
    Open();
    ASSERT_NO_FATAL_FAILURE(AskToHeal());
    // The advert is still running here: it outlives the cleared canvas, and its reward has to
    // reach the role without the panel.
    ui().ClearCanvas();
    ASSERT_NO_FATAL_FAILURE(WatchAdvertToTheEnd());
    EXPECT_EQ(tired->curStamina, 5);
    EXPECT_EQ(saver->saves, 1);
    EXPECT_FALSE(Opening(UIPanelType::HospitalPanel));
}

TEST_F(Hospital, AVideoEndingAfterTheRoleLeftGrantsNothing) {
    Open();
    ASSERT_NO_FATAL_FAILURE(AskToHeal());
    // The role leaves the list, but tired still holds the record, so its stamina can be read after
    // the video.
    std::erase(player().cityRoleLst, tired);
    ASSERT_NO_FATAL_FAILURE(WatchAdvertToTheEnd());
    EXPECT_EQ(tired->curStamina, 2);
    EXPECT_EQ(saver->saves, 0);
}

TEST_F(Hospital, ABarracksAtFullStaminaOffersNobody) {
    tired->curStamina = tired->GetMaxStamina();
    Open();
    ASSERT_TRUE(driver.Click("HospitalPanel/Box/Buttons/HealBtn"));
    driver.Frames(1);
    EXPECT_TRUE(Opening(UIPanelType::ChooseRolePanel));
    EXPECT_FALSE(driver.IsVisible("ChooseRolePanel/Box/View/Content/RoleBtn[0]"));
}

TEST_F(Hospital, TheSpeedUpShowsWhileABedHealsAndIsPaidWhole) {
    const auto price = HospitalPanel::GetCostKVP(Base::GameConsts::HospitalHealGem);
    ASSERT_EQ(price.size(), 1u);
    const int32_t gems = price.front().count;
    auto& counters = player().GetCounterDownData();
    counters.NextHospitalTime = 0;
    Open();
    EXPECT_FALSE(driver.IsVisible("HospitalPanel/Box/Buttons/SpeedUpBtn"));

    counters.NextHospitalTime = GameHelper::GetCurrentTimeTick() + Base::Utils::SecondToTick(600);
    // The panel is opened anew so that the button is judged against the new heal time, ten minutes
    // ahead.
    ui().ClearCanvas();
    Open();
    ASSERT_TRUE(driver.IsVisible("HospitalPanel/Box/Buttons/SpeedUpBtn"));
    struct Case {
        bool synced;
        int32_t held;
        std::string hint;
    };
    // One obstacle at a time: enough gems with the clock unsynchronised, then a synchronised clock
    // with one gem too few. Either refusal must leave the gems, the due time and the save count
    // alone.
    for (const Case& c : {Case{false, gems, "未同步时间，无法使用该功能!"}, Case{true, gems - 1, "物资不足!"}}) {
        SCOPED_TRACE(c.hint);
        Base::TimeManager::Instance().syncServerTimer = c.synced;
        SetHeld(kGems, c.held);
        const int64_t due = counters.NextHospitalTime;
        ASSERT_TRUE(driver.Click("HospitalPanel/Box/Buttons/SpeedUpBtn"));
        EXPECT_EQ(LastHint(), c.hint);
        EXPECT_EQ(Held(kGems), c.held);
        EXPECT_EQ(counters.NextHospitalTime, due);
        EXPECT_EQ(saver->saves, 0);
    }
    Base::TimeManager::Instance().syncServerTimer = true;
    SetHeld(kGems, gems + 3);
    ASSERT_TRUE(driver.Click("HospitalPanel/Box/Buttons/SpeedUpBtn"));
    driver.Frames(1);
    EXPECT_EQ(LastHint(), "治疗已完成");
    EXPECT_EQ(Held(kGems), 3);
    EXPECT_TRUE(HospitalPanel::CheckHealing());
    EXPECT_EQ(saver->saves, 1);
    EXPECT_FALSE(driver.IsVisible("HospitalPanel/Box/Buttons/SpeedUpBtn"));
}

TEST_F(Hospital, ABedNamesItsRoleByTheHospitalListOrTheBarracks) {
    // A copy under its own guid, so that the role in bed and the role in the barracks cannot be
    // mistaken for each other.
    auto lying = std::make_shared<Base::SerializableRoleData>(*tired);
    lying->guid = "in-bed";
    player().hospitalRoleLst = {lying};
    struct Case {
        HospitalSelectData select;
        Base::RoleDataPtr role;
        std::string guid;
    };
    // The first flag gives no role at all. With the second the number is an index into the
    // hospital list, where 0 finds the lying role and 3 is past the end of a list of one. With
    // neither, the guid is looked up in the barracks.
    const Case cases[] = {
        {{true, false, 0, ""}, nullptr, ""},
        {{false, true, 0, ""}, lying, "in-bed"},
        {{false, true, 3, ""}, nullptr, ""},
        {{false, false, 0, tired->guid}, tired, tired->guid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guid);
        EXPECT_EQ(c.select.GetRole(), c.role);
        EXPECT_EQ(c.select.GetGuid(), c.guid);
    }
}

}  // namespace
}  // namespace Varnok::Testing
