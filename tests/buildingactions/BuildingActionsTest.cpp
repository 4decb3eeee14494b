// The button row's gathering, teaching, dispatch, borrowed-hero and god's buttons over a stage run
// of a new game, the next stage that cannot be built, and a ship's search that finds nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "client/NetClient.h"
#include "client/UIManager.h"
#include "client/screens/common/ChooseRolePanel.h"
#include "client/screens/common/SelectMultiRolePanel.h"
#include "client/screens/expedition/BuildingInteract.h"
#include "client/screens/expedition/StoryPanel.h"
#include "config/AreaConfig.h"
#include "config/Formulas.h"
#include "config/ProfessionConfig.h"
#include "config/RewardPoolConfig.h"
#include "platform/base/Crypto.h"
#include "platform/base/Json.h"
#include "platform/base/Paths.h"
#include "player/GoodsData.h"
#include "player/PlayerRecords.h"
#include "player/Warehouse.h"
#include "support/BuildingRowFixture.h"
#include "support/CannedReplies.h"
#include "support/ConfigFixture.h"
#include "units/Adventurer.h"
#include "units/EquipData.h"
#include "units/SerializableRoleData.h"
#include "units/UnitGeneration.h"
#include "world/Expedition.h"
#include "world/WorldData.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;
using Base::CellBuildingPtr;
using Base::EBuildingEvent;

constexpr int32_t kGems = 30;
// Calls are stocked in the building's own warehouse, while gems lie in the player's score
// warehouse.
constexpr int32_t kHeroCall = 46;

// Adds to the button row fixture what the tests share: answering the role picker without clicking
// through it, and short ways to create roles and look them up.
class BuildingActions : public BuildingRowTest {
public:
    SelectMultiRolePanel* Picker() {
        return ui().IsPanelOpening(UIPanelType::SelectMultiRolePanel)
                   ? ui().GetCachedPanel<SelectMultiRolePanel>(UIPanelType::SelectMultiRolePanel)
                   : nullptr;
    }
    // The picker's confirm with those records chosen, as its OK button hands them on.
    void Choose(const std::vector<Base::RoleDataPtr>& roles) {
        auto* pick = Picker();
        // A fatal assertion leaves only this helper. The calling test runs on, so its later
        // expectations may fail as a consequence.
        ASSERT_NE(pick, nullptr);
        std::vector<std::shared_ptr<Base::Adventurer>> units;
        for (const auto& role : roles) units.push_back(Base::Utils::GetAdventurerFromData(*role));
        // The callback is copied out before the panel closes, so the call below does not depend on
        // the panel still holding its arguments.
        auto action = pick->args.action;
        ui().ClosePanel("SelectMultiRolePanel");
        driver.Frames(1);
        action(units);
        driver.Frames(2);
    }
    int32_t GemsHeld() { return player().GetItemCountScoreWarehouse(kGems); }
    Base::RoleDataPtr NewCityRole(int32_t profession) {
        // The record is copied into one of its own, so a test can keep the pointer and compare by
        // guid after the player's lists have changed.
        auto role = std::make_shared<Base::SerializableRoleData>(*Base::Utils::GetSpecialRole(profession, 1, 1, true));
        EXPECT_TRUE(player().AddCityRole(role, true));
        return role;
    }
    bool InParty(const std::string& guid) { return player().GetRoleCopy(guid) != nullptr; }
};

// ---------------- gather ----------------

