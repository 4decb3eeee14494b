// The camp's hiring screen and the loot exchange over a stage run of a new game: what a hire pays
// and when it is refused, the building the camp keeps, and what the exchange moves, asks and
// discards.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "client/ClientServices.h"
#include "client/Popups.h"
#include "client/UIManager.h"
#include "client/UIPanelType.h"
#include "client/screens/expedition/CampPanel.h"
#include "client/screens/expedition/RewardExchangePanel.h"
#include "config/StageConfig.h"
#include "core/MsgManager.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerBuilding.h"
#include "player/PlayerData.h"
#include "player/PlayerServices.h"
#include "player/ShipData.h"
#include "support/ClientFixture.h"
#include "support/ExpeditionRunFixture.h"
#include "units/Adventurer.h"
#include "units/EquipData.h"
#include "units/UnitGeneration.h"
#include "world/CellBuilding.h"
#include "world/Expedition.h"
#include "world/StageWorld.h"
#include "world/WorldPlayerServices.h"
#include "world/WorldServices.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;
using Base::CellBuildingPtr;

// Fixture for both screens. Each test starts inside the first area of a stage run, and the open
// helpers run one frame after opening a panel, so that tests read it after it has drawn once.
class CampScreen : public ExpeditionRunTest {
public:
    // A fatal assertion inside StartFirstArea returns only from that function. The wrapper ends
    // SetUp as well, so a run that failed to start is not built upon.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartFirstArea());
        // Created after the run has started, so its count cannot include saves made while the
        // stage was being set up.
        saver = std::make_shared<SaveCountingPlayer>();
        RegisterClientPlayerServices(saver);
    }

    // The camp kept by the player's ship, which the loot exchange fills and empties. It is not the
    // stage building that Post() returns. Neither shipData nor campBuilding is checked here, so a
    // started run is a precondition.
    Base::PlayerBuilding& Camp() { return *player().shipData->campBuilding; }

    // A building of the stage emptied of recruits, made the party's current one.
    CellBuildingPtr Post() {
        // The loop has no break, so the last building that is neither null nor the boss building
        // is taken. With none left the result is null, which the callers assert on first.
        CellBuildingPtr b;
        for (const auto& candidate : World()->buildingData.buildings)
            if (candidate && candidate->id != World()->GetStageConfig()->bossBuilding) b = candidate;
        if (!b) return nullptr;
        // Recruits the stage already put there would upset the exact list sizes the tests compare,
        // so the list starts at zero.
        b->nonBattleRoles.clear();
        World()->ChangeCurBuilding(b);
        return b;
    }
    // The type is set after generation, so one generator serves for actors, chests and prisoners.
    // The tests treat the results of two calls as two different units.
    static std::shared_ptr<Base::Adventurer> Recruit(Base::EActorType type = Base::EActorType::Actor) {
        auto unit = Base::Utils::GetSpecialRole(2000, 1, 1, true);
        unit->SetActorType(type);
        return unit;
    }
    // GoldChange takes a difference, not a total: with 50 held and 32 wanted, this passes -18.
    void SetGold(int32_t gold) { player().GoldChange(gold - player().Gold()); }

    // The cast gives null both when nothing opened and when another kind of panel came back, so
    // callers check the result before using it.
    CampPanel* OpenCamp(const CellBuildingPtr& b) {
        auto* panel = dynamic_cast<CampPanel*>(ui().OpenPanel(UIPanelType::CampPanel, b));
        driver.Frames(1);
        return panel;
    }
    RewardExchangePanel* OpenExchange() {
        auto* panel = dynamic_cast<RewardExchangePanel*>(ui().OpenPanel(UIPanelType::RewardExchangePanel));
        driver.Frames(1);
        return panel;
    }
    // Picks the shown recruit at that row and presses the hire block's button with that caption.
    bool HireAt(std::size_t row, const std::string& caption = "招募") {
        // False means that no button was pressed: no camp panel, a row past the shown recruits, a
        // hidden hire block or no active button with the caption. A hire the game refuses still
        // returns true, so a refusal has to be checked through the hint and the gold.
        auto* camp = ui().GetCachedPanel<CampPanel>(UIPanelType::CampPanel);
        if (!camp || row >= camp->recruits.size()) return false;
        // The hire block stays hidden until a recruit is selected, so the selection and a frame
        // come before the search for its button.
        camp->SelectRole(camp->recruits[row]);
        driver.Frames(1);
        if (!driver.IsVisible("Interact")) return false;
        // The search covers the whole engine, not just this panel. The activeInHierarchy test
        // skips buttons that carry the right caption but are hidden, themselves or through a
        // parent.
        for (auto* btn : driver.engine().FindObjectsOfType<TeamInteractBtnItem>())
            if (btn->data && btn->data->text == caption && btn->gameObject()->activeInHierarchy()) {
                btn->ClickItem();
                driver.Frames(1);
                return true;
            }
        return false;
    }

};

