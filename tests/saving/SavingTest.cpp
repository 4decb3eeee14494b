// Saving and the saved game's real-time duties on a fake clock: the enciphered save through the
// save store, the timers on the unscaled clock and only after it was synchronised, one save for
// several timers, and the saves on going to the background and on quitting.
#include <gtest/gtest.h>

#include "client/ClientCore.h"
#include "client/ClientServices.h"
#include "core/TimeManager.h"
#include "platform/base/DateTime.h"
#include "platform/base/Files.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerData.h"
#include "player/SaveStore.h"
#include "support/ClientFixture.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;
using Base::Utils::SecondToTick;

// Boots the client over a new game and counts SaveInfo messages in saves, so a test can tell how
// many saves its actions caused. Timer tests first call Sync, which gives the clock a known day
// and clears the count, then place due times relative to the tick it returns.
class Saving : public ClientTest {
protected:
    void SetUp() override {
        // The time manager is dropped here and again in TearDown, so no synchronised clock carries
        // over from one test to the next.
        Base::TimeManager::DestroyInstanceForTests();
        RegisterClientServices();
        Boot();
        player = Base::StartNewGame();
        player->userName = "存档测试员";
        ClientInitiator::Instance().isGameRun = true;
        Base::MsgManager::Instance().AddListener(this, Base::EEvent::SaveInfo, [this](const Base::MsgParam&) { ++saves; }, -1, false);
    }
    void TearDown() override {
        if (ClientInitiator::TryInstance()) ClientInitiator::Instance().isGameRun = false;
        Base::TimeManager::DestroyInstanceForTests();
    }
    // The clock set to a known day at the current unscaled time.
    int64_t Sync() {
        Base::TimeManager::Instance().SetNewServerTimeSync(Common::DateTime::FromCivil(2026, 3, 1),
                                                         static_cast<float>(driver.engine().time().unscaledTime));
        core().RunTimers();  // feeds the elapsed time
        // Reset only after RunTimers, since timers already due on the new clock may run there and
        // save; a test then counts from zero.
        saves = 0;
        return Base::TimeManager::Instance().GetCurrentTimeTick();
    }
    // Moves the three due times a day past now, so that a test sees only the timer it makes due
    // itself, or only the saves it asks for.
    void QuietTimers(int64_t now) {
        auto& t = player->GetCounterDownData();
        t.NextGemRefreshTime = t.NextStaminaRecoveryTime = t.NextChessBattleRecoveryTime = now + SecondToTick(86400);
    }
    std::shared_ptr<Base::PlayerData> player;
    int saves = 0;
};

TEST_F(Saving, TheSaveIsEncipheredThroughTheSaveStoreAndReadsBack) {
    core().SavePlayerData();
    EXPECT_EQ(saves, 1);
    auto text = Common::ReadFileText(Base::SaveStore().SavePath());
    ASSERT_TRUE(text);
    EXPECT_EQ(text->find("存档测试员"), std::string::npos) << "the save is enciphered";
    // Only the contents are enciphered: the file still opens as plain JSON. rfind from position 0
    // matches at the very start or not at all.
    EXPECT_EQ(text->rfind("{\"dataLst\":[", 0), 0u);
    auto read = Base::SaveStore().Read();
    ASSERT_EQ(read.outcome, Base::SaveLoadResult::Outcome::Loaded);
    EXPECT_EQ(read.player->userName, "存档测试员");
    // The device settings: compact JSON, not enciphered.
    EXPECT_EQ(core().SaveGlobalData(), R"({"jumpGuide":false})");
}

// With a period of 1800 seconds and a due time 3599 seconds ago, the recoveries at now - 3599 and
// now - 1799 have passed, which makes two. The next due time is counted afresh from now, giving
// now + 1800 rather than the now + 1 that the old rhythm would give.
TEST_F(Saving, StaminaOverdueByAnHourLessASecondRestoresTwoAndIsDueHalfAnHourFromNow) {
    const int64_t now = Sync();
    QuietTimers(now);
    // A copy, so draining its stamina leaves the HQ actor's own data alone.
    auto role = std::make_shared<Base::SerializableRoleData>(*player->HQActorData);
    role->guid = "stamina-test";
    role->curStamina = 0;
    role->enterMission = false;
    player->cityRoleLst.push_back(role);
    player->GetCounterDownData().NextStaminaRecoveryTime = now - SecondToTick(3599);
    EXPECT_TRUE(core().RunTimers());
    EXPECT_EQ(role->curStamina, std::min(2, role->GetMaxStamina()));
    EXPECT_EQ(player->GetCounterDownData().NextStaminaRecoveryTime, now + SecondToTick(1800));
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(core().RunTimers()) << "nothing due on the next tick";
}

TEST_F(Saving, TwoTimersOnOneTickSaveOnceAndNoneRunsBeforeTheClockWasSynchronised) {
    Base::TimeManager::DestroyInstanceForTests();  // the title screen synchronised it
    auto& t = player->GetCounterDownData();
    // Zero is long overdue on any real date, so a timer that ran without a synchronised clock
    // would move it.
    t.NextGemRefreshTime = 0;
    t.NextStaminaRecoveryTime = 0;
    EXPECT_FALSE(core().RunTimers()) << "no timer before the clock was synchronised";
    EXPECT_EQ(t.NextGemRefreshTime, 0);
    const int64_t now = Sync();
    t.NextGemRefreshTime = now - 1;
    t.NextStaminaRecoveryTime = now - 1;
    EXPECT_TRUE(core().RunTimers());
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(t.NextGemRefreshTime, now + SecondToTick(3600));
    EXPECT_EQ(t.NextStaminaRecoveryTime, now + SecondToTick(1800));
}

TEST_F(Saving, ATimeScaleNeverSpeedsTheClock) {
    Sync();
    const int64_t before = Base::TimeManager::Instance().GetCurrentTimeTick();
    driver.engine().time().timeScale = 10;
    driver.Seconds(2);
    driver.engine().time().timeScale = 1;
    // Divided as doubles to keep the fraction. Had the scale of 10 counted, the two seconds would
    // show as about 20.
    const double passed = static_cast<double>(Base::TimeManager::Instance().GetCurrentTimeTick() - before) /
                          static_cast<double>(SecondToTick(1));
    EXPECT_NEAR(passed, 2.0, 0.1);
}

TEST_F(Saving, GoingToTheBackgroundAndQuittingSave) {
    Sync();
    // No timer may fall due here, or its save would be counted with the two expected ones.
    QuietTimers(Base::TimeManager::Instance().GetCurrentTimeTick());
    player->userName = "后台";
    core().OnApplicationPause(true);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(Base::SaveStore().Read().player->userName, "后台");
    Base::CurrentPlayerSlot() = player;
    // A different name before each save shows that the file read back came from that save and not
    // the one before.
    player->userName = "退出";
    core().OnApplicationQuit();
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(Base::SaveStore().Read().player->userName, "退出");
}

}  // namespace
}  // namespace Varnok::Testing