TEST_F(BuildingActions, GatheringYieldsMoreWithTheAdventureSkillAndTheHazardCostsAShareOfMaxHp) {
    auto b = Blank(kAllied);
    b->AddBuildingEvent(EBuildingEvent::Gather);
    auto goods = std::make_shared<Base::GoodsData>();
    goods->itemId = 1;
    goods->stock = 7;
    b->AddGoodsData(goods);
    // A formation role with adventure skill 10 at level 3 and a fixed maximum of 155 HP.
    auto role = player().embattleConfigs.front()->role;
    role->acquiredAdventureSkills.push_back(std::make_shared<Base::AdventureSkillData>(10, 3, 0, true));
    ASSERT_GE(role->abilitys.size(), 4u);
    // Shifts the ability by the difference, so the maximum comes out at 155 whatever the hero
    // started with. The assertion that follows checks that one point of this ability is one point
    // of maximum HP.
    role->abilitys[3] += 155 - Base::Utils::GetAdventurerFromData(*role)->GetFixedMaxHP();
    ASSERT_EQ(Base::Utils::GetAdventurerFromData(*role)->GetFixedMaxHP(), 155);
    role->hpRate = 100;
    // Both lists are cut to one entry with a rate of 1, so the hazard is certain: a loss of 25
    // percent of maximum HP.
    row->gatherHpChanges = {-25};
    row->gatherHpRates = {1.0f};
    Show(b);

    ASSERT_TRUE(Press("搜索"));
    auto* pick = Picker();
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(pick->args.limit, 1);
    EXPECT_EQ(pick->args.roles.size(), player().GetAllMember().size());
    // An empty choice ends the attempt without a question and without using up the goods, which is
    // why the button is pressed again below.
    Choose({});  // none chosen: nothing asked
    EXPECT_EQ(Box(), nullptr);

    ASSERT_TRUE(Press("搜索"));
    Choose({role});
    EXPECT_EQ(BoxText(), "命令" + role->name + "进行搜索?(概率受伤)");
    const int32_t gold = player().Gold();
    const int saves = Saves();
    Confirm();
    EXPECT_EQ(player().Gold(), gold + 9);  // (0.3 + 1) x 7 = 9.1
    EXPECT_TRUE(b->goodsLst.empty());
    EXPECT_EQ(LastHint(), role->name + "搜索过程中受到38伤害!");  // 25 % of 155, truncated
    // The record is fetched again by guid instead of being read through the pointer held since the
    // setup, so the check sees what the player holds now.
    const auto hurt = player().GetEmbattleActor(role->guid);
    ASSERT_NE(hurt, nullptr);
    // Health is stored as a rate, so the loss is checked by converting the 117 points left out of
    // 155.
    EXPECT_EQ(hurt->hpRate, Base::Formulas::GetHPRate(155 - 38, 155));
    EXPECT_GT(Saves(), saves);
    // With its goods gone the building has nothing to gather, and only the leave button remains.
    EXPECT_EQ(Shown(), Captions{"离开"});

    // No hazard drawn: no hint, no harm.
    b->AddGoodsData(goods);
    row->gatherHpChanges = {0};
    Show(b);
    Settle();
    ASSERT_TRUE(Press("搜索"));
    Choose({hurt});
    Confirm();
    // Adding the same goods object again pays 9 again, so gathering takes the entry off the
    // building's list but leaves the object's stock of 7 alone. The two rounds make 18.
    EXPECT_EQ(player().Gold(), gold + 18);
    EXPECT_TRUE(Hints().empty());
    EXPECT_EQ(player().GetEmbattleActor(role->guid)->hpRate, hurt->hpRate);
}

// ---------------- teach ----------------