// ---------------- the camp ----------------

TEST_F(CampScreen, AHirePaysThePriceOnceAndTakesTheRecruitOutOfTheBuilding) {
    auto b = Post();
    ASSERT_TRUE(b);
    // The chest goes in first: if the screen did not filter it out, it would take row 0 and the
    // guid check below would fail.
    auto chest = Recruit(Base::EActorType::Chest);
    auto prisoner = Recruit(Base::EActorType::Prisoner);
    b->AddNonBattleRole(*chest);
    b->AddNonBattleRole(*prisoner);
    auto* camp = OpenCamp(b);
    ASSERT_NE(camp, nullptr);
    // The chest is not for hire; the prisoner is, for a third of its price.
    ASSERT_EQ(camp->recruits.size(), 1u);
    EXPECT_EQ(camp->recruits[0]->guid, prisoner->guid);
    EXPECT_FALSE(driver.IsVisible("Interact"));
    const int32_t price = 33;  // a third of rank 0's 100, the fraction dropped

    // Short by one: refused, nothing changes.
    SetGold(price - 1);
    // Ship members and formation are added up because a hire may place the unit in either.
    // Wherever it goes, the sum has to grow by one.
    const std::size_t members = player().GetShipMembers().size() + player().embattleConfigs.size();
    ASSERT_TRUE(HireAt(0));
    EXPECT_EQ(driver.TextOf("Interact/Dialog"), "需要33金币");
    EXPECT_EQ(LastHint(), "金币不足");
    EXPECT_EQ(player().Gold(), price - 1);
    // Both entries are still there, the prisoner and the chest that the screen never listed.
    EXPECT_EQ(b->nonBattleRoles.size(), 2u);

    // Enough: paid once, out of the building's own list, in the party; the list is then empty.
    SetGold(price + 10);
    // No frame runs between SetGold and this read, so the label has to follow the gold change
    // itself.
    EXPECT_EQ(driver.TextOf("Gold"), "金币" + std::to_string(price + 10));
    // Taken after the refusal and the gold changes, so only saves made from the hire onwards
    // count. The check at the end asks for more than this number, not for an exact one.
    const int saves = saver->saves;
    ASSERT_TRUE(HireAt(0));
    // 43 held less the price of 33 leaves 10. A second charge would show here.
    EXPECT_EQ(player().Gold(), 10);
    EXPECT_EQ(driver.TextOf("Gold"), "金币10");
    // The chest surviving shows that the hire removes one unit from the building's list and does
    // not overwrite it with the filtered list of the screen.
    ASSERT_EQ(b->nonBattleRoles.size(), 1u);
    EXPECT_EQ(b->nonBattleRoles[0]->guid, chest->guid);
    EXPECT_EQ(player().GetShipMembers().size() + player().embattleConfigs.size(), members + 1);
    EXPECT_TRUE(camp->recruits.empty());
    EXPECT_EQ(camp->selectedActor, nullptr);
    EXPECT_FALSE(driver.IsVisible("Interact"));
    EXPECT_GT(saver->saves, saves);
}

