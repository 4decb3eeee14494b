// The formation screen: its slot grid, drags from the members and between the slots within the
// ship's leadership and the ship's room, and the one commit when it closes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/ClientCore.h"
#include "client/ClientServices.h"
#include "client/UIManager.h"
#include "client/screens/common/DragOutScrollView.h"
#include "client/screens/home/EmbattlePanel.h"
#include "config/ProfessionConfig.h"
#include "core/MsgManager.h"
#include "platform/engine/UiExtras.h"
#include "player/PlayerData.h"
#include "player/ShipData.h"
#include "prebattle/FirstArea.h"
#include "support/ClientFixture.h"
#include "units/Adventurer.h"
#include "units/UnitGeneration.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

// Drives the formation panel with simulated drags and clicks and compares what it shows with the
// formation stored in the player. The panel works on its own slots and member list, and only
// closing or clearing it writes them to the player. A test therefore prepares the stored formation
// first, then opens the panel, drags, closes and reads the player. Counts of units and change
// events show that a commit happens once and that no unit is lost or doubled.
TEST(EmbattleGrid, APointOnAnEdgeBelongsToTheLowerSlot) {
    struct Case {
        Engine::Vec2 local;
        int32_t slot;
    };
    // The slot centres lie at x 100 for slots 0 to 2 and at x -100 for 3 to 5, with y at 200, 0
    // and -200. Each slot is 200 units wide and high, so the grid spans 200 to either side and 300
    // up and down. A point on a shared edge fits two slots and goes to the lower number: (-100,
    // -100) touches 4 and 5 and gives 4.
    const Case cases[] = {
        {{100, 200}, 0}, {{100, 0}, 1}, {{100, -200}, 2}, {{-100, 200}, 3}, {{-100, -200}, 5},
        {{0, 0}, 1},      // between the columns
        {{100, 100}, 0},  // between two rows
        {{-100, -100}, 4},
        {{200, 300}, 0},  // the outer corner, included
        {{201, 0}, -1}, {{0, 301}, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(EmbattlePanel::SlotAtLocal(c.local), c.slot) << c.local.x << "," << c.local.y;
}

class Embattle : public ClientTest {
protected:
    Embattle() {
        Boot();
        StartFirstArea(building);
        RegisterClientPlayerServices(std::make_shared<SaveCountingPlayer>());
    }
    ~Embattle() override {
        // The canvas goes first, because clearing an open formation panel commits to the player,
        // which must still exist then.
        ui().ClearCanvas();
        Base::MainGame::playerData.reset();
        Base::UnregisterPlayerServices();
    }
    Base::PlayerData& player() { return *Base::MainGame::playerData; }
    // Runs two frames before the panel is used. The result is null if the panel did not open, and
    // the UI manager keeps the panel, so do not use the pointer after it is cleared.
    EmbattlePanel* Open() {
        ui().OpenPanel(UIPanelType::EmbattlePanel);
        driver.Frames(2);
        return ui().GetCachedPanel<EmbattlePanel>(UIPanelType::EmbattlePanel);
    }
    std::string Slot(int i) { return "EmbattlePanel/Box/Formation/Slots/RoleItem[" + std::to_string(i) + "]"; }
    std::string Member(int i) { return "EmbattlePanel/Box/Members/Content/RoleItem[" + std::to_string(i) + "]"; }
    Engine::Vec2 SlotPoint(EmbattlePanel* panel, int i) {
        // Slot centres are local to embattleRoot, while the driver drags in screen coordinates.
        return Engine::LocalPointToScreenPoint(*panel->embattleRoot->gameObject(), EmbattlePanel::SlotCentre(i));
    }
    // Searches the text of the whole screen, so pass a string that nothing else on it shows.
    bool HintShown(const std::string& text) { return driver.Dump().find(text) != std::string::npos; }
    // Which slots hold a unit, as the screen has them.
    std::vector<std::string> Shown(EmbattlePanel* panel) {
        std::vector<std::string> out;
        // An empty slot gives an empty string, which keeps the position in the result equal to the
        // slot number.
        for (const auto& u : panel->embattleConfigs) out.push_back(u ? u->guid : "");
        return out;
    }
    // The stored formation: n units in slots 0.. and the rest among the members.
    void StoreFormation(std::size_t n) {
        std::vector<std::shared_ptr<Base::Adventurer>> party;
        // The units are rebuilt before the list is cleared, since they are made from its entries.
        for (const auto& e : player().embattleConfigs) party.push_back(Base::Utils::GetAdventurerFromData(*e->role));
        player().embattleConfigs.clear();
        // Adding everyone from slot 0 upwards closes any gaps; the surplus then leaves from the
        // back. With three units and n = 1, slots 2 and 1 are emptied in that order. If fewer than
        // n units are stored, the result is simply smaller.
        for (std::size_t i = 0; i < party.size(); ++i) player().AddEmbattleConfig(static_cast<int32_t>(i), *party[i]);
        while (player().embattleConfigs.size() > n) player().EmbattledRoleUnembattle(player().embattleConfigs.back()->role->guid);
    }

    std::shared_ptr<Base::Adventurer> NewUnit() {
        return Base::Utils::GetAdventurer(*Config::ProfessionConfigManager::Instance().GetConfig(2000), 1, 1, true);
    }

    std::shared_ptr<Base::CellBuilding> building;
};

TEST_F(Embattle, SlotUnitsSwapMoveAndLeaveWithinTheLeadershipAndTheCommitHappensOnce) {
    const int32_t limit = player().shipData->MaxLeaderShip();
    ASSERT_GE(limit, 2);
    StoreFormation(static_cast<std::size_t>(limit - 1));
    // One place is left free for a new unit, so the formation is exactly full while the units
    // taken out wait as members. With a limit of 3, slots 0 and 1 are kept and the new unit takes
    // slot 2.
    player().AddEmbattleConfig(limit - 1, *NewUnit());
    ASSERT_FALSE(player().GetUnEmbattleMembers().empty()) << "the test needs a member beside a full formation";
    auto* panel = Open();
    ASSERT_NE(panel, nullptr);
    const auto before = Shown(panel);
    EXPECT_EQ(driver.TextOf("EmbattlePanel/Box/Leadership"), "领导力:" + std::to_string(limit) + "/" + std::to_string(limit));

    // A slot unit onto its own slot, then onto another: a swap.
    driver.DragOnto(Slot(0), SlotPoint(panel, 0));
    EXPECT_EQ(Shown(panel), before);
    driver.DragOnto(Slot(0), SlotPoint(panel, 1));
    auto now = Shown(panel);
    EXPECT_EQ(now[0], before[1]);
    EXPECT_EQ(now[1], before[0]);

    // A member onto an empty slot at the limit: refused; onto an occupied one: the occupant goes.
    const int empty = static_cast<int>(std::find(now.begin(), now.end(), "") - now.begin());
    // With all six slots taken the search would end at 6, which is no slot.
    ASSERT_LT(empty, 6);
    // The guid is copied because the drags below change the member list.
    const std::string member = panel->members.front()->guid;
    driver.DragOnto(Member(0), SlotPoint(panel, empty));
    EXPECT_TRUE(HintShown("领导力不足!"));
    EXPECT_EQ(Shown(panel), now);
    driver.DragOnto(Member(0), SlotPoint(panel, 0));
    EXPECT_EQ(Shown(panel)[0], member);
    // An exchange leaves the number of units as it was, so it is allowed at the limit. The
    // displaced unit goes to the end of the list.
    EXPECT_EQ(panel->members.back()->guid, now[0]);

    // A slot unit dropped outside every slot joins the members.
    driver.DragOnto(Slot(1), Engine::Vec2{300, 360});
    EXPECT_EQ(Shown(panel)[1], "");
    const auto final = Shown(panel);

    // Nothing is written before the close; the close writes it once, a scene change after it not again.
    EXPECT_EQ(player().embattleConfigs.size(), static_cast<std::size_t>(limit));
    int changes = 0;
    Base::MsgManager::Instance().AddListener(this, Base::EEvent::EmbattleChaned, [&](const Base::MsgParam&) { ++changes; }, -1, false);
    ASSERT_TRUE(driver.Click("EmbattlePanel/Box/DoneBtn"));
    EXPECT_EQ(changes, 1);
    std::vector<std::string> stored(6);
    // The entries are placed by their index, as the stored list has no entry for an empty slot.
    for (const auto& e : player().embattleConfigs) stored[e->index] = e->role->guid;
    EXPECT_EQ(stored, final);
    for (const auto& guid : final)
        if (!guid.empty()) {
            EXPECT_EQ(player().GetGuildMember(guid, false), nullptr) << "a unit in a slot and among the members";
        }
    // The unit displaced from slot 0 must have returned to the player's members.
    EXPECT_NE(player().GetGuildMember(now[0], false), nullptr);
    const std::size_t all = player().guildMembers().size() + player().embattleConfigs.size();
    // Clearing the panel after it was closed must not commit again; a second write would show in
    // the event count or in the total of units.
    ui().ClearPanel("EmbattlePanel");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(player().guildMembers().size() + player().embattleConfigs.size(), all);
    // The listener refers to a local counter, so it has to be removed before the test ends.
    Base::MsgManager::Instance().RemoveListener(this, Base::EEvent::EmbattleChaned);
}

TEST_F(Embattle, AnOverfullFormationRefusesEvenASwapAndAnEmptiedOneKeepsTheStoredFormation) {
    // One unit more than the leadership allows (a stored formation from before a smaller ship).
    const int32_t limit = player().shipData->MaxLeaderShip();
    // The extra unit needs a slot of its own, so the limit must be below six.
    ASSERT_LT(limit, 6);
    StoreFormation(static_cast<std::size_t>(limit));
    // StoreFormation leaves no gaps, so the current size is also the next free slot: with a limit
    // of 3, the fourth unit goes to slot 3.
    while (static_cast<int32_t>(player().embattleConfigs.size()) <= limit)
        player().AddEmbattleConfig(static_cast<int32_t>(player().embattleConfigs.size()), *NewUnit());
    const auto stored = player().embattleConfigs;
    auto* panel = Open();
    const auto before = Shown(panel);
    // A swap adds nobody, but the check looks at the total, which is already over the limit.
    driver.DragOnto(Slot(0), SlotPoint(panel, 1));
    EXPECT_TRUE(HintShown("领导力不足!"));
    EXPECT_EQ(Shown(panel), before);
    for (auto& u : panel->embattleConfigs) u = nullptr;
    ASSERT_TRUE(driver.Click("EmbattlePanel/Box/DoneBtn"));
    EXPECT_EQ(player().embattleConfigs, stored);
}

TEST_F(Embattle, AScreenClearedByASceneChangeCommitsOnce) {
    StoreFormation(2);
    auto* panel = Open();
    ASSERT_NE(panel, nullptr);
    driver.DragOnto(Member(0), SlotPoint(panel, 5));
    // The guid is kept as text, because the panel must not be touched once the scene changes.
    const std::string moved = panel->embattleConfigs[5] ? panel->embattleConfigs[5]->guid : "";
    ASSERT_FALSE(moved.empty());
    // The drag changed only the panel's own lists, so this is still the total before the commit.
    const std::size_t all = player().guildMembers().size() + player().embattleConfigs.size();
    ASSERT_TRUE(core().ChangeSceneAsync("RiderScene"));
    // The wait is limited to 600 frames, so a scene change that never ends cannot hang the test.
    for (int i = 0; i < 600 && core().IsChangingScene(); ++i) driver.Frames(1);
    ASSERT_EQ(player().embattleConfigs.size(), 3u);
    // Slot 5 is the last one, so the moved unit comes last in the stored list.
    EXPECT_EQ(player().embattleConfigs.back()->role->guid, moved);
    EXPECT_EQ(player().guildMembers().size() + player().embattleConfigs.size(), all);
}

TEST_F(Embattle, TheMemberListLiftsAnEntryOnlyForALongEnoughSidewaysDrag) {
    StoreFormation(1);
    auto* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(panel->members.empty());
    int lifts = 0, ends = 0, copies = 0;
    panel->dragOutScrollView->dragOutStartEvent.push_back([&](Engine::GameObject*, Engine::GameObject*) { ++lifts; });
    panel->dragOutScrollView->dragEndEvent.push_back([&](Engine::GameObject* copy, Engine::PointerEventData&) {
        ++ends;
        // The copy is null when the drag only scrolled the list, so a handler of this event must
        // check it.
        copies += copy != nullptr;
    });
    struct Case {
        const char* what;
        Engine::Vec2 by;  // screen pixels, y down
        bool lifts;
    };
    // The direction decides first: (40, 120) is longer than (60, 10) but runs mostly along the
    // list, so it scrolls. The length needed lies between 12 and 60 pixels, and left counts the
    // same as right.
    const Case cases[] = {
        {"along the list", {0, 120}, false},
        {"mostly along it", {40, 120}, false},
        {"sideways but short", {12, 0}, false},
        {"sideways and long enough", {60, 10}, true},
        {"to the left", {-60, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The handlers stay attached for all cases, so the counters start again at zero for each.
        lifts = ends = copies = 0;
        const auto members = panel->members;
        driver.Drag(Member(0), c.by);
        EXPECT_EQ(lifts, c.lifts ? 1 : 0);
        EXPECT_EQ(copies, lifts);
        EXPECT_EQ(ends, 1);  // told of every drag, the scrolls too
        EXPECT_EQ(panel->members, members);  // dropped on no slot: nothing moves
        // After the drag the lifted copy is gone and scrolling is on again; otherwise the next
        // drag would start from a list that no longer scrolls.
        EXPECT_EQ(panel->dragOutScrollView->suspensionObj, nullptr);
        EXPECT_TRUE(panel->dragOutScrollView->scrollRect->enabled());
    }
}

}  // namespace
}  // namespace Varnok::Testing
