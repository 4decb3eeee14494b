/*
 * Feeds small JSON tables to the config managers and checks what reading them back gives: defaults
 * for omitted fields, enum values, the weather lists by type and the drawing of shop goods. A test
 * first builds a local table object from JSON text, then reaches the rows by ID through GetConfig
 * or through a manager's static functions. The tables therefore have to stand before the first
 * lookup and stay in scope until the last one. The shop tests also share one set of strategy rows
 * and reseed the random generator, so their draws repeat from run to run.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "config/BattleEventConfig.h"
#include "config/ConfigManager.h"
#include "config/InteractObjectConfig.h"
#include "config/StrategyConfig.h"
#include "config/StrategyEffectConfig.h"
#include "config/WeatherConfig.h"
#include "core/Random.h"
#include "support/ConfigFixture.h"
#include "support/TestSupport.h"

using namespace Varnok;
using namespace Varnok::Config;
using Base::EWeatherType;

namespace {

using Testing::Docs;

class WeatherTablesTest : public ::testing::Test {
protected:
    // gtest builds a new fixture object for each test, so this directory is made before the test
    // body starts and outlives the tables declared inside it.
    Testing::TempDataDir data;
};

// Reduces rows to their IDs in the order given, so a comparison checks the order as well as the
// content. The pointers are followed without a null check.
std::vector<int32_t> Ids(const std::vector<const WeatherConfig*>& rows) {
    std::vector<int32_t> ids;
    for (const WeatherConfig* r : rows) ids.push_back(r->ID);
    return ids;
}

TEST_F(WeatherTablesTest, WeatherWithoutRarityIsNeverListed) {
    Testing::FixtureTables<ConfigManager<WeatherConfig>> weathers(Docs{{"WeatherConfig", R"({"data":[
        {"ID":1,"rare":0,"weatherType":1,"godId":3301,"round":3,"changeMin":2},
        {"ID":2,"weatherType":2},
        {"ID":3,"rare":2,"weatherType":2,"changeMin":-1,"changeMax":1},
        {"ID":4,"rare":3,"weatherType":1,"foreverFlag":true,"requireWarzoneId":1},
        {"ID":5,"rare":-2}]})"}});
    const WeatherConfig* unrated = GetConfig<WeatherConfig>(2);
    ASSERT_NE(unrated, nullptr);
    // An omitted rarity reads as -1, not 0, because 0 is a real rarity: row 1 has it and is listed
    // below. An omitted round simply reads as 0.
    EXPECT_EQ(unrated->rare, -1);
    EXPECT_EQ(unrated->round, 0);
    EXPECT_EQ(GetConfig<WeatherConfig>(1)->godId, 3301);
    EXPECT_TRUE(GetConfig<WeatherConfig>(4)->foreverFlag);

    // Row 2 (rarity -1 by default) and row 5 (a written -2) drop out, which leaves 1 and 4 as
    // Light and 3 as Dark. The size is checked before the indexing, since indexing a standard map
    // adds a missing key.
    auto dic = WeatherConfigManager::GetWeatherTypeDic();
    EXPECT_EQ(dic.size(), 2u);  // no entry for None: no weather of that type has a rarity
    EXPECT_EQ(Ids(dic[EWeatherType::Light]), (std::vector<int32_t>{1, 4}));
    EXPECT_EQ(Ids(dic[EWeatherType::Dark]), (std::vector<int32_t>{3}));
}

TEST_F(WeatherTablesTest, StrategyEffectDefaultsToAnyActorType) {
    Testing::FixtureTables<ConfigManager<StrategyEffectConfig>> effects(Docs{{"StrategyEffectConfig", R"({"data":[
        {"ID":1,"targetSelectRange":4,"EffectList":[{"type":1,"value":30}]},
        {"ID":2,"actorTypeFilter":1,"targetRedirect":1,"unitEffectParam":2,"roleEffect":2}]})"}});
    const StrategyEffectConfig* any = GetConfig<StrategyEffectConfig>(1);
    const StrategyEffectConfig* prisoners = GetConfig<StrategyEffectConfig>(2);
    // Stops the test here if either row is missing, as the lines below follow both pointers.
    ASSERT_TRUE(any && prisoners);
    EXPECT_EQ(any->actorTypeFilter, Base::EActorType::None);
    EXPECT_EQ(any->targetSelectRange, EStrategyTarget::Front);
    ASSERT_EQ(any->EffectList.size(), 1u);
    EXPECT_EQ(any->EffectList[0].value, 30);
    EXPECT_EQ(prisoners->actorTypeFilter, Base::EActorType::Prisoner);
    EXPECT_EQ(prisoners->targetRedirect, EStrategyTargetRedirect::Random);
    EXPECT_EQ(prisoners->roleEffect, EBuildingRoleEffect::Free);
}

TEST_F(WeatherTablesTest, BattleObjectRowsReadTheirFields) {
    Testing::FixtureTables<ConfigManager<BattleEventConfig>> events(Docs{{"BattleEventConfig", R"({"data":[{"ID":1,"missionMasterId":3302}]})"}});
    // The list has to keep its order and its negative entry. Both tables can stand side by side
    // because they hold different config types.
    Testing::FixtureTables<ConfigManager<InteractObjectConfig>> objects(Docs{{"InteractObjectConfig", R"({"data":[{"ID":1,"Profession":1011,"DeathCard":720,"AmendElement":[1,-1]}]})"}});
    EXPECT_EQ(GetConfig<BattleEventConfig>(1)->missionMasterId, 3302);
    EXPECT_EQ(GetConfig<InteractObjectConfig>(1)->AmendElement, (std::vector<int32_t>{1, -1}));
}

// Strategy rows of every rarity; only some are of the Event type.
const char* kStrategyRows = R"({"data":[
    {"ID":400,"rare":0},{"ID":401,"rare":0,"cardType":2},{"ID":402,"rare":1,"cardType":2},
    {"ID":403,"rare":2,"cardType":2},{"ID":404,"rare":3,"cardType":2},{"ID":405,"rare":4,"cardType":2},
    {"ID":406,"rare":4}]})";

TEST_F(WeatherTablesTest, ShopGoodsKeepToTheAskedCardType) {
    Testing::FixtureTables<ConfigManager<StrategyConfig>> rows(Docs{{"StrategyConfig", kStrategyRows}});
    // A fixed seed makes the 200 draws below the same in every run, so the check on seen IDs
    // cannot fail by chance.
    Base::Utils::RandomTool::Reseed(5);
    // Asking for no goods draws nothing, so even a type that makes a larger request throw gives an
    // empty list.
    EXPECT_TRUE(StrategyConfigManager::GetShopGoods(0, EStrategyCardType::Reinforce).empty());

    // Only five rows, 401 to 405, are Event cards, one for each rarity from 0 to 4. Getting 200
    // goods from them means that the same card may come up again.
    std::vector<const StrategyConfig*> goods = StrategyConfigManager::GetShopGoods(200, EStrategyCardType::Event);
    ASSERT_EQ(goods.size(), 200u);
    std::set<int32_t> seen;
    for (const StrategyConfig* g : goods) {
        EXPECT_EQ(g->cardType, EStrategyCardType::Event);
        seen.insert(g->ID);
    }
    EXPECT_TRUE(seen.count(401) && seen.count(402));  // the common rarities come up
}

TEST_F(WeatherTablesTest, ShopGoodsFailWhenADrawnRarityHasNoCardOfTheType) {
    // Rarity 0 exists but holds no Reinforce card, so the first draw of rarity 0 fails.
    {
        // The block destroys this table before the next one of the same config type is set up.
        Testing::FixtureTables<ConfigManager<StrategyConfig>> rows(Docs{{"StrategyConfig", kStrategyRows}});
        Base::Utils::RandomTool::Reseed(5);
        EXPECT_ANY_THROW(StrategyConfigManager::GetShopGoods(200, EStrategyCardType::Reinforce));
    }
    // Rarities without any row fail too.
    Testing::FixtureTables<ConfigManager<StrategyConfig>> onlyCommon(Docs{{"StrategyConfig", R"({"data":[{"ID":400,"rare":0},{"ID":401,"rare":0}]})"}});
    EXPECT_ANY_THROW(StrategyConfigManager::GetShopGoods(200, EStrategyCardType::SelectedField));
}

}  // namespace
