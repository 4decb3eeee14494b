#include <gtest/gtest.h>

#include <vector>

#include "battle/BattleWeather.h"
#include "battle/ElementResource.h"
#include "config/ConfigManager.h"
#include "config/ProfessionConfig.h"
#include "config/WeatherConfig.h"
#include "support/ConfigFixture.h"
#include "support/TestSupport.h"

using namespace Varnok;
using namespace Varnok::Base;

namespace {

using R = EResBarType;
constexpr R N = R::None, L = R::Light, D = R::Dark;

ElementResource Bar(std::vector<R> slots) {
    ElementResource bar(static_cast<int32_t>(slots.size()));
    bar.resLst = std::move(slots);
    return bar;
}

TEST(ElementResourceTest, TakesFromTheOwnHalfFirstAndRecentres) {
    ElementResource bar = Bar({N, L, D, D, N, L});
    EXPECT_EQ(bar.GetResCount(), 4);
    EXPECT_FALSE(bar.IsCurTeamFull(EBattleTeamType::Attacker));  // slot 0 is empty
    // Visits slot 2 (the dark), slot 3 (only light is owed now), slot 1 (the light), then stops.
    bar.CosRes(EBattleTeamType::Attacker, 1, 1);
    EXPECT_EQ(bar.resLst, (std::vector<R>{N, N, N, D, L, N}));

    ElementResource defender = Bar({D, L, L, N, D, L});
    // Slot 3 is empty, slot 2 is light (dark is owed), slot 4 gives the dark, then light from slot 1.
    defender.CosRes(EBattleTeamType::Defender, 1, 1);
    EXPECT_EQ(defender.resLst, (std::vector<R>{N, D, L, N, L, N}));

    ElementResource full = Bar({L, D, L, N, N, N});
    EXPECT_TRUE(full.IsCurTeamFull(EBattleTeamType::Attacker));
    EXPECT_FALSE(full.IsCurTeamFull(EBattleTeamType::Defender));

    // Nothing owed: nothing taken, but the bar still recentres.
    ElementResource idle = Bar({L, N, N, N, N, D});
    idle.CosRes(EBattleTeamType::Attacker, 0, 0);
    EXPECT_EQ(idle.resLst, (std::vector<R>{N, L, N, N, D, N}));
}

TEST(ElementResourceTest, SmallAndOddBars) {
    ElementResource three = Bar({L, D, L});
    three.Recenter();  // nothing moves
    EXPECT_EQ(three.resLst, (std::vector<R>{L, D, L}));
    EXPECT_TRUE(three.IsCurTeamFull(EBattleTeamType::Attacker));  // slot 0 only
    three.resLst[1] = N;
    EXPECT_FALSE(three.IsCurTeamFull(EBattleTeamType::Defender));  // slot 1 only; slot 2 is nobody's
    // The walk reaches past the end of an odd bar; it skips that and takes nothing more.
    three.CosRes(EBattleTeamType::Attacker, 3, 0);
    EXPECT_EQ(three.resLst, (std::vector<R>{N, N, L}));

    ElementResource one(1);
    EXPECT_TRUE(one.IsCurTeamFull(EBattleTeamType::Defender));
    ElementResource fresh(6);
    EXPECT_EQ(fresh.resLst, std::vector<R>(6, N));
    EXPECT_EQ(fresh.GetResCount(), 0);

    ElementResource moves = Bar({L, N, D, N});
    moves.RecenterItem(2, 1);
    EXPECT_EQ(moves.resLst, (std::vector<R>{L, D, N, N}));
    moves.RecenterItem(0, 1);  // occupied: stays
    moves.MoveItem(0, 3);
    EXPECT_EQ(moves.resLst, (std::vector<R>{N, D, N, L}));
}

TEST(BattleWeatherTest, Texts) {
    Testing::TempDataDir data;
    Testing::FixtureTables<Config::ConfigManager<Config::WeatherConfig>> weathers(
        {{"WeatherConfig", R"({"data":[{"ID":1,"Name":"烈日","round":3,"godId":3301},{"ID":2,"round":2}]})"}});
    Testing::FixtureTables<Config::ProfessionConfigManager> gods(
        {{"ProfessionConfig", R"({"data":[{"ID":3301,"Name":"太阳神"}]})"}});

    BattleWeather weather;
    weather.weatherId = 1;
    weather.curRound = 2;
    EXPECT_EQ(weather.GetRoundStr(), "2/3");
    EXPECT_EQ(weather.GetStr(), "太阳神");
    ASSERT_NE(weather.GetConfig(), nullptr);
    EXPECT_EQ(weather.GetConfig()->ID, 1);

    BattleWeather godless;
    godless.weatherId = 2;
    godless.curRound = 1;
    EXPECT_EQ(godless.GetStr(), "");
    EXPECT_EQ(godless.GetRoundStr(), "1/2");
}

}  // namespace
