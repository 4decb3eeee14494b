// A new game holds exactly the values the game starts from.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "units/Adventurer.h"
#include "units/EquipData.h"
#include "support/PlayerFixture.h"

namespace Varnok::Testing {
namespace {

using Base::PlayerData;

// Pairs a description, printed when the check fails, with the check itself. The data is handed
// over as const, so no row can alter what a later one sees.
struct Expect {
    const char* field;
    std::function<bool(const PlayerData&)> holds;
};

// Runs on the player data as the fixture leaves it, before anything is played. A deliberate change
// to a starting value needs the matching row changed too, both its text and its check.
TEST_F(PlayerTest, NewGameHasTheStartingValues) {
    const std::vector<Expect> table = {
        {"buildingLst holds the initial home-base buildings", [](auto& p) { return !p.buildingLst.empty(); }},
        {"chessData new, hero 3119, roles 3071-3075, hpRate 100",
         [](auto& p) {
             // The order of the conditions matters: the pointer is tested before it is used, and
             // the sizes before an element is read. Of the five roles only the last is compared,
             // so the row fixes their number and the end of the range.
             return p.chessData && p.chessData->hpRate == 100 && p.chessData->chessHeroLst.size() == 1 &&
                    p.chessData->chessHeroLst[0]->profession == 3119 && p.chessData->ownedChessRoleLst.size() == 5 &&
                    p.chessData->ownedChessRoleLst[4]->profession == 3075;
         }},
        {"testMissionMode false", [](auto& p) { return !p.testMissionMode; }},
        {"scoreWarehouse new and empty", [](auto& p) { return p.scoreWarehouse && p.scoreWarehouse->CarriedItems.empty(); }},
        {"playerProfession -1", [](auto& p) { return p.playerProfession == -1; }},
        {"userName empty", [](auto& p) { return p.userName.empty(); }},
        {"gatherProcess 0, guildName none", [](auto& p) { return p.gatherProcess == 0 && !p.guildName; }},
        {"guildMemberDatas empty", [](auto& p) { return p.guildMemberDatas.empty(); }},
        {"HQActorData the record of the ship unit 1105",
         [](auto& p) { return p.HQActorData && p.HQActorData->profession == 1105 && p.HQActorData->isHire; }},
        {"travellerLst, completedAreaLst, completedStoryLst empty",
         [](auto& p) { return p.travellerLst.empty() && p.completedAreaLst.empty() && p.completedStoryLst.empty(); }},
        {"heroId 0, heroLevel 0", [](auto& p) { return p.heroId == 0 && p.heroLevel == 0; }},
        {"warehouse new and empty", [](auto& p) { return p.warehouse && p.warehouse->CarriedItems.empty(); }},
        {"siegeArmy new", [](auto& p) { return p.siegeArmy && p.siegeArmy->ownedSiegeUnits.empty(); }},
        {"three empty hero equipment slots",
         [](auto& p) {
             // An empty slot is an existing object with equipId 0, not a null pointer, so a null
             // entry fails this row.
             return p.heroEquipList.size() == 3 &&
                    std::all_of(p.heroEquipList.begin(), p.heroEquipList.end(), [](auto& e) { return e && e->equipId == 0; });
         }},
        {"modifyList, cityEquipLst, skillLst empty",
         [](auto& p) { return p.modifyList.empty() && p.cityEquipLst.empty() && p.skillLst.empty(); }},
        {"alertLevel 0", [](auto& p) { return p.alertLevel == 0; }},
        {"the four starting roles in the barracks",
         [](auto& p) {
             // The professions are collected in list order and compared as a whole, so the order
             // of the barracks is fixed as well as its content. Other tests depend on this when
             // they pick a role by position, such as the role at index 1 being of profession 2004.
             std::vector<int32_t> ids;
             for (auto& r : p.cityRoleLst) ids.push_back(r->profession);
             return ids == std::vector<int32_t>{2000, 2004, 2006, 2017} && p.tavernRoleLst.empty() &&
                    std::all_of(p.cityRoleLst.begin(), p.cityRoleLst.end(), [](auto& r) { return r->isCitySoldier; });
         }},
        {"hospital lists empty", [](auto& p) { return p.hospitalRoleLst.empty() && p.hospitalHealRoleLst.empty(); }},
        {"one hero, special role 1003",
         [](auto& p) {
             // The hero exists twice, as a saved record in heroRoleLst and as a live unit in
             // heroLst, and both have to show the same profession.
             return p.heroRoleLst.size() == 1 && p.heroRoleLst[0]->profession == 1003 && p.heroLst.size() == 1 &&
                    p.heroLst[0]->ProfessionId == 1003;
         }},
        {"no gundams", [](auto& p) { return p.gundamRoleLst.empty() && p.gundamLst.empty(); }},
        {"six gem shop goods", [](auto& p) { return p.catGemShopLst.size() == 6; }},
        {"versionName the application's version", [](auto& p) { return !p.versionName.empty(); }},
        {"easyStill new, both code lists empty",
         [](auto& p) { return p.easyStill && p.easyStill->usedRewardCodeLst.empty() && p.easyStill->usedRewardActivityLst.empty(); }},
        {"counterDownData new, every time 0",
         [](auto& p) { return p.counterDownData && p.counterDownData->NextGemRefreshTime == 0 && p.counterDownData->NextHospitalTime == 0; }},
        {"account ids 0, portrait -1, adverts 0",
         [](auto& p) {
             // The portrait starts at -1 because 0 would already be a valid index, while the ids
             // and counters start at 0.
             return p.userId == 0 && p.accountId == 0 && p.portraitIndex == -1 && p.watchAdsCount == 0 && p.requestAdsCount == 0;
         }},
        {"no formation, no reinforcement slots", [](auto& p) { return p.embattleConfigs.empty() && p.reinforceConfigs.empty(); }},
        {"lpCardLst empty", [](auto& p) { return p.lpCardLst.empty(); }},
        {"completedWarzoneLst [-1]", [](auto& p) { return p.completedWarzoneLst == std::vector<int32_t>{-1}; }},
        {"storyId 1", [](auto& p) { return p.storyId == 1; }},
        {"newbieGuideFlag false", [](auto& p) { return !p.newbieGuideFlag; }},
        {"playerPhase Discovery", [](auto& p) { return p.playerPhase == Base::EPlayerPhase::Discovery; }},
        {"worldLevel 0, marchStartPos (0,0)", [](auto& p) { return p.worldLevel == 0 && p.marchStartPos.x == 0 && p.marchStartPos.y == 0; }},
        {"AssistantId 1104", [](auto& p) { return p.AssistantId == 1104; }},
        {"HQActor the live ship unit", [](auto& p) { return p.HQActor && p.HQActor->ProfessionId == 1105; }},
        {"no guild members, no traps", [](auto& p) { return p.shipMembers.empty() && p.traps.empty(); }},
        {"searchData maximum 1000", [](auto& p) { return p.searchData && p.searchData->maxValue == 1000 && p.searchData->curValue == 0; }},
        {"agreePrivacy false, no replay", [](auto& p) { return !p.agreePrivacy && !p.replayData; }},
        {"logLst and mailLst empty", [](auto& p) { return p.logLst.empty() && p.mailLst.empty(); }},
        {"date 1/1/1 hour 1",
         [](auto& p) {
             // Every part of the date starts at 1, the hour included, so a date left at zero fails
             // here.
             auto& d = p.CurrentGameDate;
             return d.Year == 1 && d.Month == 1 && d.Day == 1 && d.Hour == 1;
         }},
        {"one leader of row 1 with war unit 109 at level 0, full morale",
         [](auto& p) {
             // Morale is compared with the leader's own maximum and not with a fixed number, so
             // the row still holds if the leader's configured maximum changes. The size is tested
             // first because the rest reads the first element.
             return p.leaderLst.size() == 1 && p.leaderLst[0]->configId == 1 && p.leaderLst[0]->soldierData->soldierId == 109 &&
                    p.leaderLst[0]->soldierData->soldierLevel == 0 &&
                    p.leaderLst[0]->soldierData->morale == p.leaderLst[0]->maxMorale;
         }},
        {"Redpoint_HouseKeeper 0", [](auto& p) { return p.Redpoint_HouseKeeper == 0; }},
        {"ship of base speed 5 with camp row 1 and ship row 9 held by the guild",
         [](auto& p) {
             // Binds the ship once for the checks that follow, so this row relies on shipData and
             // both of its buildings having been created.
             auto& s = *p.shipData;
             return s.baseSpeed == 5 && s.campBuilding->id == 1 && s.shipBuilding->id == 9 && s.campBuilding->owner == 10 &&
                    s.shipBuilding->owner == 10 && s.shipState == Base::EShipState::Fly && s.toolsmanLst.empty();
         }},
        {"areaId 1, canRetryCount 0, MaxRetryCount 1",
         [](auto& p) { return p.areaId == 1 && p.canRetryCount == 0 && p.MaxRetryCount == 1; }},
        {"no technology countdowns, no run statistics", [](auto& p) { return p.techCounterDownLst.empty() && !p.areaCareer; }},
        {"both strategy lists empty", [](auto& p) { return p.strategyCardLst.empty() && p.spStrategyCardLst.empty(); }},
        {"unlockSystemLst, taskList, guildTaskLst empty",
         [](auto& p) { return p.unlockSystemLst.empty() && p.taskList.empty() && p.guildTaskLst.empty(); }},
        {"tavernData new", [](auto& p) { return p.tavernData && p.tavernData->counterdownLst.empty(); }},
        {"no team templates, at most 5", [](auto& p) { return p.teamTemplateLst.empty() && p.MaxTeamTemplate == 5; }},
    };
    // Uses EXPECT so that one run reports every row that fails, each with its description, instead
    // of stopping at the first.
    for (const auto& e : table) EXPECT_TRUE(e.holds(P())) << e.field;
}

TEST_F(PlayerTest, DemoDataHasNoStartingRolesAndProfessionZero) {
    auto demo = std::make_shared<PlayerData>();
    // Made the global player before it is filled, so that code reaching the player through
    // MainGame during setup finds this object and not the fixture's.
    Base::MainGame::playerData = demo;
    demo->NewDemoData();
    EXPECT_TRUE(demo->cityRoleLst.empty());
    // Differs from a new game, where the profession starts at -1. The single hero is common to
    // both.
    EXPECT_EQ(demo->playerProfession, 0);
    EXPECT_EQ(demo->heroLst.size(), 1u);
}

// The two stores are treated differently when the player data is set up again: the global one
// survives with its content, and the run's warehouse starts over.
TEST_F(PlayerTest, InitPlayerDataKeepsAnExistingGlobalStore) {
    P().scoreWarehouse->AddItem(Base::ItemData(27, 40));
    P().warehouse->AddItem(Base::ItemData(1, 40));
    // Holding the pointer lets the test check that it is still the same object, not just a new one
    // with equal content.
    auto global = P().scoreWarehouse;
    P().InitPlayerData();
    EXPECT_EQ(P().scoreWarehouse, global);
    EXPECT_EQ(P().GetItemCountScoreWarehouse(27), 40);
    // The 40 put into the run's warehouse are gone, which shows that it was replaced and not kept
    // like the global store.
    EXPECT_EQ(P().Gold(), 0);
}

TEST_F(PlayerTest, MailIsNeverSaved) {
    // A new game has no mail, so one has to be added first. Otherwise the empty list after loading
    // would prove nothing.
    P().SetMailLst({std::make_shared<Base::MailData>()});
    // Goes through the full save text and back, so the mail has to be lost on the way and not
    // merely cleared from the player in memory.
    auto loaded = Base::SaveStore::FromSaveText(Base::SaveStore::SaveText(P()));
    EXPECT_TRUE(loaded->mailLst.empty());
}

}  // namespace
}  // namespace Varnok::Testing