TEST_F(CampScreen, AFullFormationRefusesAHireEvenWithGold) {
    auto b = Post();
    ASSERT_TRUE(b);
    while (!player().IsRoomFull()) player().AddEmbattleConfig(static_cast<int32_t>(player().embattleConfigs.size()), *Recruit());
    // The loop above gives each new unit the current size as its index, so a formation of n goes
    // on with n, n + 1 and so on until IsRoomFull. The size confirms that this happens at six.
    ASSERT_EQ(player().embattleConfigs.size(), 6u);
    b->AddNonBattleRole(*Recruit());
    // Far above the price of such a recruit, so a lack of gold cannot be what refuses the hire.
    SetGold(1000);
    ASSERT_NE(OpenCamp(b), nullptr);
    ASSERT_TRUE(HireAt(0));
    EXPECT_EQ(LastHint(), "队伍已满!");
    EXPECT_EQ(player().Gold(), 1000);
    // The recruit stays in the building, so the refusal comes before anything is taken from either
    // side.
    EXPECT_EQ(b->nonBattleRoles.size(), 1u);
    EXPECT_EQ(player().embattleConfigs.size(), 6u);
}

TEST_F(CampScreen, AddingAListedRecruitLeavesTheListAsItWas) {
    auto b = Post();
    ASSERT_TRUE(b);
    auto unit = Recruit();
    b->AddNonBattleRole(*unit);
    auto* camp = OpenCamp(b);
    ASSERT_NE(camp, nullptr);
    // The unit is already in the building's list, so the size has to stay at 1. The fresh recruit
    // added next raises it to 2, which shows that AddMember does write to the building and skips
    // only the duplicate.
    camp->AddMember(*unit);
    EXPECT_EQ(b->nonBattleRoles.size(), 1u);
    camp->AddMember(*Recruit());
    EXPECT_EQ(b->nonBattleRoles.size(), 2u);
}

TEST_F(CampScreen, TheRefreshRefillsTheBuildingShownAndNothingOnceItIsGone) {
    auto shown = Post();
    ASSERT_TRUE(shown);
    shown->AddBuildingEvent(Base::EBuildingEvent::Hire);
    ASSERT_NE(OpenCamp(shown), nullptr);
    // The party moved on meanwhile: still the building shown is refilled and shown again.
    CellBuildingPtr other;
    // Only null and the shown building are left out, so this may pick the boss building. For this
    // test any second building will do.
    for (const auto& candidate : World()->buildingData.buildings)
        if (candidate && candidate != shown) other = candidate;
    ASSERT_TRUE(other);
    World()->ChangeCurBuilding(other);
    // Emptied so that a refresh that followed the party's current building, not the one passed in,
    // would leave recruits here.
    other->nonBattleRoles.clear();
    // Post() emptied this building, so whatever its list holds afterwards comes from the refresh.
    CampPanel::RefreshBuilding(shown);
    driver.Frames(1);
    EXPECT_FALSE(shown->nonBattleRoles.empty());
    EXPECT_TRUE(other->nonBattleRoles.empty());
    auto* camp = ui().GetCachedPanel<CampPanel>(UIPanelType::CampPanel);
    ASSERT_NE(camp, nullptr);
    EXPECT_EQ(camp->args.building, shown);

    // Gone from the stage: nothing is refilled and nothing opens.
    ui().ClosePanel("CampPanel");
    // A reference, because the erase has to change the stage's own list. The building itself lives
    // on through the local pointer, which is why its recruits can still be read below.
    auto& all = World()->buildingData.buildings;
    all.erase(std::remove(all.begin(), all.end(), shown), all.end());
    // The first refresh filled the list, so it is emptied again. Otherwise the last check could
    // not tell old recruits from new ones.
    shown->nonBattleRoles.clear();
    CampPanel::RefreshBuilding(shown);
    driver.Frames(1);
    EXPECT_TRUE(shown->nonBattleRoles.empty());
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::CampPanel));
}

