// The item stores of the player, reward grants, draws, boxes and goods.
#include <gtest/gtest.h>

#include <limits>

#include "units/Adventurer.h"
#include "units/UnitGeneration.h"
#include "config/AdventureSkillConfig.h"
#include "config/CardConfig.h"
#include "config/ConfigManager.h"
#include "config/ProfessionConfig.h"
#include "units/EquipData.h"
#include "platform/base/DateTime.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "support/ConfigFixture.h"
#include "support/PlayerFixture.h"

namespace Varnok::Testing {
namespace {

using Base::EEvent;

// The shipped document of a table with rows added (or replacing rows of the same id).
std::string ShippedWith(const std::string& table, const nlohmann::json& rows) {
    // The table has to exist among the assets, since both lookups are dereferenced directly.
    auto doc = nlohmann::json::parse(*Common::ReadFileText(*Common::FindAsset("Config/" + table + ".json")));
    for (const auto& row : rows) {
        // A row replaces its namesake by rebuilding the array without that ID and appending the
        // new one. An ID therefore stays unique, a replaced row moves to the end, and of two added
        // rows with one ID the later wins.
        nlohmann::json kept = nlohmann::json::array();
        for (const auto& r : doc["data"])
            if (r["ID"] != row["ID"]) kept.push_back(r);
        kept.push_back(row);
        // Assigned only after the inner loop, which walks doc["data"] by reference; writing to it
        // earlier would invalidate that walk.
        doc["data"] = kept;
    }
    return doc.dump();
}

class RewardsTest : public PlayerTest {};

TEST_F(RewardsTest, StoresRefuseNegativeCountsAndNeverLowerOnAdd) {
    P().AddItems({{1, 10}});
    // The valid stack comes before the negative one on purpose. A grant adding entry by entry
    // would reach 15 gold before throwing, so the 10 checked next shows that the whole list is
    // validated first.
    EXPECT_THROW(P().AddItems({{1, 5}, {56, -3}}), std::invalid_argument);
    EXPECT_EQ(P().Gold(), 10);  // nothing of the refused list was added
    EXPECT_THROW(P().AddOneItem({1, -1}), std::invalid_argument);
    // Costs report a bad count by returning false where adds throw. Had the -1 been subtracted,
    // the gold would have risen to 11 and the payment of exactly 10 below would not leave 0.
    EXPECT_FALSE(P().CostItem(1, -1));
    EXPECT_TRUE(P().UseMoney(10));
    EXPECT_EQ(P().Gold(), 0);
}

TEST_F(RewardsTest, GainedItemsGoWhereTheirKindBelongs) {
    EventLog events({EEvent::ShipItemChanged, EEvent::TriggerItemEvent, EEvent::SearchPointChange, EEvent::ItemChange});
    // One list, several destinations: 43 and 45 land in the ship's warehouse, 57 becomes search
    // points and 27 becomes score.
    P().AddItems({{43, 2}, {45, 2}, {57, 30}, {27, 5}});
    EXPECT_EQ(P().shipData->shipBuilding->warehouse.GetItemCount(43), 2);
    EXPECT_EQ(P().shipData->shipBuilding->warehouse.GetItemCount(45), 2);
    EXPECT_EQ(P().HQActor->MissionEquipDatas->size(), 2u);  // a magic core blesses the ship
    EXPECT_EQ(P().searchData->curValue, 30);
    EXPECT_EQ(P().Score(), 5);
    // Item 57 is converted, not stored as well, so neither the team nor the warehouse holds a
    // stack of it.
    EXPECT_EQ(P().GetItemCountTeamAndWarehouse(57), 0);
    // The change is announced once for the list, not once for each of its four entries.
    EXPECT_EQ(events.Count(EEvent::ItemChange), 1u);
}

TEST_F(RewardsTest, AHomeGrantGivesEverythingItHolds) {
    auto bundle = std::make_shared<Base::CommonReward>();
    bundle->AddItem(27, 30);
    bundle->AddItem(27, 20);
    bundle->equipDatas.push_back(Base::Utils::GenerateEquip(331, 1, 0));  // kept at home
    // This piece and the one wrapped in a RoleModify below reach modifyList by two routes, which
    // is why two entries are expected there while cityEquipLst gets only piece 331.
    bundle->equipDatas.push_back(Base::Utils::GenerateEquip(70, 1, -1));  // a modify: with the run's pieces
    auto modify = std::make_shared<Base::RoleModify>();
    modify->modifyData = Base::Utils::GenerateEquip(70, 1, -1);
    bundle->roleModifys.push_back(modify);
    bundle->strategyLst.push_back(401);
    bundle->members.push_back(std::make_shared<Base::SerializableRoleData>(*Base::Utils::GetAdventurerFromData(*P().cityRoleLst[0])));
    // The member is built from a role already in the city, so it gets a guid of its own; otherwise
    // the lookup by guid below could find the source role instead of the granted one.
    bundle->members.back()->guid = "new-member";
    EventLog events({EEvent::ItemChange, EEvent::AddTavernRole, EEvent::GetReward});
    P().AddGlobalReward(bundle);
    EXPECT_EQ(P().GetItemCountScoreWarehouse(27), 50);
    EXPECT_EQ(P().cityEquipLst.size(), 1u);
    EXPECT_EQ(P().modifyList.size(), 2u);
    EXPECT_EQ(P().spStrategyCardLst, std::vector<int32_t>{401});
    EXPECT_TRUE(P().GetCityRole("new-member"));
    EXPECT_EQ(events.Count(EEvent::ItemChange), 1u);
    EXPECT_EQ(events.Count(EEvent::AddTavernRole), 1u);
    ASSERT_EQ(events.Count(EEvent::GetReward), 1u);
    // The event's second parameter must hold exactly a bool, because any_cast throws on another
    // type. Reading index 0 relies on the ASSERT above.
    EXPECT_TRUE(std::any_cast<bool>(events.raised[EEvent::GetReward][0].p2()));

    // A second log starts from zero for the empty bundle. With no items there is no ItemChange,
    // yet AddTavernRole and GetReward are still raised, so their listeners must cope with a grant
    // that brought nothing.
    EventLog quiet({EEvent::ItemChange, EEvent::AddTavernRole, EEvent::GetReward});
    P().AddGlobalReward(std::make_shared<Base::CommonReward>());
    EXPECT_EQ(quiet.Count(EEvent::ItemChange), 0u);
    EXPECT_EQ(quiet.Count(EEvent::AddTavernRole), 1u);
    EXPECT_EQ(quiet.Count(EEvent::GetReward), 1u);
}

// Stacks of one id merge held at the top of the 32-bit range, never wrapped to a negative count:
// in a bundle (a mail's checked reward merges so), and in a home grant of unmerged stacks.
TEST_F(RewardsTest, StacksOfOneIdMergeWithoutWrappingPastThe32BitRange) {
    const int32_t top = std::numeric_limits<int32_t>::max();
    // Here top is 2147483647. Two stacks of 2000000000 sum to 4000000000 and are held at top,
    // while top - 5 plus 3 stays in range and must come out exact as top - 2.
    const std::vector<std::pair<std::vector<int32_t>, int32_t>> cases{
        {{top, 1}, top}, {{top, top, top}, top}, {{2000000000, 2000000000}, top}, {{top - 5, 3}, top - 2}};
    for (const auto& [counts, merged] : cases) {
        Base::CommonReward bundle;
        for (int32_t n : counts) bundle.AddItem(27, n);
        ASSERT_EQ(bundle.items.size(), 1u);
        EXPECT_EQ(bundle.items[0].count, merged);
    }
    auto grant = std::make_shared<Base::CommonReward>();
    // Assigning the list directly bypasses the merging in AddItem, so the grant itself has to cope
    // with three stacks of one id.
    grant->items = {{27, top}, {27, top}, {27, 2}};
    ASSERT_NO_THROW(P().AddGlobalReward(grant));
    // The counts are chosen so that a wrapped sum would be exactly 0: twice 2147483647 plus 2 is
    // 4294967296, or 2 to the power 32. A check for a count above zero therefore catches wrapping.
    EXPECT_GT(P().GetItemCountScoreWarehouse(27), 0);
}

TEST_F(RewardsTest, HomeGoodsAreGrantedAsWhatTheyAreAndAnEmptyOneIsRefused) {
    const auto* card = Config::ConfigManager<Config::CardConfig>::Instance().GetConfig(401);
    ASSERT_TRUE(card);
    EXPECT_TRUE(P().AddHQGoods(Base::GoodsData(*card, 2), 2));
    // Cards are kept as one list entry per copy, not as a stack with a count.
    EXPECT_EQ(P().spStrategyCardLst, (std::vector<int32_t>{401, 401}));
    EXPECT_TRUE(P().AddHQGoods(Base::GoodsData(Base::Utils::GenerateEquip(331, 1, 0)), 1));
    EXPECT_EQ(P().cityEquipLst.size(), 1u);
    // The second argument decides the amount: the goods hold one of item 27, and four arrive.
    EXPECT_TRUE(P().AddHQGoods(Base::GoodsData(Base::ItemData(27, 1), Base::EPriceType::Gold), 4));
    EXPECT_EQ(P().GetItemCountScoreWarehouse(27), 4);
    // Opened after the successful grants, so that any GetReward counted here could only come from
    // the two refusals: goods around a null role, and a count of zero.
    EventLog events({EEvent::GetReward});
    EXPECT_FALSE(P().AddHQGoods(Base::GoodsData(Base::RoleDataPtr()), 1));
    EXPECT_FALSE(P().AddHQGoods(Base::GoodsData(Base::ItemData(27, 1), Base::EPriceType::Gold), 0));
    EXPECT_EQ(events.Count(EEvent::GetReward), 0u);
}

TEST_F(RewardsTest, ABoughtEntryIsPaidInItsCurrencyDeliveredAndSoldOut) {
    using Base::EPriceType;
    constexpr int32_t Gold = 1, Gem = 30, ScoreItem = 27, WishStone = 41, Food = 56;
    struct Case {
        const char* what;
        EPriceType kind;
        bool wishStone;
        int32_t payItem, held;  // what the entry is paid with, and how much of it the player holds
        bool bought;
        bool home;  // delivered to the home base's store rather than to the expedition
    };
    // The amounts sit on the boundary. Three pieces at 10 cost 30, so 30 held is just enough and
    // 29 is refused, while the wish-stone entry needs only 10.
    const Case cases[] = {
        {"gold, paid for the whole stock", EPriceType::Gold, false, Gold, 30, true, false},
        {"gold, one short", EPriceType::Gold, false, Gold, 29, false, false},
        {"wish stones, the price once", EPriceType::Gold, true, WishStone, 10, true, false},
        {"gems", EPriceType::Gem, false, Gem, 30, true, true},
        {"score", EPriceType::Score, false, ScoreItem, 30, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both stores are emptied for each case, or food delivered and currency left by an earlier
        // one would distort the counts.
        P().warehouse->Clear();
        P().scoreWarehouse->Clear();
        // Gold entries, wish stones included, are paid from the expedition's warehouse; gem and
        // score entries are paid from the home store. Delivery goes to the same side as payment.
        auto& payStore = c.kind == EPriceType::Gold ? *P().warehouse : *P().scoreWarehouse;
        payStore.AddItem(Base::ItemData(c.payItem, c.held));
        Base::GoodsData entry(Base::ItemData(Food, 3), c.kind);
        entry.price = 10;  // for each of the three; a wish-stone entry costs it once for the whole stock
        entry.isGodCheat = c.wishStone;

        EXPECT_EQ(P().BuyGoods(entry), c.bought);

        EXPECT_EQ(payStore.GetItemCount(c.payItem), c.bought ? c.held - (c.wishStone ? 10 : 30) : c.held);
        // BuyGoods changes the entry it is given: a purchase takes the whole stock, and a refusal
        // leaves all three pieces in place.
        EXPECT_EQ(entry.stock, c.bought ? 0 : 3);
        const int32_t delivered = c.bought ? 3 : 0;
        EXPECT_EQ(P().GetItemCountTeamAndWarehouse(Food), c.home ? 0 : delivered);
        EXPECT_EQ(P().GetItemCountScoreWarehouse(Food), c.home ? delivered : 0);
    }
    Base::GoodsData soldOut(Base::ItemData(Food, 3), EPriceType::Gold);
    soldOut.stock = 0;
    // With 100 gold in hand the price cannot be the obstacle, so the refusal comes from the empty
    // stock, and nothing is charged.
    P().warehouse->AddItem(Base::ItemData(Gold, 100));
    EXPECT_FALSE(P().BuyGoods(soldOut));
    EXPECT_EQ(P().Gold(), 100);
}

TEST_F(RewardsTest, DrawsArePaidWithTicketsOrRefused) {
    // The three lists are summed because a draw may deliver to different ones; a refused draw must
    // change none of them.
    auto before = P().cityRoleLst.size() + P().tavernRoleLst.size() + P().cityEquipLst.size();
    EXPECT_TRUE(P().DrawOne().empty());
    EXPECT_TRUE(P().DrawTen(false).empty());
    EXPECT_EQ(P().cityRoleLst.size() + P().tavernRoleLst.size() + P().cityEquipLst.size(), before);

    // Eleven tickets cover one single draw and one draw of ten: 11 - 1 = 10, then 10 - 10 = 0.
    P().scoreWarehouse->AddItem(Base::ItemData(97, 11));
    auto one = P().DrawOne();
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(P().GetItemCountScoreWarehouse(97), 10);
    auto ten = P().DrawTen(false);
    EXPECT_EQ(ten.size(), static_cast<std::size_t>(P().shipData->MaxDrawCardCount()));
    EXPECT_EQ(P().GetItemCountScoreWarehouse(97), 0);
    // No tickets are left at this point, so a draw with true succeeds without consulting them.
    EXPECT_EQ(P().DrawTen(true).size(), ten.size());  // the caller pays the gems
}

TEST_F(RewardsTest, ABoxOpensIntoOneGrantOfItsDrops) {
    P().scoreWarehouse->AddItem(Base::ItemData(63, 4));
    // The list has one entry for the stack of four, not one for each box.
    ASSERT_EQ(P().GetOpenBoxLst().size(), 1u);
    EventLog events({EEvent::GetReward});
    EXPECT_TRUE(P().OpenBox(63, 3));
    EXPECT_EQ(P().GetItemCountScoreWarehouse(63), 1);
    // Three boxes are opened, but their drops are gathered into a single reward event.
    EXPECT_EQ(events.Count(EEvent::GetReward), 1u);
    EXPECT_FALSE(P().OpenBox(63, 2));
    EXPECT_FALSE(P().OpenBox(1, 1));  // not a box
}

TEST(DayPoolTest, EachDayOfTheWeekHasItsPool) {
    struct Case {
        int day;  // December 2026: the 27th is a Sunday
        int32_t pool;
    };
    // Monday to Saturday run through pools 77, 78 and 79 twice, and Sunday has 80 to itself. The
    // 25th and 26th supply Friday and Saturday from the days before that Sunday.
    for (auto c : std::vector<Case>{{27, 80}, {28, 77}, {29, 78}, {30, 79}, {31, 77}, {25, 78}, {26, 79}}) {
        auto ticks = Common::DateTime::FromCivil(2026, 12, c.day, 15).ticks;
        EXPECT_EQ(Base::PlayerData::GetDayRewardId(ticks), c.pool) << c.day;
    }
    EXPECT_EQ(Base::PlayerData::GetCurrentDayRewardPoolLst(74), (std::vector<int32_t>{74, 100, 76}));
}

// GetFixedPrice depends on the professions standing in the formation and on the skill tables, so
// Party swaps both tables and rebuilds the formation for each case. The two members keep the
// current tables in place until the next call or the end of the test.
class PriceTest : public PlayerTest {
protected:
    // Professions 9401 and 9402 bring trade skill 4 (discount) and 5 (markup) at the given levels.
    void Party(int32_t discount, int32_t markup) {
        nlohmann::json rows = nlohmann::json::array();
        int32_t id = 9400;
        for (auto [skill, level] : {std::pair{4, discount}, std::pair{5, markup}}) {
            // Counted before the skip, so that the markup profession is 9402 even when there is no
            // discount row.
            ++id;
            // Level 0 means no row and, further down, no unit; with 0 and 0 the formation is empty
            // and the price stays as it was.
            if (level == 0) continue;
            rows.push_back({{"ID", id}, {"Name", "商人"}, {"GuildId", 10}, {"AdventureSkills", {skill}},
                            {"AdventureSkillLevels", {level}}});
        }
        // Assigning over a live pointer would construct the new fixture first and destroy the old
        // one afterwards, hence the explicit resets.
        professions.reset();  // the old fixture's end must not drop the new tables
        skills.reset();
        professions = std::make_unique<FixtureTables<Config::ProfessionConfigManager>>(
            FixtureTables<Config::ProfessionConfigManager>::Documents{{"ProfessionConfig", ShippedWith("ProfessionConfig", rows)}});
        // A MaxLevel of 200 leaves room for the highest level tested, 150.
        skills = std::make_unique<Fixture<Config::AdventureSkillConfig>>(Docs{
            {"AdventureSkillConfig",
             ShippedWith("AdventureSkillConfig", {{{"ID", 4}, {"MaxLevel", 200}, {"ExpLst", {100}}},
                                                  {{"ID", 5}, {"MaxLevel", 200}, {"ExpLst", {100}}}})}});
        // The units of the previous party go too, or their trade skills would count in the next
        // price.
        P().embattleConfigs.clear();
        for (const auto& r : rows) {
            auto role = std::make_shared<Base::SerializableRoleData>();
            role->profession = r["ID"];
            P().embattleConfigs.push_back(std::make_shared<Base::EmbattleData>(0, role));
        }
    }
    std::unique_ptr<FixtureTables<Config::ProfessionConfigManager>> professions;
    std::unique_ptr<Fixture<Config::AdventureSkillConfig>> skills;
};

TEST_F(PriceTest, GoldPricesFollowThePartysTradeSkills) {
    struct Case {
        int32_t discount, markup, price;
    };
    // The percentages are added, not applied in turn: 20 off and 10 on give 90, where multiplying
    // would give 88. A discount of 150 stops at 0 and does not turn the price negative.
    for (auto c : std::vector<Case>{{0, 0, 100}, {20, 0, 80}, {0, 10, 110}, {150, 0, 0}, {20, 10, 90}}) {
        Party(c.discount, c.markup);
        EXPECT_EQ(P().GetFixedPrice(100), c.price) << c.discount << "/" << c.markup;
    }
    Party(20, 0);
    Base::GoodsData gold(Base::ItemData(27, 2), Base::EPriceType::Gold);
    gold.price = 30;
    // The discount is taken per piece before multiplying by the stock: 30 less 20 percent is 24,
    // and two pieces make 48.
    EXPECT_EQ(gold.GetFixedPrice(), 24 * 2);
    gold.isGodCheat = true;
    // A flagged entry costs its plain price once, with neither the discount nor the stock of two
    // applied.
    EXPECT_EQ(gold.GetFixedPrice(), 30);
    Base::GoodsData gem(Base::ItemData(27, 2), Base::EPriceType::Gem);
    gem.price = 30;
    // Gem prices ignore the party's skills but still count the stock: 30 for each of two.
    EXPECT_EQ(gem.GetFixedPrice(), 60);
}

TEST(GoodsTest, StrategyGoodsArePricedByRank) {
    Config::CardConfig card;
    for (auto [rank, price] : {std::pair{0, 40}, {1, 80}, {3, 120}}) {
        // The constructor takes the price from the rank alone here, so a bare card with no table
        // or player behind it is enough.
        card.rank = rank;
        EXPECT_EQ(Base::GoodsData(card, 1).price, price);
    }
}

}  // namespace
}  // namespace Varnok::Testing
