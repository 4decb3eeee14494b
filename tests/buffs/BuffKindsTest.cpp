/*
 * Checks the buff kinds that depart from the plain countdown: element flags that do not wear off,
 * a leader buff that scales recorded damage, layers with timers, effects paced by seconds and a
 * rerouting buff. Two of them reach the outside through static hooks, LayerBuff::frameTime and
 * TransferBuff::scenePathToEnd. The tests install a hook, drive the buff and clear the hook again,
 * since it would otherwise carry over into the next test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/AttackRecords.h"
#include "battle/BuffKinds.h"
#include "buffs/BuffFixture.h"
#include "config/BuffConfig.h"
#include "config/ConfigManager.h"
#include "core/PathData.h"

using namespace Varnok;
using namespace Varnok::Base;
using Testing::TestHolder;

namespace {

class BuffKindsTest : public ::testing::Test {
protected:
    Testing::BuffTables tables;
    TestHolder holder;
    // Dereferences the lookup result at once, so the id must be one of the fixture's rows.
    const Config::BuffConfig& Row(int32_t id) { return *Config::GetConfig<Config::BuffConfig>(id); }
};

TEST_F(BuffKindsTest, ElementFlagBuffsNeverCountDown) {
    auto dark = std::make_shared<DarkElementFlagBuff>();
    dark->SetCommon(Row(3), nullptr);  // a row that would count down one layer per moment
    dark->duration = 2;
    holder.AddBuff(dark);
    // The class overrides the row: a plain buff built from row 3 gets -1 here.
    EXPECT_EQ(dark->deltaTimeFactor, 0);
    EXPECT_EQ(dark->elementType, EElementType::Dark);
    holder.Drive(EBuffDriveType::Turn);
    EXPECT_EQ(dark->duration, 2);

    IceElementFlagBuff ice;
    ice.SetCommon(Row(3), nullptr);
    EXPECT_EQ(ice.elementType, EElementType::Ice);
}

TEST_F(BuffKindsTest, LeaderBuffRaisesEveryReceiversHealthDamage) {
    LeaderBuff leader;
    leader.SetCommon(Row(30), nullptr);
    EXPECT_FLOAT_EQ(leader.damageChangeRate, 1.2f);

    BattleAttackInfo info(nullptr, 1, "Attack1", false, false);
    auto r1 = std::make_shared<ReceiverActionData>(nullptr);
    auto r2 = std::make_shared<ReceiverActionData>(nullptr);
    for (int32_t hp : {10, 7}) {
        auto d = std::make_shared<AttackActionData>(nullptr, nullptr, false);
        // Set directly because there is no summary to take the damage from.
        d->HPDamage = hp;
        r1->AddActionData(d);
    }
    auto heal = std::make_shared<AttackActionData>(nullptr, nullptr, false);
    heal->HPDamage = -6;
    r2->AddActionData(heal);
    info.AddReceiverData({r1, r2});
    // The factor 1.2 is applied to each data of both receivers in place: 10 becomes 12, 7 becomes
    // 8.4 and then 8, and -6 becomes -7.2 and then -7.
    leader.DoAttackBuff(info);
    EXPECT_EQ(r1->datas[0]->HPDamage, 12);
    EXPECT_EQ(r1->datas[1]->HPDamage, 8);  // 8.4 truncated
    EXPECT_EQ(r2->datas[0]->HPDamage, -7);  // toward zero

    // Its contribution stays with the holder when it ends.
    auto kept = std::make_shared<LeaderBuff>();
    kept->SetCommon(Row(30), nullptr);
    kept->duration = 2;
    holder.AddBuff(kept);
    holder.RemoveBuff(30);
    // Two layers of 2 remain after the removal, where a plain buff would have taken them back.
    EXPECT_EQ(holder.attr.GetBattleAttribute(EBattleAttribute::AttackPower), 4);
}

TEST_F(BuffKindsTest, LayerBuffTimersRunOnTheFrameTime) {
    BurnBuff burn;
    EXPECT_EQ(burn.GetBuffLayer(), 0);
    EXPECT_TRUE(burn.IsBuffEnd());
    burn.AddBuffLayer(2, 1.0f);
    // Each call starts a batch with its own timer; the layer count is the sum over the running
    // batches.
    burn.AddBuffLayer(3, 0.25f);
    EXPECT_EQ(burn.GetBuffLayer(), 5);
    // A quarter is exact in binary, so the timers reach exactly 0: the batch of 1.0 ends on the
    // fourth update, the batch of 0.25 on the first.
    LayerBuff::frameTime = [] { return 0.25f; };
    burn.UpdatePastTime(holder);
    EXPECT_EQ(burn.GetBuffLayer(), 2);  // the second batch ran out at exactly 0
    EXPECT_TRUE(burn.removeLst.empty());
    burn.UpdatePastTime(holder);
    burn.UpdatePastTime(holder);
    EXPECT_FALSE(burn.IsBuffEnd());
    burn.UpdatePastTime(holder);
    EXPECT_TRUE(burn.IsBuffEnd());
    LayerBuff::frameTime = nullptr;
}

TEST_F(BuffKindsTest, SecondBuffFiresOncePerSecondOfPastTime) {
    struct Counting : ElementBuff {
        int fired = 0;
        void TriggerBuff(IBuffHolder&) override { ++fired; }
    } buff;
    buff.BuffEffect(holder);  // 0 <= 0: fires, next at 1
    buff.BuffEffect(holder);
    EXPECT_EQ(buff.fired, 1);
    buff.pastTime = 3;
    buff.BuffEffect(holder);
    buff.BuffEffect(holder);
    // One call fires at most once. With pastTime at 3, the two calls fire for seconds 1 and 2, and
    // triggerSecond moves on to 3.
    EXPECT_EQ(buff.fired, 3);
    EXPECT_FLOAT_EQ(buff.triggerSecond, 3.0f);
}

TEST_F(BuffKindsTest, TransferBuffReroutesOnceOrLogs) {
    struct PathHolder : TestHolder {
        std::shared_ptr<PathItemData> current, path;
        std::string GetHolderName() const override { return "兵"; }
        Coordinate GetHolderCoord() const override { return {1, 2}; }
        void SetHolderPath(std::shared_ptr<PathItemData> c, std::shared_ptr<PathItemData> p) override {
            current = std::move(c);
            path = std::move(p);
        }
    } actor;

    TransferBuff lost;
    {
        Testing::LogCapture log;
        lost.BuffEffect(actor);  // no map scene: no way
        EXPECT_TRUE(log.Contains("兵" + Coordinate(1, 2).ToString() + "无法重新寻路到终点"));
    }

    auto before = std::make_shared<PathItemData>();
    auto first = std::make_shared<PathItemData>();
    // The buff hands the first item's predecessor to the holder as its current item, so the link
    // must be set.
    first->prev = before;
    std::vector<Coordinate> asked;
    TransferBuff::scenePathToEnd = [&](Coordinate from) {
        asked.push_back(from);
        return std::vector<std::shared_ptr<PathItemData>>{first};
    };
    TransferBuff buff;
    // The new path is searched from this target, not from the holder's own position (1, 2).
    buff.targetCoord = {4, 5};
    buff.BuffEffect(actor);
    buff.BuffEffect(actor);  // acts once
    // Cleared before the assertion, which may leave the test early; the lambda refers to local
    // variables and must not outlive them.
    TransferBuff::scenePathToEnd = nullptr;
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].x, 4);
    EXPECT_EQ(actor.current, before);
    EXPECT_EQ(actor.path, first);
}

}  // namespace
