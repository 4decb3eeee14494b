// The siege army screen: soldiers moving between the player's pool and the armies on every choice
// and deletion, leaders chosen from the party and leaving it when the screen closes, leaders held
// aside coming back, and an army without a leader giving its soldiers back to the pool.
#include <gtest/gtest.h>

#include "client/ClientPlayerServices.h"
#include "client/UIManager.h"
#include "client/UIPanelType.h"
#include "client/screens/older/SiegeArmyPanel.h"
#include "config/ProfessionConfig.h"
#include "player/PlayerData.h"
#include "player/SaveStore.h"
#include "units/Adventurer.h"
#include "units/UnitGeneration.h"
#include "warzonescreens/NewGameScreens.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

class SiegeArmies : public NewGameScreens {
protected:
    SiegeArmies() {
        const auto rows = Config::ProfessionConfigManager::Instance().GetCampRandomProfessionLst();
        kindA = rows.at(0)->ID;
        for (const auto* row : rows)
            if (row->ID != kindA) kindB = row->ID;
        player().siegeArmy = std::make_shared<Base::SiegeArmyData>();
        player().AddSiegeUnit(kindA, 7);
        player().AddSiegeUnit(kindB, 5);
    }
    SiegeArmyPanel* Panel() { return dynamic_cast<SiegeArmyPanel*>(ui().GetCachedPanel(UIPanelType::SiegeArmyPanel)); }
    void Open() {
        ui().OpenPanel(UIPanelType::SiegeArmyPanel, true);
        driver.Frames(1);
    }
    static std::string Config(int c) { return "SiegeArmyPanel/Box/View/Content/Config[" + std::to_string(c) + "]"; }
    static std::string Army(int c, int a) { return Config(c) + "/Armies/Content/ArmyTemplate[" + std::to_string(a) + "]"; }
    // Picks the pool's kind for the army through its chooser.
    void ChooseKind(int c, int a, int32_t kind) {
        ASSERT_TRUE(driver.Click(Army(c, a) + "/SoldierBtn"));
        const auto& pool = player().siegeArmy->ownedSiegeUnits;
        for (std::size_t i = 0; i < pool.size(); ++i)
            if (pool[i].soldierID == kind) {
                ASSERT_TRUE(driver.Click("SiegeArmyPanel/Box/SoldierSelect/Box/View/Content/Unit[" + std::to_string(i) + "]"));
                return;
            }
        FAIL() << "kind " << kind << " is not in the pool";
    }
    void ChooseLeader(int c, int a, int member) {
        ASSERT_TRUE(driver.Click(Army(c, a) + "/LeaderBtn"));
        ASSERT_TRUE(driver.Click("SiegeArmyPanel/Box/LeaderSelect/Box/View/Content/Member[" + std::to_string(member) + "]"));
    }
    Base::SiegeArmy& ArmyData(int c, int a) { return *Panel()->siegeArmyConfigs.at(c)->siegeArmies.at(a); }
    static int32_t Owned(int32_t kind) { return player().siegeArmy->OwnedSiegeUnit(kind); }
    // A party member of the first camp profession, off the formation (the choosable members).
    static Base::AdventurerPtr Recruit() {
        const auto* row = Config::ProfessionConfigManager::Instance().GetCampRandomProfessionLst().at(0);
        auto unit = Base::Utils::GetAdventurer(*row, 1, 1, true);
        player().MemberJoin(unit, false);
        player().EmbattledRoleUnembattle(unit->guid);
        return player().GetGuildMember(unit->guid, false);
    }
    // Where the member is among those choosable as leaders.
    static int Choosable(const std::string& guid) {
        const auto& members = player().guildMembers();
        for (std::size_t i = 0; i < members.size(); ++i)
            if (members[i]->guid == guid) return static_cast<int>(i);
        return -1;
    }
    // In the party: on the formation or among the members.
    static bool InParty(const std::string& guid) {
        for (const auto& unit : player().GetAllMember())
            if (unit->guid == guid) return true;
        return false;
    }
    int32_t kindA = 0, kindB = 0;
};