TEST_F(CampScreen, AnOpeningWithoutAnOptionIsNormalMode) {
    auto b = Post();
    ASSERT_TRUE(b);
    auto* camp = dynamic_cast<CampPanel*>(ui().OpenPanel(UIPanelType::CampPanel, b, CampPanelOption(true)));
    ASSERT_NE(camp, nullptr);
    EXPECT_TRUE(camp->IsToolsman());
    ui().ClosePanel("CampPanel");
    ASSERT_NE(OpenCamp(b), nullptr);
    // Read through the pointer from the first opening, which relies on the closed panel being kept
    // and reused. The mode therefore has to be set at each opening and must not carry over from
    // the one before.
    EXPECT_FALSE(camp->IsToolsman());
}

// ---------------- the loot exchange ----------------

TEST_F(CampScreen, AnEmptyCampShowsTheCardsAndNoCounts) {
    // Whatever the run left at the camp would change the tab the screen opens on and the counts,
    // so each exchange test starts by clearing it.
    Camp().ClearReward();
    auto* screen = OpenExchange();
    ASSERT_NE(screen, nullptr);
    // With nothing at the camp the screen opens on the strategy tab; with a recruit there it opens
    // on the actors, as the leaving test shows.
    EXPECT_EQ(screen->curExchangeType, ERewardExchangeType::Strategy);
    EXPECT_TRUE(screen->campEntries.empty());
    EXPECT_EQ(screen->roleCount->text(), "暂置人员x0");
    EXPECT_EQ(screen->equipCount->text(), "暂置装备x0");
    EXPECT_EQ(screen->strategyCount->text(), "暂置计策x0");
    EXPECT_EQ(screen->sellGoldText->text(), "获得金币:0");
    // Nothing to lose: leaving asks nothing.
    screen->ClickLeave();
    driver.Frames(1);
    EXPECT_EQ(Box(), nullptr);
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::RewardExchangePanel));
}

TEST_F(CampScreen, EquipmentLeftAtTheCampComesBackAsTheSamePieceWithinTheBag) {
    Camp().ClearReward();
    auto piece = Base::Utils::GenerateEquip(1, 1, -1);
    ASSERT_TRUE(piece);
    player().AddModify(piece);
    auto* screen = OpenExchange();
    ASSERT_NE(screen, nullptr);
    // The camp is empty, so the screen opened on another tab. The entries have to be switched to
    // equipment first, because the search below reads goodsData of each one without a check.
    screen->OnClickEquipment();
    // Pointers are compared, so only this very piece matches and not another with the same values.
    auto mine = std::find_if(screen->selfEntries.begin(), screen->selfEntries.end(),
                             [&](const RewardExchangeDataPtr& e) { return e->goodsData->equipData == piece; });
    ASSERT_NE(mine, screen->selfEntries.end());
    ASSERT_TRUE(screen->HandleOnDropReward(*mine));
    EXPECT_EQ(std::count(player().modifyList.begin(), player().modifyList.end(), piece), 0);
    ASSERT_EQ(screen->campEntries.size(), 1u);
    EXPECT_EQ(screen->equipCount->text(), "暂置装备x1");

    // A full bag takes nothing back.
    const auto bag = player().modifyList;
    while (static_cast<int32_t>(player().modifyList.size()) < player().shipData->MaxEquipmentCount())
        player().AddModify(Base::Utils::GenerateEquip(1, 1, -1));
    // The bag was changed directly on the player and not through the screen, so the entries are
    // rebuilt before one of them is used.
    screen->Refresh();
    EXPECT_FALSE(screen->HandleOnClickGetReward(screen->campEntries[0]));
    EXPECT_EQ(LastHint(), "已无空间!");
    // The piece is still at the camp: a refused return must not lose it.
    EXPECT_EQ(Camp().goodsLst.size(), 1u);
    player().modifyList = bag;
    screen->Refresh();
    ASSERT_TRUE(screen->HandleOnClickGetReward(screen->campEntries[0]));
    // Exactly one, so the way to the camp and back neither loses the piece nor doubles it.
    EXPECT_EQ(std::count(player().modifyList.begin(), player().modifyList.end(), piece), 1);
    EXPECT_TRUE(Camp().goodsLst.empty());
}

