// A stage run between its start and its end: what every move renews, what the rooms the guild
// holds make at a march, and the ship's search.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "config/AreaConfig.h"
#include "config/GameConsts.h"
#include "config/EquipConfig.h"
#include "config/GuildTaskConfig.h"
#include "config/ProfessionConfig.h"
#include "config/RewardPoolConfig.h"
#include "config/StageConfig.h"
#include "player/ItemData.h"
#include "support/ConfigFixture.h"
#include "support/PlayerFixture.h"
#include "units/Adventurer.h"
#include "units/CommonReward.h"
#include "units/UnitGeneration.h"
#include "world/Expedition.h"
#include "world/StageWorld.h"
#include "world/WorldPlayerServices.h"
#include "world/WorldManager.h"
#include "world/WorldServices.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Base;

// Starts area 1 with the free city roles and then tests the running stage: what a move renews,
// what rooms produce, what a supply, a healing or a hire costs, and how the search fills and pays
// out. The player and the world are reached through the fixture's accessors, and tests set their
// fields directly before calling the model. Events are recorded by a log created after this
// preparation, so it holds only what the tested call raised. The test of the search counter alone
// needs no player.
constexpr int32_t ToolsmanProfession = 2501;  // of the toolsman guild
constexpr int32_t SoldierProfession = 2000;

class StageRunTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        RegisterWorldServices();
        std::vector<std::string> soldiers;
        for (const auto& role : P().GetFreeCityRoleLst(false)) soldiers.push_back(role->guid);
        // A failed start is a fatal failure in SetUp, so the test body is not run and World() is
        // not used without a world.
        ASSERT_EQ(Expedition::StartArea(1, -1, soldiers), "");
    }

public:
    // These accessors are public because the lambdas in a case table reach them through a
    // StageRunTest reference, which a class derived from the fixture could not do with protected
    // members.
    PlayerData& Player() { return CurrentPlayer(); }
    // Dereferences the current world without a check, so it may be called only while a stage run
    // is on.
    StageWorld& World() { return *WorldPlayerServices().CurWorld(); }
    // The life given here is the number of moves the unit still serves: a hand with 1 is gone
    // after the next CostTime.
    AdventurerPtr Unit(int32_t profession, int32_t life) {
        auto unit = Utils::GetAdventurer(*Config::ProfessionConfigManager::Instance().GetConfig(profession), 1, 1, true);
        unit->ToolsmanLife = life;
        return unit;
    }
};