TEST_F(SiegeArmies, SoldiersMoveBetweenThePoolAndTheArmiesAtOnce) {
    Open();
    ASSERT_EQ(Panel()->siegeArmyConfigs.size(), 1u);  // a player without compositions starts one
    ASSERT_TRUE(driver.Click(Config(0) + "/AddBtn"));
    ASSERT_TRUE(driver.Click(Config(0) + "/AddBtn"));
    ChooseKind(0, 0, kindA);
    EXPECT_EQ(ArmyData(0, 0).soldierNum, 4);
    EXPECT_EQ(Owned(kindA), 3);
    ChooseKind(0, 1, kindA);
    EXPECT_EQ(ArmyData(0, 1).soldierNum, 3);
    EXPECT_EQ(Owned(kindA), 0);
    EXPECT_NE(driver.TextOf(Army(0, 1) + "/Soldier/Name").find("x3"), std::string::npos);

    // None owned: nothing changes and the chooser stays.
    ASSERT_TRUE(driver.Click(Config(0) + "/AddBtn"));
    ChooseKind(0, 2, kindA);
    EXPECT_EQ(ArmyData(0, 2).soldierID, 0);
    EXPECT_TRUE(driver.IsVisible("SiegeArmyPanel/Box/SoldierSelect"));
    ASSERT_TRUE(driver.Click("SiegeArmyPanel/Box/SoldierSelect/Box/CloseBtn"));

    // Switching kinds gives the old soldiers back before taking the new ones.
    ChooseKind(0, 0, kindB);
    EXPECT_EQ(Owned(kindA), 4);
    EXPECT_EQ(Owned(kindB), 1);
    EXPECT_EQ(ArmyData(0, 0).soldierID, kindB);
    EXPECT_EQ(ArmyData(0, 0).soldierNum, 4);

    // Deleting takes the last army: its soldiers (none for the kindless one) come back.
    ASSERT_TRUE(driver.Click(Config(0) + "/DeleteBtn"));
    EXPECT_EQ(Owned(kindA), 4);
    ASSERT_TRUE(driver.Click(Config(0) + "/DeleteBtn"));
    EXPECT_EQ(Owned(kindA), 7);
    EXPECT_EQ(Panel()->siegeArmyConfigs[0]->siegeArmies.size(), 1u);
}

TEST_F(SiegeArmies, ClosingKeepsLedArmiesWithTheirLeadersAndGivesBackTheSoldiersOfTheRest) {
    auto leader = Recruit();
    ASSERT_TRUE(leader);
    const int index = Choosable(leader->guid);
    ASSERT_GE(index, 0);
    Open();
    ASSERT_TRUE(driver.Click(Config(0) + "/AddBtn"));
    ASSERT_TRUE(driver.Click(Config(0) + "/AddBtn"));
    ChooseKind(0, 0, kindA);
    ChooseKind(0, 1, kindB);
    ChooseLeader(0, 0, index);
    EXPECT_EQ(ArmyData(0, 0).leaderUID, leader->guid);
    EXPECT_EQ(driver.TextOf(Army(0, 0) + "/Leader/Name"), leader->Name);
    // A member who already leads cannot be chosen twice.
    ChooseLeader(0, 1, index);
    EXPECT_TRUE(ArmyData(0, 1).leaderUID.empty());
    EXPECT_TRUE(driver.IsVisible("SiegeArmyPanel/Box/LeaderSelect"));
    EXPECT_EQ(Choosable(leader->guid), index);  // still in the party while the screen is open

    const int savesBefore = dynamic_cast<SaveCountingPlayer&>(Client::ClientPlayerServices()).saves;
    ui().ClosePanel("SiegeArmyPanel");
    ASSERT_EQ(player().siegeArmyConfigLst.size(), 1u);
    const auto& config = *player().siegeArmyConfigLst[0];
    ASSERT_EQ(config.siegeArmies.size(), 1u);
    EXPECT_EQ(config.siegeArmies[0]->soldierID, kindA);
    ASSERT_EQ(config.memberDatas.size(), 1u);
    EXPECT_EQ(config.memberDatas[0]->guid, leader->guid);
    ASSERT_TRUE(config.siegeArmies[0]->GetLeader());
    EXPECT_FALSE(InParty(leader->guid));
    EXPECT_EQ(Owned(kindB), 5);  // the leaderless army's soldiers are back, not lost
    EXPECT_EQ(Owned(kindA), 3);
    EXPECT_GT(dynamic_cast<SaveCountingPlayer&>(Client::ClientPlayerServices()).saves, savesBefore);
    // Closing once more (the scene's cleaning) takes nothing twice.
    ui().ClosePanel("SiegeArmyPanel");
    EXPECT_EQ(player().siegeArmyConfigLst[0]->memberDatas.size(), 1u);

    // The compositions are saved with the game.
    const auto loaded = Base::SaveStore::FromSaveText(Base::SaveStore::SaveText(player()));
    ASSERT_EQ(loaded->siegeArmyConfigLst.size(), 1u);
    EXPECT_EQ(loaded->siegeArmyConfigLst[0]->memberDatas.at(0)->guid, leader->guid);
}

TEST_F(SiegeArmies, ALeaderHeldAsideShowsAgainAndRejoinsThePartyWhenNoLongerLeading) {
    auto first = Recruit();
    ASSERT_TRUE(first);
    Open();
    ASSERT_TRUE(driver.Click(Config(0) + "/AddBtn"));
    ChooseKind(0, 0, kindA);
    ChooseLeader(0, 0, Choosable(first->guid));
    ui().ClosePanel("SiegeArmyPanel");
    ASSERT_FALSE(InParty(first->guid));

    auto second = Recruit();
    ASSERT_TRUE(second);
    Open();
    EXPECT_EQ(driver.TextOf(Army(0, 0) + "/Leader/Name"), first->Name);
    ChooseLeader(0, 0, Choosable(second->guid));
    ui().ClosePanel("SiegeArmyPanel");
    EXPECT_TRUE(InParty(first->guid));
    EXPECT_FALSE(InParty(second->guid));
    EXPECT_EQ(player().siegeArmyConfigLst.at(0)->memberDatas.at(0)->guid, second->guid);
}

}  // namespace
}  // namespace Varnok::Testing