TEST_F(CampScreen, AMemberNotHiredStaysInTheParty) {
    Camp().ClearReward();
    auto hero = Recruit();
    // Set before the unit joins the formation, so the flag is in place whether the formation keeps
    // this object or a copy. The lookup below goes by guid for the same reason.
    hero->SetHireFlag(false);
    player().AddEmbattleConfig(0, *hero);
    auto* screen = OpenExchange();
    ASSERT_NE(screen, nullptr);
    screen->OnClickRole();
    auto entry = std::find_if(screen->selfEntries.begin(), screen->selfEntries.end(),
                              [&](const RewardExchangeDataPtr& e) { return e->role->guid == hero->guid; });
    ASSERT_NE(entry, screen->selfEntries.end());
    // The refusal is checked from both sides: the camp got nobody, and the member still stands in
    // the formation.
    EXPECT_FALSE(screen->HandleOnDropReward(*entry));
    EXPECT_TRUE(Camp().nonBattleRoles.empty());
    EXPECT_TRUE(player().IsMemberEmbattle(hero->guid));
}

TEST_F(CampScreen, LeavingAsksBeforeDiscardingAndASceneChangeDiscardsNothing) {
    Camp().ClearReward();
    Camp().AddNonBattleRole(*Recruit());
    auto* screen = OpenExchange();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->curExchangeType, ERewardExchangeType::Actor);
    EXPECT_EQ(screen->campEntries.size(), 1u);

    // Asked, and kept when the box is cancelled.
    screen->ClickLeave();
    driver.Frames(1);
    ASSERT_NE(Box(), nullptr);
    ASSERT_TRUE(driver.Click("CancelBtn")) << driver.Dump();
    driver.Frames(2);
    EXPECT_TRUE(ui().IsPanelOpening(UIPanelType::RewardExchangePanel));
    EXPECT_EQ(Camp().nonBattleRoles.size(), 1u);

    // A scene change while the box is up closes the screen; a late confirmation discards nothing.
    screen->ClickLeave();
    driver.Frames(1);
    ASSERT_NE(Box(), nullptr);
    // Stands in for the scene change: it closes the open panels without an answer to the question.
    ui().CleanOpeningPanel();
    driver.Frames(1);
    // The box may have gone together with the screen, so it is clicked only if it can be found. In
    // both cases the recruit has to remain.
    if (driver.Find("Confirm1Btn")) driver.Click("Confirm1Btn");
    driver.Frames(2);
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::RewardExchangePanel));
    EXPECT_EQ(Camp().nonBattleRoles.size(), 1u);

    // Confirmed: the camp is emptied, and the next opening shows it empty.
    screen = OpenExchange();
    ASSERT_NE(screen, nullptr);
    screen->ClickLeave();
    driver.Frames(1);
    ASSERT_TRUE(driver.Click("Confirm1Btn")) << driver.Dump();
    driver.Frames(2);
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::RewardExchangePanel));
    EXPECT_TRUE(Camp().nonBattleRoles.empty());
    // Opened once more because the camp data and what the screen shows are separate: entries kept
    // from the last opening would appear here.
    screen = OpenExchange();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->campEntries.empty());
    EXPECT_EQ(screen->roleCount->text(), "暂置人员x0");
}

}  // namespace
}  // namespace Varnok::Testing