TEST_F(BuildingActions, ALessonGivesTheTrainersPieceToAReinforcementForTheRunAndEmptiesTheTrainer) {
    auto b = Blank(0);
    b->AddBuildingEvent(EBuildingEvent::Upgrade);
    auto piece = Base::Utils::GenerateRandomModify(Base::EModifyType::Bless, -1);
    b->AddGoodsData(std::make_shared<Base::GoodsData>(piece));
    auto reserve = std::make_shared<Base::SerializableRoleData>(*Base::Utils::GetSpecialRole(2015, 1, 1, true));
    // The role goes only into the reinforcement list, so the test covers a receiver who is not one
    // of the formation's own entries.
    player().reinforceConfigs.push_back(std::make_shared<Base::EmbattleData>(7, reserve));
    Show(b);

    ASSERT_TRUE(Press("学习"));
    auto* chooser = ui().GetCachedPanel<ChooseRolePanel>(UIPanelType::ChooseRolePanel);
    ASSERT_TRUE(chooser && ui().IsPanelOpening(UIPanelType::ChooseRolePanel));
    EXPECT_EQ(chooser->args.roles.size(), player().EmbattleConfigs().size());
    // The panel lists units and not the records they were made from, so the guid is what links the
    // two.
    auto unit = std::find_if(chooser->args.roles.begin(), chooser->args.roles.end(),
                             [&](const auto& u) { return u->guid == reserve->guid; });
    ASSERT_NE(unit, chooser->args.roles.end());
    // Calls the panel's own handler directly, with no second argument, in place of a click on the
    // list.
    chooser->args.onClick(*unit, nullptr);
    driver.Frames(2);
    EXPECT_EQ(BoxText(), "向" + reserve->name + "传授" + piece->GetNameStr() + "?");
    const int saves = Saves();
    Confirm();
    EXPECT_EQ(LastHint(), reserve->name + "的技巧得到了磨炼!");
    // The piece is changed in place: the object created above now has the lifetime of the mission,
    // and it is expected in the role's mission list and not among its permanent equipment.
    EXPECT_EQ(piece->lifeType, Base::EModifyLifeType::Mission_Bless);
    EXPECT_TRUE(b->goodsLst.empty());
    EXPECT_GT(Saves(), saves);
    const auto& taught = player().reinforceConfigs.back()->role;
    // The mission list is held through a pointer that may be null, so it is checked before the
    // count reads it.
    ASSERT_TRUE(taught->missionEquipLst);
    // Counts by guid and skips empty slots. Exactly one match means the piece was neither lost nor
    // added twice.
    EXPECT_EQ(std::count_if(taught->missionEquipLst->begin(), taught->missionEquipLst->end(),
                            [&](const Base::EquipPtr& e) { return e && e->guid == piece->guid; }),
              1);
    // Nothing left to teach: the lesson is no longer offered.
    EXPECT_EQ(Shown(), Captions{"离开"});
}

// ---------------- dispatch ----------------

TEST_F(BuildingActions, DispatchingSoldiersPaysFiftyGemsOnceForAllAndTakesOnlyRolesStillAtHome) {
    auto b = Blank(kAllied);
    b->AddBuildingEvent(EBuildingEvent::Tavern);
    const std::vector<Base::RoleDataPtr> home = {NewCityRole(2000), NewCityRole(2004), NewCityRole(2006)};
    // Room in the formation for all three: only the hero stays in it.
    std::erase_if(player().embattleConfigs, [](const Base::EmbattlePtr& e) { return e->role->isHire; });
    player().scoreWarehouse->AddItem(Base::ItemData(kGems, 120));
    // Read after the deposit, so the message and the price below hold whatever the player already
    // owned.
    const int32_t gems = GemsHeld();
    Show(b);

    ASSERT_TRUE(Press("兵营调遣"));
    EXPECT_EQ(BoxText(), "消耗【炫辉石x50】调遣角色\r\n当前持有" + std::to_string(gems) + "(可从[许愿]获取)");
    ASSERT_TRUE(driver.Click("Confirm2Btn"));  // 调遣士兵
    driver.Frames(2);
    auto* pick = Picker();
    ASSERT_NE(pick, nullptr);
    // The roles that set out with the expedition are not offered again.
    ASSERT_EQ(pick->args.roles.size(), home.size());
    EXPECT_EQ(pick->args.limit, 3);
    const int saves = Saves();
    Choose(home);
    // The price is for the dispatch and not per head: three roles cost 50 gems, not 150.
    EXPECT_EQ(GemsHeld(), gems - 50);
    for (const auto& role : home) {
        // A dispatched role has to leave the city list as it enters the formation. Being in both
        // would let it be sent a second time.
        EXPECT_TRUE(player().IsMemberEmbattle(role->guid));
        EXPECT_FALSE(player().IsCityRole(role->guid));
    }
    EXPECT_GT(Saves(), saves);

    // Short of gems: refused, nobody moves.
    const auto last = NewCityRole(2017);
    // Spends everything that is left, so the price cannot be met whatever the earlier steps cost.
    player().scoreWarehouse->CostItem(kGems, GemsHeld());
    ASSERT_TRUE(Press("兵营调遣"));
    ASSERT_TRUE(driver.Click("Confirm2Btn"));
    driver.Frames(2);
    // The shortage doesn't hide the button, the box or the picker. It is noticed only once a role
    // has been chosen, so the refusal has to come before any role moves.
    Choose({last});
    EXPECT_EQ(LastHint(), "炫辉石不足!");
    EXPECT_TRUE(player().IsCityRole(last->guid));
    EXPECT_FALSE(player().IsMemberEmbattle(last->guid));
}