TEST_F(StageRunTest, TheShipsBuildingDataSendsTheToolsmenOutAndDrawsANewOffer) {
    struct Case {
        const char* what;
        std::function<void(StageRunTest&)> renew;
        bool handStays;  // a hand hired for one more move serves on only when the renewal does not age it
    };
    const Case cases[] = {
        {"a move of the stage run", [](StageRunTest& t) { t.World().CostTime(); }, false},
        {"the renewal of an area start", [](StageRunTest& t) { t.Player().UpdateShipBuildingData(false); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The toolsman has 5 moves left, so when it leaves after one renewal that is not a matter
        // of age. The soldier has 1 left and shows whether the renewal aged anyone.
        auto toolsman = Unit(ToolsmanProfession, 5);
        auto hand = Unit(SoldierProfession, 1);
        Player().AddEmbattleConfig(2, *toolsman);
        Player().AddEmbattleConfig(2, *hand);
        // Two empty entries are enough to show that the renewal clears the list.
        World().serverHelpDataLst.resize(2);
        // The old offer is emptied first, so the five entries found afterwards must have been
        // drawn by the renewal.
        Player().shipData->selectableSupplyLst.clear();
        EventLog events({EEvent::MemberLeave, EEvent::ToolsmanLeave});

        c.renew(*this);

        EXPECT_FALSE(Player().IsMemberEmbattle(toolsman->guid));
        EXPECT_EQ(Player().IsMemberEmbattle(hand->guid), c.handStays);
        // In the first case the soldier leaves too, yet the count stays at 1: a hand whose time
        // has run out raises no MemberLeave.
        EXPECT_EQ(events.Count(EEvent::MemberLeave), 1u);  // the toolsman, sent out with notice
        EXPECT_TRUE(World().serverHelpDataLst.empty());
        const auto& offer = Player().shipData->selectableSupplyLst;
        ASSERT_EQ(offer.size(), 5u);
        // The order of the offer is fixed: two cards at index 0 and 1, then modifications whose
        // cost equals their index, so 2, 3 and 4.
        for (std::size_t i = 0; i < offer.size(); ++i) {
            if (i < 2) {
                EXPECT_EQ(offer[i]->type, ECommonRewardType::Card);
            } else {
                ASSERT_EQ(offer[i]->type, ECommonRewardType::Modify);
                EXPECT_EQ(offer[i]->roleModify->cost, static_cast<int32_t>(i));
            }
        }
        // The soldier that stayed in the second case is taken out, so that the formation is not
        // left with a unit of this test.
        Player().RemoveEmbattledRole(hand->guid, false);
    }
}

TEST_F(StageRunTest, TheRoomsTheGuildHoldsMakeCardsBlessingsAndMembersByTheirPowers) {
    struct Room {
        int32_t owner, roomId;
        EFuncRoomState state;
    };
    struct Case {
        const char* what;
        std::vector<Room> rooms;
        std::size_t cards;
        int32_t cardRank;
        std::size_t blessings;
        int32_t blessingRank;
        std::size_t members;
        int32_t memberLevel;
    };
    constexpr int32_t Ours = 10, Theirs = 11;
    constexpr int32_t Recruiting = 1, Workshop = 3, Altar = 4;  // role power 1; blessing power 1; card power 2
    const auto N = EFuncRoomState::Normal, R = EFuncRoomState::Ruins;
    // Powers of the same kind are added over the rooms held. Two altars of card power 2 give 4,
    // which makes 2 cards of rank 3; a workshop's blessing power of 1 makes one blessing of rank
    // 1. A room counts only if it is ours and not in ruins.
    const Case cases[] = {
        {"two altars add up to card power 4", {{Ours, Altar, N}, {Ours, Altar, N}}, 2, 3, 0, 0, 0, 0},
        {"no room of ours", {}, 0, 0, 0, 0, 0, 0},
        {"a ruined altar and the enemy's", {{Ours, Altar, R}, {Theirs, Altar, N}}, 0, 0, 0, 0, 0, 0},
        {"a workshop", {{Ours, Workshop, N}}, 0, 0, 1, 1, 0, 0},
        {"a recruiting post on the base role power", {{Ours, Recruiting, N}}, 0, 0, 0, 0, 1, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& slots = World().buildingData.buildings;
        ASSERT_GE(slots.size(), c.rooms.size());
        // Slots beyond the case's rooms are reset too, to the other owner with an empty room, so
        // that neither the generated map nor the previous case adds any power.
        for (std::size_t i = 0; i < slots.size(); ++i) {
            slots[i]->owner = Theirs;
            slots[i]->RoomData = FuncRoomData();
            if (i >= c.rooms.size()) continue;
            slots[i]->owner = c.rooms[i].owner;
            slots[i]->RoomData.RoomId = c.rooms[i].roomId;
            slots[i]->RoomData.RoomState = c.rooms[i].state;
        }
        EventLog events({EEvent::GetReward});

        auto made = Expedition::Production(Player());

        ASSERT_EQ(events.Count(EEvent::GetReward), 1u);  // handed over even when empty
        // The event carries the same object that the call returns, so a listener that changes it
        // changes the caller's result as well.
        EXPECT_EQ(events.raised[EEvent::GetReward][0].Get<std::shared_ptr<CommonReward>>(0), made);
        ASSERT_EQ(made->strategyLst.size(), c.cards);
        for (int32_t card : made->strategyLst)
            EXPECT_EQ(Config::GetConfig<Config::CardConfig>(card)->rank, c.cardRank);
        ASSERT_EQ(made->equipDatas.size(), c.blessings);
        for (const auto& piece : made->equipDatas) {
            EXPECT_EQ(piece->GetEquipConfig()->modifyType, EModifyType::Bless);
            EXPECT_EQ(piece->GetEquipConfig()->Rank, c.blessingRank);
        }
        ASSERT_EQ(made->members.size(), c.members);
        for (const auto& member : made->members) {
            EXPECT_EQ(member->level, c.memberLevel);
            EXPECT_EQ(member->ToolsmanLife, 99);
        }
    }
}

TEST_F(StageRunTest, ASupplyIsPaidInInfluenceFromTheShipsStoreOrNotTakenAtAll) {
    auto& store = Player().shipData->shipBuilding->warehouse;
    auto& offer = Player().shipData->selectableSupplyLst;
    ASSERT_EQ(offer.size(), 5u);
    // A copy of the pointer, because offer refers to the live list and the purchase takes this
    // entry out of it.
    const auto forAll = offer.back();  // the modification of cost 4, always for the whole formation
    ASSERT_EQ(forAll->roleModify->cost, 4);
    const int32_t piece = forAll->roleModify->modifyData->equipId;
    // The list of worn pieces may be null, so it is tested before the search. Pieces are compared
    // by id, which holds whether the roles share one object or have one each.
    auto holdsPiece = [&](const EmbattlePtr& slot) {
        const auto& worn = slot->role->missionEquipLst;
        return worn && std::any_of(worn->begin(), worn->end(), [&](const EquipPtr& e) { return e->equipId == piece; });
    };
    store.RemoveItem(SpecialItem::TurnActionPoint, store.GetItemCount(SpecialItem::TurnActionPoint));
    // The store is emptied first, so it now holds exactly 3, one short of the price of 4.
    store.AddItem(ItemData(SpecialItem::TurnActionPoint, 3));

    // A refused purchase must leave no trace: the 3 points, the five offers and the pieces worn by
    // the formation stay as they were.
    EXPECT_FALSE(Expedition::BuySelectableSupply(Player(), forAll));
    EXPECT_EQ(store.GetItemCount(SpecialItem::TurnActionPoint), 3);
    EXPECT_EQ(offer.size(), 5u);
    for (const auto& slot : Player().embattleConfigs) EXPECT_FALSE(holdsPiece(slot));

    // Now 3 + 2 = 5, and the price of 4 leaves 1.
    store.AddItem(ItemData(SpecialItem::TurnActionPoint, 2));
    EXPECT_TRUE(Expedition::BuySelectableSupply(Player(), forAll));
    EXPECT_EQ(store.GetItemCount(SpecialItem::TurnActionPoint), 1);
    EXPECT_EQ(offer.size(), 4u);
    // Without this the loop below would pass on an empty formation and prove nothing.
    ASSERT_FALSE(Player().embattleConfigs.empty());
    for (const auto& slot : Player().embattleConfigs) EXPECT_TRUE(holdsPiece(slot)) << slot->role->profession;
}

TEST_F(StageRunTest, AHealerHealsOneRoleWhollyForMedicineAndGold) {
    auto healer = CellBuilding::Create(233, 0, 0);
    healer->warehouse.AddItem(ItemData(SpecialItem::Medicine, 1));
    const auto slot = Player().embattleConfigs.front();
    slot->role->hpRate = 30;
    // The unit handed to the healer is built from the role's data, while the checks read the role
    // in the formation. The healing therefore has to reach that role and not just the unit passed
    // in.
    auto unit = Utils::GetAdventurerFromData(*slot->role);
    // The healing costs 100, so 150 pays for one and the 50 left over cannot pay for a second.
    Player().warehouse->AddItem(ItemData(SpecialItem::Gold, 150));

    EXPECT_TRUE(Expedition::HealAtBuilding(Player(), *healer, *unit));
    EXPECT_EQ(slot->role->hpRate, 100);
    EXPECT_EQ(Player().Gold(), 50);
    EXPECT_EQ(healer->warehouse.GetItemCount(SpecialItem::Medicine), 0);

    slot->role->hpRate = 30;  // no medicine left, then too little gold: nothing is taken
    EXPECT_FALSE(Expedition::HealAtBuilding(Player(), *healer, *unit));
    // With the medicine back, the second refusal can only come from the gold, 50 against 100. The
    // medicine must still be there afterwards, so nothing may be used up before both are known to
    // suffice.
    healer->warehouse.AddItem(ItemData(SpecialItem::Medicine, 1));
    EXPECT_FALSE(Expedition::HealAtBuilding(Player(), *healer, *unit));
    EXPECT_EQ(slot->role->hpRate, 30);
    EXPECT_EQ(Player().Gold(), 50);
    EXPECT_EQ(healer->warehouse.GetItemCount(SpecialItem::Medicine), 1);
}

TEST_F(StageRunTest, TheMarchSpendsTheExplorePointsAndCollectsTheProduction) {
    World().explorePoint = 4;
    // Starting at 0 makes the 3 found afterwards the whole gain of this march.
    World().enginePoint = 0;
    // Both values are read before the march because it raises each by one.
    const int32_t moves = World().moveTime, alert = Player().alertLevel;
    EventLog events({EEvent::GetReward, EEvent::ExplorePointChanged, EEvent::EnginePointChange});
    Expedition::March(Player());
    EXPECT_EQ(World().explorePoint, 0);
    EXPECT_EQ(World().enginePoint, 3);
    EXPECT_EQ(World().moveTime, moves + 1);
    EXPECT_EQ(Player().alertLevel, alert + 1);
    EXPECT_EQ(events.Count(EEvent::GetReward), 1u);
    EXPECT_EQ(events.Count(EEvent::ExplorePointChanged), 1u);
    EXPECT_EQ(events.Count(EEvent::EnginePointChange), 1u);
    EXPECT_EQ(Player().shipData->selectableSupplyLst.size(), 5u);
}

TEST(SearchProcessDataTest, AddExpFillsTheSearchUpToItsLength) {
    struct Case {
        int32_t cur, max, exp;
        bool completed;
        int32_t overflow, after;
    };
    // With 8 of 10 filled, 5 more complete the search and 3 are reported as overflow, while the
    // counter goes back to 0 and does not keep the 3. Reaching exactly 10 already completes it,
    // with no overflow; adding 0 changes nothing.
    const Case cases[] = {
        {8, 10, 5, true, 3, 0},
        {8, 10, 1, false, 0, 9},
        {8, 10, 2, true, 0, 0},
        {0, 10, 0, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.cur) + "+" + std::to_string(c.exp));
        SearchProcessData search(c.max);
        search.curValue = c.cur;
        const auto result = search.AddExp(c.exp);
        EXPECT_EQ(result.completed, c.completed);
        EXPECT_EQ(result.overflow, c.overflow);
        EXPECT_EQ(search.curValue, c.after);
    }
}

TEST_F(StageRunTest, AFilledSearchOffersItsFinds) {
    auto& search = *Player().searchData;
    ASSERT_EQ(search.maxValue, 20);  // the area's search length
    search.curValue = 18;
    EventLog events({EEvent::TriggerSearch, EEvent::SearchPointChange});
    // 18 + 1 = 19 stays below the length of 20, so the progress changes but no finds are offered.
    Player().AddOneItem({SpecialItem::SearchPoint, 1});
    EXPECT_EQ(events.Count(EEvent::TriggerSearch), 0u);
    // 19 + 5 = 24 fills the search. The 4 points beyond 20 are not carried into the next one, so
    // the counter reads 0, and the finds are offered once.
    Player().AddOneItem({SpecialItem::SearchPoint, 5});
    EXPECT_EQ(search.curValue, 0);
    EXPECT_EQ(events.Count(EEvent::SearchPointChange), 2u);
    ASSERT_EQ(events.Count(EEvent::TriggerSearch), 1u);
    const auto finds = events.raised[EEvent::TriggerSearch][0].Get<std::vector<ItemDataPtr>>(0);
    // the area's pool has four entries: three of them, each at most once
    ASSERT_EQ(finds.size(), 3u);
    for (std::size_t i = 0; i < finds.size(); ++i)
        for (std::size_t j = i + 1; j < finds.size(); ++j) EXPECT_NE(finds[i]->ID(), finds[j]->ID());
}

TEST_F(StageRunTest, ThreeFindsOrFewerAreAllOfferedInTheirOrder) {
    // the area's search pool (200) with two sure drops, and an accepted guild task that adds one
    FixtureTables<Config::ConfigManager<Config::RewardPoolConfig>> pools(Docs{{"RewardPoolConfig", R"({"data":[
        {"ID":200,"Name":"搜索","items":[{"itemKvp":{"itemId":56,"count":4},"rate":1},
                                        {"itemKvp":{"itemId":1,"count":7},"rate":5}]}]})"}});
    FixtureTables<Config::ConfigManager<Config::GuildTaskConfig>> tasks(Docs{{"GuildTaskConfig", R"({"data":[
        {"ID":1,"Name":"寻宝","searchPhaseExtraItem":2},{"ID":2,"Name":"未接","searchPhaseExtraItem":41}]})"}});
    auto accepted = std::make_shared<GuildTask>(1);
    accepted->State = ETaskState::Accept;
    // The task that is not accepted stands first, so taking simply the first task would bring item
    // 41 into the result.
    Player().guildTaskLst = {std::make_shared<GuildTask>(2), accepted};  // only the accepted one counts

    const auto finds = Expedition::GenerateSearchResult(Player());

    // Two entries from the pool and one from the task make three, which is no more than are
    // offered, so nothing is drawn by chance and the rates 1 and 5 have no effect. The pool's
    // entries come first in table order, then the task's item with a count of 1.
    ASSERT_EQ(finds.size(), 3u);
    EXPECT_EQ(finds[0]->ID(), 56);
    EXPECT_EQ(finds[0]->count, 4);
    EXPECT_EQ(finds[1]->ID(), 1);
    EXPECT_EQ(finds[1]->count, 7);
    EXPECT_EQ(finds[2]->ID(), 2);
    EXPECT_EQ(finds[2]->count, 1);
}

TEST_F(StageRunTest, TheAreaAndStageQueries) {
    EXPECT_EQ(Player().GetAreaConfig()->ID, 1);
    struct Days {
        int32_t alert, left;
    };
    // The days left fall as the alert rises and do not go below 1, so 9 gives the same as 3. Only
    // -1 has an answer of its own; another negative value such as -4 also gives 1.
    for (auto [alert, left] : {Days{-1, -1}, {0, 5}, {1, 4}, {2, 2}, {3, 1}, {9, 1}, {-4, 1}})
        EXPECT_EQ(PlayerData::CalcStageWorldLeftDay(alert), left) << alert;
    // only completed story areas count: area 2 is a farm, -2 a story area below 1
    struct Completed {
        std::vector<int32_t> areas;
        int32_t max;
    };
    // With no story area completed the answer is 0, but a completed -2 gives -2. A caller must not
    // take the result for a count or suppose that it is at least 0.
    for (const auto& c : {Completed{{}, 0}, {{2}, 0}, {{2, -2}, -2}, {{-2, 1, 2}, 1}}) {
        Player().completedAreaLst = c.areas;
        EXPECT_EQ(Player().GetMaxAreaId(), c.max) << c.areas.size();
    }
    const auto& slots = World().buildingData.buildings;
    ASSERT_GE(slots.size(), 2u);
    EXPECT_EQ(Expedition::GetCurWorldBuilding(slots[1]->coord), slots[1]);
    // A coordinate without a building gives null and no failure.
    EXPECT_EQ(Expedition::GetCurWorldBuilding(Coordinate(40, 40)), nullptr);
}

TEST_F(StageRunTest, TakingABaseStartsTheSearchPhaseWhichEndsInDeploy) {
    EventLog events({EEvent::GetReward, EEvent::PlayerPhaseChange});
    Player().playerPhase = EPlayerPhase::March;
    // In any phase but discovery the call must do nothing; March stands for the others here.
    Player().ProcessSearchPhase();  // only in discovery
    EXPECT_EQ(events.Count(EEvent::GetReward), 0u);
    EXPECT_EQ(Player().playerPhase, EPlayerPhase::March);

    auto base = CellBuilding::Create(222, 0, 0);
    ASSERT_EQ(base->type, ECellBuildingType::Base);
    // Occupying the base for guild 10, ours, is what moves the phase to Discovery; the test does
    // not set it by hand.
    base->Occupy(10);
    EXPECT_EQ(Player().playerPhase, EPlayerPhase::Discovery);
    Player().ProcessSearchPhase();
    EXPECT_EQ(events.Count(EEvent::GetReward), 1u);  // whatever the draw gave, even nothing
    // One change is the step into Discovery made by taking the base, the other the step to Deploy
    // that ends the search.
    EXPECT_EQ(events.Count(EEvent::PlayerPhaseChange), 2u);
    EXPECT_EQ(Player().playerPhase, EPlayerPhase::Deploy);
}

TEST_F(StageRunTest, AHireIsCheckedWholeAndPaidOnceBeforeTheRecruitJoins) {
    constexpr int32_t Price = 100;  // a rank 0 recruit
    struct Case {
        const char* what;
        int32_t gold;
        bool offered;     // the recruit is still in the building's list
        int32_t fill;     // formation entries added before the hire
        bool toolsman;    // hired for a ship with no place left
        Expedition::HireResult result;
    };
    using R = Expedition::HireResult;
    // Apart from the first, each case breaks a single condition of the hire, so the result names
    // exactly that condition. For the price of 100 the short case has 99.
    const Case cases[] = {
        {"gold enough and a free slot", Price, true, 0, false, R::Hired},
        {"one gold short", Price - 1, true, 0, false, R::NoGold},
        {"a recruit that left the building", Price, false, 0, false, R::NotOffered},
        {"a full formation", Price, true, 6, false, R::PartyFull},
        {"a ship with no place for a new toolsman", Price, true, 0, true, R::NoRoom},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& player = Player();
        // The formation is cut to at most one entry, so that the fill alone decides whether there
        // is room and earlier hires do not add up.
        player.embattleConfigs.resize(std::min<std::size_t>(player.embattleConfigs.size(), 1));
        for (int32_t i = 0; i < c.fill; ++i) player.AddEmbattleConfig(-1, *Unit(SoldierProfession, 0));
        auto& toolsmen = player.shipData->toolsmanLst;
        toolsmen.clear();
        if (c.toolsman)
            while (static_cast<int32_t>(toolsmen.size()) < player.shipData->MaxPopulation())
                toolsmen.push_back(std::make_shared<SerializableRoleData>(*Unit(ToolsmanProfession, 1)));
        // Gold left from the case before is removed, so the player has exactly the amount of this
        // case.
        player.warehouse->RemoveItem(SpecialItem::Gold, player.Gold());
        player.warehouse->AddItem(ItemData(SpecialItem::Gold, c.gold));
        auto post = CellBuilding::Create(234, 0, 0);
        post->owner = GameConsts::PlayerGuild;
        auto recruit = Unit(SoldierProfession, 4);
        if (c.offered) post->AddNonBattleRole(*recruit);
        // Measured after the fill, so a hire must add exactly one entry to it.
        const auto before = player.embattleConfigs.size();
        EventLog events({EEvent::MemberJoin});

        EXPECT_EQ(Expedition::HireAtBuilding(player, *post, recruit, c.toolsman), c.result);

        // The checks below cover both outcomes: a hire takes the price, empties the post's list,
        // adds one formation entry and raises one event, while a refusal leaves each of these
        // untouched.
        const bool hired = c.result == R::Hired;
        EXPECT_EQ(player.Gold(), hired ? c.gold - Price : c.gold);
        EXPECT_EQ(post->nonBattleRoles.size(), hired || !c.offered ? 0u : 1u);
        EXPECT_EQ(player.IsMemberEmbattle(recruit->guid), hired);
        EXPECT_EQ(player.embattleConfigs.size(), before + (hired ? 1 : 0));
        EXPECT_EQ(events.Count(EEvent::MemberJoin), hired ? 1u : 0u);
        if (hired) {
            EXPECT_EQ(player.GetEmbattleActor(recruit->guid)->guildId, GameConsts::PlayerGuild);
        }
    }
}

TEST_F(StageRunTest, TheShippedRecruitingPostIsTakenByChoosingItAndItsRecruitsServeTheWholeFirstArea) {
    auto post = CellBuilding::Create(234, World().soldierBaseCount, 1, 0);
    post->owner = GameConsts::EvilGuild;
    // The post is entered into the world while the other guild holds it, and in that state it must
    // not offer hires.
    WorldManager::Instance().ApplyBuilding(&World(), *post);
    EXPECT_FALSE(Expedition::OffersHire(*post));
    ASSERT_TRUE(Expedition::TakeUndefended(*post));
    ASSERT_TRUE(Expedition::OffersHire(*post));
    // The recruit is built from the data stored in the post, so it brings the length of service
    // given there and not one chosen by the test.
    auto recruit = Utils::GetAdventurerFromData(*post->nonBattleRoles.front());
    Player().embattleConfigs.resize(1);
    Player().warehouse->AddItem(ItemData(SpecialItem::Gold, 1000));
    ASSERT_EQ(Expedition::HireAtBuilding(Player(), *post, recruit), Expedition::HireResult::Hired);

    // every march ages every hired hand once; one hired at the area's first building still
    // serves at its last boss
    const auto* area = Config::GetConfig<Config::AreaConfig>(1);
    ASSERT_TRUE(area);
    int32_t marches = 0;
    for (int32_t stageId : area->stageLst) {
        const auto* stage = Config::GetConfig<Config::StageConfig>(stageId);
        ASSERT_TRUE(stage);
        const int32_t perMarch = stage->GetSelectCountPerMarch();
        // The stage's size is divided by the selections of one march, rounded up, less one because
        // marches lie only between the groups. A size of 10 with 3 for each march would give (10 +
        // 2) / 3 = 4 groups and so 3 marches.
        marches += (stage->size + perMarch - 1) / perMarch - 1;
    }
    // With a single march or none the recruit's length of service would hardly be tested.
    ASSERT_GT(marches, 1);
    // CostTime is the call that ages hired hands, so one call for each march uses up as much
    // service as the whole area does.
    for (int32_t m = 0; m < marches; ++m) World().CostTime();

    EXPECT_TRUE(Player().IsMemberEmbattle(recruit->guid));
}

}  // namespace
}  // namespace Varnok::Testing
