/*
 * Fills reward bundles by hand and checks how they are merged, scaled, split, put back together,
 * described and saved. A bundle keeps separate lists for items, cards, members, equipment and role
 * modifications, while a CommonSingleReward holds one entry of one kind. GetSingleRewards leads
 * from the bundle to such entries and AddSingleReward leads back. Members and pieces travel as
 * shared pointers, so several checks compare identity and not content. The fixture supplies small
 * configuration tables and a fixed random seed, because generated pieces, reward rates and reward
 * texts depend on them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "units/Adventurer.h"
#include "config/CardConfig.h"
#include "config/ItemConfig.h"
#include "equipment/EquipmentFixtures.h"
#include "platform/base/Json.h"
#include "units/CommonReward.h"
#include "units/EquipData.h"
#include "units/SerializableRoleData.h"

using namespace Varnok;
using namespace Varnok::Base;
using Config::ItemKVP;

namespace {

std::shared_ptr<SerializableRoleData> Record(int32_t profession, const std::string& guid) {
    auto record = std::make_shared<SerializableRoleData>();
    record->profession = profession;
    record->guid = guid;
    return record;
}

std::shared_ptr<RoleModify> Modify(int32_t cost) {
    auto modify = std::make_shared<RoleModify>();
    modify->cost = cost;
    return modify;
}

class CommonRewardTest : public ::testing::Test {
protected:
    // The fixed seed gives each test the same rolls whichever tests ran before it.
    void SetUp() override { Utils::RandomTool::Reseed(3); }

    Testing::TempDataDir data;
    Testing::EquipTables equips{{"EquipConfig", Testing::kEquipDoc}, {"EquipAttrConfig", Testing::kGemDoc}};
    Testing::ProfessionTables professions{{"ProfessionConfig", Testing::kProfessionDoc}};
    // The reward rate test needs both rows: stacks of item 27 are scaled, stacks of item 1 are
    // not.
    Testing::FixtureTables<Config::ItemConfigManager> itemRows{{"ItemConfig", R"({"data":[
        {"ID":1,"Name":"金币","Type":1},{"ID":27,"Name":"积分","Type":4}]})"}};
    Testing::FixtureTables<Config::ConfigManager<Config::CardConfig>> cards{
        {"CardConfig", R"({"data":[{"ID":400,"Name":"火攻","strategyFlag":true}]})"}};
};

TEST_F(CommonRewardTest, AddingMergesStacksByIdWhileMergingBundlesAppends) {
    CommonReward bundle;
    EXPECT_TRUE(bundle.showFlag);
    bundle.AddItem(5, 2);
    bundle.AddItem(5, 3);
    // A list is merged entry by entry: 2 + 3 + 1 makes 6 of item 5, and the new item 7 goes behind
    // it.
    bundle.AddItemLst({{7, 1}, {5, 1}});
    EXPECT_EQ(bundle.items, (std::vector<ItemKVP>{{5, 6}, {7, 1}}));

    CommonReward a, b;
    a.AddItem(5, 1);
    b.AddItem(5, 1);
    b.strategyLst = {400};
    b.members = {Record(2015, "m1")};
    b.equipDatas = {Utils::GenerateEquip(1, 1, -1)};
    b.roleModifys = {Modify(10)};
    // Both bundles hold one of item 5. Merge leaves two stacks of one where AddItem would have
    // made a single stack of two.
    a.Merge(b);
    EXPECT_EQ(a.items, (std::vector<ItemKVP>{{5, 1}, {5, 1}}));
    EXPECT_EQ(a.strategyLst, std::vector<int32_t>{400});
    ASSERT_EQ(a.members.size(), 1u);
    EXPECT_EQ(a.members[0], b.members[0]);        // shared, not copied
    EXPECT_EQ(a.equipDatas[0], b.equipDatas[0]);  // shared, not copied
    EXPECT_TRUE(a.roleModifys.empty());           // role modifications stay behind

    CommonReward pieces;
    // The first argument is the equipment id and the second the number of pieces, so this makes
    // three separate pieces of row 2.
    pieces.AddEquipByCount(2, 3);
    ASSERT_EQ(pieces.equipDatas.size(), 3u);
    for (const EquipPtr& piece : pieces.equipDatas) {
        EXPECT_EQ(piece->equipId, 2);
        EXPECT_EQ(piece->level, 1);
        EXPECT_GE(piece->equipRank, 1);  // a temporary piece rolls its rank
    }
}

TEST_F(CommonRewardTest, RewardRateScalesScoreStacksOnly) {
    CommonReward bundle;
    bundle.AddItem(27, 3);
    bundle.AddItem(1, 3);
    bundle.AddItem(999, 3);  // no row: left alone
    // 3 x 1.5 is 4.5 and becomes 4: the half is not rounded up.
    bundle.ApplyRewardRate(1.5f);
    EXPECT_EQ(bundle.items, (std::vector<ItemKVP>{{27, 4}, {1, 3}, {999, 3}}));
}

TEST_F(CommonRewardTest, EmptinessAndKinds) {
    CommonReward bundle;
    EXPECT_TRUE(bundle.IsEmpty());
    // An empty bundle has no type at all, so it does not count as having one.
    EXPECT_FALSE(bundle.OnlyOneType());
    // Two entries of the same kind are still one type, because the kinds are counted and not the
    // entries.
    bundle.roleModifys = {Modify(1), Modify(2)};
    EXPECT_FALSE(bundle.IsEmpty());
    EXPECT_TRUE(bundle.OnlyOneType());
    bundle.strategyLst = {400};
    EXPECT_FALSE(bundle.OnlyOneType());
    // Together with the lists set above, each of the five now has an entry, so Clear has to empty
    // them all for the bundle to count as empty.
    bundle.AddItem(1, 1);
    bundle.members = {Record(2015, "m")};
    bundle.equipDatas = {Utils::GenerateEquip(3, 1, -1)};
    bundle.Clear();
    EXPECT_TRUE(bundle.IsEmpty());
}

TEST_F(CommonRewardTest, SingleRewardTakesTheBundlesFirstEntryByPrecedence) {
    EquipPtr piece = Utils::GenerateEquip(3, 1, -1);
    auto member = Record(2015, "m");
    auto modify = Modify(5);

    CommonReward cardOnly;
    // Card 12 has no row in the fixture's card table: the single reward keeps the id without
    // needing one.
    cardOnly.strategyLst = {12};
    CommonSingleReward card(cardOnly);
    EXPECT_EQ(card.type, ECommonRewardType::Card);
    EXPECT_EQ(card.cardId, 12);

    CommonReward all;
    all.strategyLst = {12};
    all.roleModifys = {modify};
    all.AddItem(1, 4);
    all.equipDatas = {piece};
    all.members = {member};
    struct Step {
        ECommonRewardType expected;
        std::function<void()> dropIt;
    };
    // The steps stand in order of precedence. Each lambda empties the list that has just won in
    // the shared bundle, so the next single reward must come from the next kind.
    const std::vector<Step> steps = {
        {ECommonRewardType::Member, [&] { all.members.clear(); }},
        {ECommonRewardType::Equip, [&] { all.equipDatas.clear(); }},
        {ECommonRewardType::Item, [&] { all.items.clear(); }},
        {ECommonRewardType::Modify, [&] { all.roleModifys.clear(); }},
        {ECommonRewardType::Card, [&] { all.strategyLst.clear(); }},
    };
    for (const Step& step : steps) {
        CommonSingleReward single(all);
        EXPECT_EQ(single.type, step.expected);
        step.dropIt();
    }
    // Nothing is left to take, so the constructor throws. The braces matter: with round ones the
    // statement would declare a new variable named all and test the default constructor.
    EXPECT_THROW(CommonSingleReward{all}, std::invalid_argument);

    CommonSingleReward fromMember(member);
    EXPECT_EQ(fromMember.roleData, member);
    EXPECT_EQ(CommonSingleReward(modify).type, ECommonRewardType::Modify);
}

TEST_F(CommonRewardTest, SingleRewardsGoBackToTheirListsWithoutMerging) {
    EquipPtr piece = Utils::GenerateEquip(3, 1, -1);
    auto member = Record(2015, "m");
    CommonReward bundle;
    bundle.AddItem(1, 2);
    bundle.AddItem(27, 1);
    bundle.strategyLst = {400, 401};
    bundle.equipDatas = {piece};
    bundle.members = {member};
    bundle.roleModifys = {Modify(3)};

    std::vector<std::shared_ptr<CommonSingleReward>> singles = bundle.GetSingleRewards();
    std::vector<ECommonRewardType> kinds;
    for (const auto& s : singles) kinds.push_back(s->type);
    using T = ECommonRewardType;
    // This order is not the precedence used for a single reward: items come first and equipment
    // last. The role modification in the bundle yields no single reward.
    EXPECT_EQ(kinds, (std::vector<T>{T::Item, T::Item, T::Member, T::Card, T::Card, T::Equip}));

    CommonReward rebuilt;
    for (const auto& s : singles) rebuilt.AddSingleReward(*s);
    // Item 1 is already there with a stack of 2, yet the 5 stay a stack of their own, unlike with
    // AddItem.
    rebuilt.AddSingleReward(CommonSingleReward(ItemKVP(1, 5)));  // appended, not merged
    rebuilt.AddSingleReward(CommonSingleReward(Modify(9)));
    rebuilt.AddSingleReward(CommonSingleReward());  // None adds nothing
    EXPECT_EQ(rebuilt.items, (std::vector<ItemKVP>{{1, 2}, {27, 1}, {1, 5}}));
    EXPECT_EQ(rebuilt.strategyLst, (std::vector<int32_t>{400, 401}));
    // Pieces compare as pointers here, so the rebuilt bundle must hold the very piece it started
    // with.
    EXPECT_EQ(rebuilt.equipDatas, EquipList{piece});
    EXPECT_EQ(rebuilt.members.at(0), member);
    ASSERT_EQ(rebuilt.roleModifys.size(), 1u);
    EXPECT_EQ(rebuilt.roleModifys[0]->GetCost(), 9);
}

TEST_F(CommonRewardTest, RewardTextNamesEveryEntry) {
    CommonReward bundle;
    bundle.AddItem(1, 20);
    bundle.AddItem(27, 3);
    bundle.members = {Record(2015, "m")};
    bundle.equipDatas = {Utils::GenerateEquip(1, 3, -1)};
    bundle.strategyLst = {400};
    // Items come first, then members by profession name, equipment with its level, and cards in
    // round brackets. The text ends in a space, and none separates the piece from the card.
    EXPECT_EQ(bundle.GetRewardStr(), "金币x20 积分x3 【骑士】 [铁剑+3](火攻) ");
}

TEST_F(CommonRewardTest, MemberEntersAsTheUnitsRecord) {
    Adventurer unit(Config::ProfessionConfigManager::Instance().GetConfig(2015));
    // A known guid is set so that the record made by AddMember can be traced to this unit.
    unit.guid = "0123456789abcdef0123456789abcdef";
    CommonReward bundle;
    bundle.AddMember(unit);
    ASSERT_EQ(bundle.members.size(), 1u);
    EXPECT_EQ(bundle.members[0]->guid, unit.guid);
}

TEST_F(CommonRewardTest, BundleReadsBackFromItsSavedForm) {
    CommonReward bundle;
    bundle.AddItem(1, 20);
    bundle.strategyLst = {400};
    bundle.equipDatas = {Utils::GenerateEquip(1, 2, -1)};
    bundle.members = {Record(2015, "abc")};
    auto modify = Modify(7);
    modify->modifyOnly = ERoleModifyType::Profession;
    modify->professionId = 2015;
    // A modification can carry a whole piece, so saving has to reach equipment nested inside it as
    // well as the bundle's own.
    modify->modifyData = Utils::GenerateEquip(3, 1, -1);
    bundle.roleModifys = {modify};
    bundle.showFlag = false;

    const std::string text = Json::ToJson(bundle);
    CommonReward loaded = Json::FromJson<CommonReward>(text);
    // Comparing the two texts covers each field that is written. The checks after it make sure
    // that the values really reached the loaded object.
    EXPECT_EQ(Json::ToJson(loaded), text);
    EXPECT_FALSE(loaded.showFlag);
    ASSERT_EQ(loaded.equipDatas.size(), 1u);
    EXPECT_EQ(loaded.equipDatas[0]->AllAttrLst(), bundle.equipDatas[0]->AllAttrLst());
    EXPECT_EQ(loaded.roleModifys.at(0)->modifyData->guid, modify->modifyData->guid);
    EXPECT_EQ(loaded.members.at(0)->guid, "abc");

    // The bundle has entries of all five kinds, so by precedence the single reward takes the
    // member, and its record must survive saving too.
    CommonSingleReward single(bundle);
    CommonSingleReward singleLoaded = Json::FromJson<CommonSingleReward>(Json::ToJson(single));
    EXPECT_EQ(singleLoaded.type, ECommonRewardType::Member);
    EXPECT_EQ(singleLoaded.roleData->guid, "abc");
}

}  // namespace