TEST_F(BuildingActions, TheHeroSwapSendsTheLeadingHeroAwayByItsGuidAndKeepsEveryoneElse) {
    auto b = Blank(kAllied);
    b->AddBuildingEvent(EBuildingEvent::Tavern);
    // The swap needs a second hero, since the one already leading is left out of the picker.
    ASSERT_TRUE(player().AddHero(1001));
    player().scoreWarehouse->AddItem(Base::ItemData(kGems, 50));
    // The guid is taken before the swap, because afterwards GetHeroGuid names the newcomer.
    const std::string leading = player().GetHeroGuid();
    ASSERT_FALSE(leading.empty());
    std::vector<std::string> others;
    for (const auto& unit : player().GetAllMember())
        if (unit->guid != leading) others.push_back(unit->guid);
    Show(b);

    ASSERT_TRUE(Press("兵营调遣"));
    ASSERT_TRUE(driver.Click("Confirm1Btn"));  // 调遣英雄
    driver.Frames(2);
    auto* pick = Picker();
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(pick->args.limit, 1);
    // The hero already leading is not offered.
    ASSERT_EQ(pick->args.roles.size(), player().GetHeroLst().size() - 1);
    const auto chosen = pick->args.roles.front();
    EXPECT_NE(chosen->guid, leading);
    Choose({chosen});
    // Ends at exactly 0, so the 50 gems deposited above were all the player had and the swap took
    // the full price.
    EXPECT_EQ(GemsHeld(), 0);
    EXPECT_FALSE(InParty(leading));
    EXPECT_EQ(player().GetHeroGuid(), chosen->guid);
    // Guards against a swap that rebuilds the party and drops someone: each former member other
    // than the leader must still be found.
    for (const auto& guid : others) EXPECT_TRUE(InParty(guid)) << guid;
}

// ---------------- borrowed hero ----------------

class BorrowedHero : public BuildingActions {
public:
    void SetUp() override {
        // A fatal failure in the base SetUp returns only from that function. The wrapper stops
        // this one too, before it uses objects that were not created.
        ASSERT_NO_FATAL_FAILURE(BuildingActions::SetUp());
        auto transport = std::make_unique<CannedReplies>(data.Path() / "service");
        // The plain pointer is taken before ownership moves to the net client, because the
        // unique_ptr is empty afterwards. It may be used only while this transport stays
        // installed.
        replies = transport.get();
        SetNetTransport(std::move(transport));
        b = Blank(kAllied);
        b->warehouse.AddItem(Base::ItemData(kHeroCall, 2));
        Show(b);
    }
    // The service's list of shared heroes: one lender with one knight, or nobody.
    void Offer(bool anyone) {
        std::string list = "[]";
        if (anyone) {
            Base::ServerHelpData offer;
            auto entry = std::make_shared<Base::ServerHelpRoleData>();
            entry->roleData = std::make_shared<Base::SerializableRoleData>(*Base::Utils::GetSpecialRole(2015, 3, 1, true));
            entry->roleData->name = "远征骑士";
            offer.newRoleLst.push_back(entry);
            // The heroes travel as JSON inside JSON: the offer is written as text, encoded as
            // Base64 and put into the lender's entry as a string.
            const std::string text = Json::ToJson(offer);
            nlohmann::json lender = {{"upload_heros", Common::Base64Encode(reinterpret_cast<const uint8_t*>(text.data()), text.size())},
                                     {"nickName", "北境团长"},
                                     {"customer_id", "77"},
                                     {"game_time_satis", "0"},
                                     {"satis", "0"}};
            list = nlohmann::json::array({lender}).dump();
        }
        replies->bodies["getRandomHeroList"] = R"({"result":true,"data":)" + list + "}";
    }
    // Runs the button's handler directly, so it can be triggered even while the row does not show
    // the button. The tests need this for a second press and for an empty stock.
    void Call() { row->name2InteractDic.at(EBuildingInteractType::Advertisement)->clickToDoEvent(); }
    StoryPanel* Story() {
        return ui().IsPanelOpening(UIPanelType::StoryPanel) ? ui().GetCachedPanel<StoryPanel>(UIPanelType::StoryPanel)
                                                            : nullptr;
    }
    // The party member that came from the lender, if any.
    std::shared_ptr<Base::Adventurer> Knight() {
        // Found by the name Offer gave the record, which also shows that the name survives the
        // trip through the encoded reply.
        for (const auto& unit : player().GetAllMember())
            if (unit->Name == "远征骑士") return unit;
        return nullptr;
    }

