/*
 * Checks the game's own calendar and the clock that continues the last server time with elapsed
 * play time. The clock is a process-wide singleton, so the fixture destroys it around each test
 * that uses it. The timer helpers read that same clock, which is why the tests synchronise it
 * before comparing ticks.
 */
#include <gtest/gtest.h>

#include "core/GameDate.h"
#include "core/TimeManager.h"

using namespace Varnok::Base;
using Varnok::Common::DateTime;

namespace {

TEST(GameDateTest, PassedDaysAndText) {
    EXPECT_EQ(GameDate(1, 1, 1, 0).GetPassedDay(), 0);
    // A month has 30 days and a year four months, so 120 days. Year 1, month 4, day 30 gives 3 *
    // 30 + 29 = 119; the fourth argument adds nothing.
    EXPECT_EQ(GameDate(1, 2, 1, 0).GetPassedDay(), 30);
    EXPECT_EQ(GameDate(2, 1, 1, 0).GetPassedDay(), 120);
    EXPECT_EQ(GameDate(1, 4, 30, 3).GetPassedDay(), 119);
    EXPECT_EQ(GameDate(3, 2, 15, 1).ToString(), "3年2月15日");
}

class ClockTest : public ::testing::Test {
protected:
    // Resetting before and after keeps a time set elsewhere out of these tests, and theirs out of
    // later ones.
    void SetUp() override { TimeManager::DestroyInstanceForTests(); }
    void TearDown() override { TimeManager::DestroyInstanceForTests(); }
    TimeManager& clock() { return TimeManager::Instance(); }
};

TEST_F(ClockTest, BeforeTheFirstSynchronisation) {
    EXPECT_EQ(clock().GetCurrentTimeTick(), 0);
    EXPECT_EQ(clock().serverTime, DateTime::Today());
    EXPECT_FALSE(Utils::IsTimerExpired(1));
    const int64_t due = DateTime::FromCivil(2026, 5, 1).ticks;
    // The current tick is still 0, so the difference in seconds lies far below the 32-bit range
    // and is clamped.
    EXPECT_EQ(Utils::GetTimeSinceTimerTick(due), INT32_MIN);
    EXPECT_EQ(Utils::GetTimeToTimerTick(due), INT32_MIN) << "the negation wraps in 32 bits";
}

TEST_F(ClockTest, ServerTimePlusElapsedPlayTime) {
    const DateTime s = DateTime::FromCivil(2026, 3, 1, 12, 0, 0);
    clock().SetNewServerTimeSync(s, 10.0f);
    clock().clientElapsedTime = 12.5f;
    // 12.5 s elapsed less 10 s at the synchronisation leaves 2.5 s, at 10,000,000 ticks a second.
    EXPECT_EQ(clock().GetCurrentTimeTick(), s.ticks + 25'000'000);

    clock().SetNewServerTimeSync(s, 0.0f);
    // Elapsed time is rounded to whole milliseconds: 0.4 ms becomes 0, and 0.5 ms becomes 1 ms, or
    // 10,000 ticks.
    clock().clientElapsedTime = 0.0004f;
    EXPECT_EQ(clock().GetCurrentTimeTick(), s.ticks);
    clock().clientElapsedTime = 0.0005f;
    EXPECT_EQ(clock().GetCurrentTimeTick(), s.ticks + 10'000);
}

TEST_F(ClockTest, TimerHelpers) {
    const DateTime s = DateTime::FromCivil(2026, 3, 1, 12, 0, 0);
    clock().SetNewServerTimeSync(s, 0.0f);
    const int64_t now = clock().GetCurrentTimeTick();
    // 1.9 seconds are cut towards zero, giving 1 and -1 rather than 2 and -2.
    EXPECT_EQ(Utils::GetTimeSinceTimerTick(now - 19'000'000), 1);
    EXPECT_EQ(Utils::GetTimeSinceTimerTick(now + 19'000'000), -1);
    EXPECT_EQ(Utils::GetTimeToTimerTick(now + 19'000'000), 1);
    EXPECT_EQ(Utils::GetTimeSinceTimerTick(0), 2147483646) << "clamped one below the maximum";
    // A timer due exactly now has expired; one tick later it has not.
    EXPECT_TRUE(Utils::IsTimerExpired(now));
    EXPECT_FALSE(Utils::IsTimerExpired(now + 1));
    EXPECT_TRUE(Utils::IsTimerPassSeconds(now, 0));
    EXPECT_TRUE(Utils::IsTimerPassSeconds(now - Utils::SecondToTick(5), 0));
    EXPECT_FALSE(Utils::IsTimerPassSeconds(now + Utils::SecondToTick(1), 0));
}

}  // namespace