    CannedReplies* replies = nullptr;
    CellBuildingPtr b;
};

TEST_F(BorrowedHero, TheCallIsSpentAtThePressOneRequestAtATimeAndTheHeroJoinsAfterItsStory) {
    Offer(true);
    Call();
    // The call is paid for at the press, before any answer: 2 becomes 1.
    EXPECT_EQ(b->warehouse.GetItemCount(kHeroCall), 1);
    Call();  // the answer is still on its way
    driver.Frames(1);
    EXPECT_EQ(LastHint(), "信号已发出，请等待回应");
    EXPECT_EQ(b->warehouse.GetItemCount(kHeroCall), 1);
    driver.Frames(2);
    // The second press sent no request of its own, so a single answer has arrived.
    EXPECT_EQ(replies->answered, 1);
    auto* story = Story();
    ASSERT_NE(story, nullptr);
    ASSERT_TRUE(story->args.customStory);
    ASSERT_EQ(story->args.customStory->nodeLst.size(), 1u);
    EXPECT_EQ(story->args.customStory->nodeLst[0].strParam, "北境团长大人麾下【" +
                                                                Config::ProfessionConfigManager::Instance().GetConfig(2015)->Name +
                                                                "】远征骑士前来支援。");
    EXPECT_EQ(Knight(), nullptr);  // not before the story ends
    const int saves = Saves();
    ASSERT_TRUE(driver.Click("StoryPanel/Root/SkipBtn"));
    driver.Frames(2);
    auto knight = Knight();
    ASSERT_NE(knight, nullptr);
    EXPECT_TRUE(knight->IsHire);
    EXPECT_FALSE(knight->isCitySoldier);
    // The helper joins as a hired unit with a life of 1, and not as one of the city's soldiers.
    EXPECT_EQ(knight->ToolsmanLife, 1);
    EXPECT_GT(Saves(), saves);
    // Still 1 after the hero has joined: a successful call is not given back.
    EXPECT_EQ(b->warehouse.GetItemCount(kHeroCall), 1);
}

TEST_F(BorrowedHero, AnEmptyAnswerOrALeftBuildingGivesTheCallBack) {
    Offer(false);
    // Leaves one call of the two from SetUp, so the press below brings the stock to 0 and the
    // button's disappearance can be seen.
    b->warehouse.CostItem(kHeroCall, 1);  // the last call
    Show(b);
    Call();
    EXPECT_EQ(b->warehouse.GetItemCount(kHeroCall), 0);
    const Captions waiting = Shown();
    EXPECT_EQ(std::find(waiting.begin(), waiting.end(), "信号"), waiting.end());
    driver.Frames(3);
    EXPECT_EQ(replies->answered, 1);
    EXPECT_EQ(Story(), nullptr);
    // An empty list is a proper answer, yet nobody came, so the call is returned and the count
    // goes from 0 back to 1.
    EXPECT_EQ(b->warehouse.GetItemCount(kHeroCall), 1);
    const Captions shown = Shown();  // offered again
    EXPECT_NE(std::find(shown.begin(), shown.end(), "信号"), shown.end());

    // The party walks off while the story plays: nobody joins, the call comes back.
    Offer(true);
    Call();
    driver.Frames(3);
    ASSERT_NE(Story(), nullptr);
    // Must come before the skip: the building is left while the story is still open, and the end
    // of the story then finds the party gone.
    World()->ChangeCurBuilding(nullptr);
    ASSERT_TRUE(driver.Click("StoryPanel/Root/SkipBtn"));
    driver.Frames(2);
    EXPECT_EQ(Knight(), nullptr);
    // The count went from 1 to 0 at the press and is back at 1, although the party was no longer
    // at the building when the story ended.
    EXPECT_EQ(b->warehouse.GetItemCount(kHeroCall), 1);

    // With no call left the button refuses.
    b->warehouse.Clear();
    World()->ChangeCurBuilding(b);
    Settle();
    // The handler checks the stock itself and does not rely on the row hiding the button.
    Call();
    driver.Frames(1);
    EXPECT_EQ(LastHint(), "借调次数已用完");
}

// ---------------- the god's buttons ----------------

TEST_F(BuildingActions, TheGodsShopsCampTestBattlesAndGreed) {
    auto b = Blank(kAllied);
    b->AddBuildingEvent(EBuildingEvent::GM);
    Show(b);
    auto shopArgs = [&](Base::EShopType kind) {
        auto* shop = Opened(UIPanelType::ShopPanel);
        ASSERT_NE(shop, nullptr);
        // The cast throws when the parameter holds another type, so these lines also fix the order
        // of the arguments: the shop's kind first, its goods second.
        EXPECT_EQ(std::any_cast<Base::EShopType>(shop->GetExtraParamByIndex(0)), kind);
        EXPECT_FALSE(std::any_cast<std::vector<Base::GoodsPtr>>(shop->GetExtraParamByIndex(1)).empty());
        ui().ClosePanel("ShopPanel");
        driver.Frames(1);
    };
    ASSERT_TRUE(Press("随机计策"));
    shopArgs(Base::EShopType::Shop);
    EXPECT_FALSE(b->goodsLst.empty());  // the building's own goods drawn anew as a shop
    ASSERT_TRUE(Press("随机祝福"));
    shopArgs(Base::EShopType::Smith);

    ASSERT_TRUE(Press("全部角色"));
    auto* camp = Opened(UIPanelType::CampPanel);
    ASSERT_NE(camp, nullptr);
    EXPECT_EQ(std::any_cast<CellBuildingPtr>(camp->GetExtraParamByIndex(0)), b);
    EXPECT_FALSE(b->nonBattleRoles.empty());
    ui().ClosePanel("CampPanel");
    driver.Frames(1);

    // Set up before the first press, so that it records both battle starts.
    Raised battles(Base::EEvent::PreBattleStart);
    for (const char* button : {"Confirm1Btn", "Confirm2Btn"}) {
        ASSERT_TRUE(Press("战斗测试"));
        EXPECT_EQ(BoxText(), "进行战斗测试");
        ASSERT_TRUE(driver.Click(button));
        driver.Frames(2);
        // The panel is closed between rounds so that it does not cover the button row at the next
        // press.
        if (ui().IsPanelOpening(UIPanelType::PreBattleInfoPanel)) {
            ui().ClosePanel("PreBattleInfoPanel");
            driver.Frames(1);
        }
    }
    ASSERT_EQ(battles.values.size(), 2u);
    // In the order of the clicks: the first button starts building 72, the second 71.
    const int32_t expected[] = {72, 71};
    for (std::size_t i = 0; i < 2; ++i) {
        auto fought = battles.values[i].Get<Base::BattleBuildingPtr>(0);
        ASSERT_NE(fought, nullptr);
        EXPECT_EQ(fought->id, expected[i]);
        const auto& list = World()->buildingData.buildings;
        // The test battles use buildings that are not entered in the stage's list, so a trial
        // fight leaves nothing on the map, and the party's current building stays the same.
        EXPECT_EQ(std::find(list.begin(), list.end(), fought), list.end());
    }
    EXPECT_EQ(World()->curBuilding, b);

    const int32_t gold = player().Gold();
    ASSERT_TRUE(Press("贪得无厌"));
    EXPECT_EQ(BoxText(), "神很欣赏你的贪婪与野心，决定和你做一笔交易，时间换取大量金币");
    Confirm();
    // Time has to pass before the overlay's close button is clicked, and the gold is compared only
    // after the overlay has gone.
    driver.Seconds(7);
    ASSERT_TRUE(driver.Click("AdvertOverlay/CloseBtn")) << driver.Dump();
    driver.Frames(14);
    EXPECT_EQ(player().Gold(), gold + 2000);
}

// ---------------- the next stage and the search ----------------

TEST_F(BuildingActions, ANextStageThatCannotBeBuiltLeavesThePartyAtTheBossBuilding) {
    // The area lists, after the current stage, one that has no row.
    std::ifstream in(Common::AssetsPath() / "Config/AreaConfig.json");
    std::stringstream text;
    text << in.rdbuf();
    // The shipped table is read and one field of one area replaced, so everything else about the
    // area stays as in the game. A table written by hand would have to repeat those fields.
    auto doc = nlohmann::ordered_json::parse(text.str());
    for (auto& area : doc["data"])
        if (area["ID"] == player().areaId) area["stageLst"] = {World()->configId, 9999};
    Fixture<Config::AreaConfig> areas(Docs{{"AreaConfig", doc.dump()}});
    // Makes sure the patched table is in use, since without it the failure expected below would
    // not be reached.
    ASSERT_EQ(Base::Expedition::GetNextStageId(player()), 9999);

    auto b = Blank(kAllied);
    // The building takes the id of the stage's boss building, which is where the party stands when
    // it moves on to the next stage.
    b->id = World()->GetStageConfig()->bossBuilding;
    b->AddBuildingEvent(EBuildingEvent::Completed);
    Show(b);
    // Keeps the pointer, so the check below tells the same world from a new one with equal
    // contents.
    const auto world = World();
    const int32_t gold = player().Gold();
    const int saves = Saves();
    ASSERT_TRUE(Press("宣夺"));
    Confirm();  // 前进
    EXPECT_EQ(LastHint(), "关卡数据错误！");
    EXPECT_EQ(World(), world);
    EXPECT_EQ(World()->curBuilding, b);
    EXPECT_EQ(host.tempLeaves, 0);
    // The refusal has to come before anything is changed: no save, no gold, no departure and no
    // new ship state.
    EXPECT_EQ(Saves(), saves);
    EXPECT_EQ(player().Gold(), gold);
    EXPECT_EQ(player().shipData->shipState, Base::EShipState::LandMission);
}

TEST_F(BuildingActions, ASearchThatFindsNothingStillEndsAndThePlayerIsTold) {
    const auto* area = player().GetAreaConfig();
    ASSERT_NE(area, nullptr);
    // The pool keeps the id the area refers to but has no items, so the lookup succeeds and the
    // draw yields nothing.
    Fixture<Config::RewardPoolConfig> pools(
        Docs{{"RewardPoolConfig", R"({"data":[{"ID":)" + std::to_string(area->searchRewardPoolId) + R"(,"Name":"空","items":[]}]})"}});
    ASSERT_NE(ui().OpenTopPanel(UIPanelType::TopPanel), nullptr);
    driver.Frames(2);
    Settle();
    Raised searches(Base::EEvent::TriggerSearch);
    // Carries out the ship's search directly, without waiting for its time to pass.
    Base::Expedition::ProcessShipAction(player(), *player().searchData);
    driver.Frames(2);
    ASSERT_EQ(searches.values.size(), 1u);
    // The event is raised even when nothing was found, with an empty list. Listeners learn that
    // the search is over and must cope with a list without items.
    EXPECT_TRUE(searches.values[0].Get<std::vector<Base::ItemDataPtr>>(0).empty());
    EXPECT_EQ(LastHint(), "搜索一无所获!");
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::ItemSelectPanel));
}

}  // namespace
}  // namespace Varnok::Testing
