// The pre-battle screen over the first stage of a new game's first area: its element text, the
// drags between the formation, the reserve and the toolsmen (with what they cost in influence),
// the supplies for sale, the conscript reroll, the forced battle that never locks the player in,
// and the march that starts one battle; with a picture taken during a drag
// (build/screenshots/PreBattleInfoPanel-drag.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleFieldManager.h"
#include "client/ClientClasses.h"
#include "client/ClientCore.h"
#include "client/ClientPlayerServices.h"
#include "client/ClientServices.h"
#include "client/UIManager.h"
#include "client/screens/expedition/PreBattleInfoPanel.h"
#include "config/BuildingConfig.h"
#include "config/GameConsts.h"
#include "config/ProfessionConfig.h"
#include "core/MsgManager.h"
#include "core/Random.h"
#include "platform/engine/sdl/SdlBackend.h"
#include "player/ItemData.h"
#include "player/PlayerData.h"
#include "player/PlayerServices.h"
#include "player/SaveStore.h"
#include "player/ShipData.h"
#include "prebattle/FirstArea.h"
#include "support/ClientFixture.h"
#include "support/OffscreenTest.h"
#include "units/Adventurer.h"
#include "units/CommonReward.h"
#include "units/UnitGeneration.h"
#include "world/CellBuilding.h"
#include "world/Expedition.h"
#include "world/MainGame.h"
#include "world/StageWorld.h"
#include "world/WorldPlayerServices.h"
#include "world/WorldServices.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;
using AdventurerPtr = std::shared_ptr<Base::Adventurer>;

constexpr int32_t kToolsmanProfession = 2501;  // of the toolsman guild
constexpr int32_t kSoldierProfession = 2000;
// Influence is held as a plain item, so the tests read and set it as a count in the ship's
// warehouse.
constexpr int32_t kInfluence = Base::SpecialItem::TurnActionPoint;

// Gives each test a started first area with the enemy `building` to fight, a formation with at
// least one free leadership place, 5 influence and a save counter at zero. A test then changes
// player data directly, opens the screen, drives it with pointer input by element path, and
// compares the player data and the screen with what it noted before. Changes to the formation are
// read through Slots(), which looks at the data and not at the screen.
class PreBattle : public ClientTest {
protected:
    // The order matters: the area start fills `building` and the player data that the lines below
    // use, and the counting saver is registered after the start has registered its own player
    // services.
    PreBattle() {
        Boot();
        StartFirstArea(building);
        saver = std::make_shared<SaveCountingPlayer>();
        RegisterClientPlayerServices(saver);
        SetInfluence(5);
        // The party in slots 0 to 3 (room left for one more) and the rest in the reserve, whatever
        // slots the start drew.
        std::vector<AdventurerPtr> party;
        // The units are rebuilt from their stored role data before the list is cleared, because
        // AddEmbattleConfig takes an adventurer and not an entry.
        for (const auto& e : player().embattleConfigs) party.push_back(Base::Utils::GetAdventurerFromData(*e->role));
        player().embattleConfigs.clear();
        for (std::size_t i = 0; i < party.size(); ++i) player().AddEmbattleConfig(static_cast<int32_t>(i), *party[i]);
        // One below the leadership limit, and never more than four: a limit of 5 gives min(4, 4) =
        // 4 units, a limit of 4 gives 3. Units leave from the back of the list, which was just
        // filled in slot order, so the lowest slots stay filled.
        KeepInFormation(std::min<std::size_t>(4, static_cast<std::size_t>(player().shipData->MaxLeaderShip() - 1)));
        // Last, so that a test counts only the saves made by its own actions.
        ClearCounts();
    }
    void ClearCounts() { saver->saves = 0; }
    // The screens go first, while the player data they show still exists; then the data, then the
    // services.
    ~PreBattle() override {
        ui().ClearCanvas();
        Base::MainGame::playerData.reset();
        Base::UnregisterPlayerServices();
    }
    Base::PlayerData& player() { return *Base::MainGame::playerData; }
    Base::Warehouse& shipStore() { return player().shipData->shipBuilding->warehouse; }
    int32_t Influence() { return shipStore().GetItemCount(kInfluence); }
    // Sets an exact amount: all that is held is taken out, then n is added. For n of zero or less
    // nothing is added, which leaves a count of zero.
    void SetInfluence(int32_t n) {
        shipStore().RemoveItem(kInfluence, shipStore().GetItemCount(kInfluence));
        if (n > 0) shipStore().AddItem(Base::ItemData(kInfluence, n));
    }
    // Runs two frames before it returns, so a test looks up elements only after the panel has been
    // through them.
    PreBattleInfoPanel* Open() {
        auto* panel = ui().Open<PreBattleInfoPanel>({.building = building});
        driver.Frames(2);
        return panel;
    }
    // Looks the panel up without opening it, so it is of use only after Open().
    PreBattleInfoPanel* Screen() { return ui().GetCachedPanel<PreBattleInfoPanel>(UIPanelType::PreBattleInfoPanel); }
    bool Opening() { return ui().IsPanelOpening(UIPanelType::PreBattleInfoPanel); }
    // The guid in each of the six slots of the player's own formation ("" for none).
    std::vector<std::string> Slots() {
        // Reads embattleConfigs alone. A slot held by a reinforcement therefore comes out as "",
        // though the screen shows a unit there. Entries without a role or with an index outside 0
        // to 5 are passed over, which also keeps the write inside the vector.
        std::vector<std::string> out(6);
        for (const auto& e : player().embattleConfigs)
            if (e->role && e->index >= 0 && e->index < 6) out[e->index] = e->role->guid;
        return out;
    }
    std::string Slot(int i) { return "PreBattleInfoPanel/Box/PlayerUnits/UnitItem[" + std::to_string(i) + "]"; }
    std::string Toolsman(int i) { return "PreBattleInfoPanel/Box/Toolsmen/Content/UnitItem[" + std::to_string(i) + "]"; }
    std::string Reserve(int i) { return "PreBattleInfoPanel/Box/Reserve/Content/UnitItem[" + std::to_string(i) + "]"; }
    Engine::Vec2 Outside() { return {640, 690}; }  // the title bar, outside every list
    // Searches the dump of the whole screen, so a hint left from an earlier step matches as well.
    // Call WaitHints() before expecting that the same text is absent.
    bool HintShown(const std::string& text) { return driver.Dump().find(text) != std::string::npos; }
    // Waits at most 20 times half a second, 10 seconds of driver time, and then returns even if a
    // hint is left.
    void WaitHints() {
        for (int i = 0; i < 20 && GameHelper::ShowHintCount() > 0; ++i) driver.Seconds(0.5);
    }

    // The unit belongs to no list yet; the caller puts it on the ship, in the formation or among
    // the members.
    AdventurerPtr Unit(int32_t profession) {
        auto unit = Base::Utils::GetAdventurer(*Config::ProfessionConfigManager::Instance().GetConfig(profession), 1, 1, true);
        unit->ToolsmanLife = 3;
        return unit;
    }
    // A toolsman on the ship's own list (not in the formation).
    AdventurerPtr ShipToolsman() {
        auto unit = Unit(kToolsmanProfession);
        // The list gets a serialized copy, not the returned object, so tests follow the unit by
        // its guid.
        player().shipData->toolsmanLst.push_back(std::make_shared<Base::SerializableRoleData>(*unit));
        return unit;
    }
    // An empty slot number of the own formation.
    int EmptySlot() {
        // Gives the lowest free slot, or -1 for a full formation. A slot with only a reinforcement
        // counts as free here, because Slots() leaves those out.
        const auto s = Slots();
        for (int i = 0; i < 6; ++i)
            if (s[i].empty()) return i;
        return -1;
    }
    // The formation emptied down to n units (the rest to the ship members).
    void KeepInFormation(std::size_t n) {
        while (player().embattleConfigs.size() > n) player().EmbattledRoleUnembattle(player().embattleConfigs.back()->role->guid);
    }

    // Shared with the stage world, so a flag set here is set on the very building the world holds.
    std::shared_ptr<Base::CellBuilding> building;
    // Kept by the fixture as well as by the registered services, so that a test can read the
    // count.
    std::shared_ptr<SaveCountingPlayer> saver;
};

TEST(PreBattleElementText, TheBalanceItsSideAndTheForcedMark) {
    struct Case {
        bool forced;
        int32_t value;
        const char* text;
    };
    // The sign picks the side and its colour, and the number is shown without it: -2 gives 暗 with
    // 2. Zero has neither colour nor number. The forced mark only goes in front and changes
    // nothing in the rest.
    const Case cases[] = {
        {false, 3, "<color=yellow>[光3]</color>"},
        {false, -2, "<color=#871F78>[暗2]</color>"},
        {false, 0, "[光暗0]"},
        {true, 0, "[强制覆盖][光暗0]"},
        {true, -1, "[强制覆盖]<color=#871F78>[暗1]</color>"},
    };
    for (const auto& c : cases) EXPECT_EQ(ElementBalanceText(c.forced, c.value), c.text) << c.value;
}

TEST_F(PreBattle, ItShowsTheBuildingBothFormationsTheSuppliesAndTheForcedBalance) {
    // Set before Open(), so that the panel is built with the forced balance.
    building->initElementOverride = true;
    building->initElementBalance = 2;
    auto* panel = Open();
    ASSERT_NE(panel, nullptr);
    const std::string name = building->GetBuildingConfig()->Name;
    // The expected text has no colour tags, although the element text of a positive balance
    // carries them in the table above. The building's name follows on a line of its own.
    EXPECT_EQ(driver.TextOf("PreBattleInfoPanel/Box/CellName"), "[强制覆盖][光2]\r\n" + name);
    EXPECT_EQ(driver.TextOf("PreBattleInfoPanel/Box/BattleInfo"), building->GetBuildingConfig()->GetBattleDesc());
    EXPECT_EQ(panel->PlayerSlots().size(), 6u);
    const auto slots = Slots();
    // All six slot items exist; only the Root inside one is hidden when no unit stands there.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(driver.IsVisible(Slot(i) + "/Root"), !slots[i].empty()) << i;
    std::size_t enemies = 0;
    // Adds up truth values: entries without a role count as 0. The loop below does the same with
    // the visible items, so the totals are compared, not the positions.
    for (const auto& e : building->embattleConfigs) enemies += e->role != nullptr;
    std::size_t shown = 0;
    for (int i = 0; i < 6; ++i) shown += driver.IsVisible("PreBattleInfoPanel/Box/EnemyUnits/EnemyItem[" + std::to_string(i) + "]/Root");
    EXPECT_EQ(shown, enemies);
    // Holds for either outcome of the start: a first supply is shown exactly when there is
    // something on offer.
    EXPECT_EQ(driver.IsVisible("PreBattleInfoPanel/Box/Supplies/Content/SupplyItem[0]"), !player().shipData->selectableSupplyLst.empty());
    // A unit of either formation opens its sheet.
    ASSERT_TRUE(driver.Click("PreBattleInfoPanel/Box/EnemyUnits/EnemyItem[0]"));
    driver.Frames(1);
    EXPECT_TRUE(ui().IsPanelOpening(UIPanelType::RoleSimpleInfoPanel));
}

// Follows two units, A in slot 0 and B in slot 1, through one swap, two drops that must change
// nothing, and a move to a free slot.
TEST_F(PreBattle, FormationUnitsSwapMoveToAnEmptySlotAndStayWhenDroppedOnTheirOwnSlotOrOutside) {
    Open();
    const auto before = Slots();
    ASSERT_FALSE(before[0].empty());
    ASSERT_FALSE(before[1].empty());
    const int empty = EmptySlot();
    ASSERT_GE(empty, 0);

    driver.DragOnto(Slot(0), Slot(1));
    auto after = Slots();
    EXPECT_EQ(after[0], before[1]);
    EXPECT_EQ(after[1], before[0]);

    // Pressed and let go on its own slot: nothing moves, its sheet opens.
    driver.DragOnto(Slot(1), Slot(1));
    EXPECT_EQ(Slots(), after);
    EXPECT_TRUE(ui().IsPanelOpening(UIPanelType::RoleSimpleInfoPanel));
    // Closed again so that the sheet does not lie over the slots for the next drags.
    ui().ClosePanel("RoleSimpleInfoPanel");
    driver.DragOnto(Slot(1), Outside());
    EXPECT_EQ(Slots(), after);  // no toolsman: it stays

    driver.DragOnto(Slot(0), Slot(empty));
    const auto moved = Slots();
    EXPECT_EQ(moved[0], "");
    // After the swap slot 0 holds B, so it is before[1] that arrives in the free slot.
    EXPECT_EQ(moved[empty], before[1]);
    EXPECT_EQ(saver->saves, 0);  // a new order of the same units spends nothing
}

// Influence runs 5, 4, 4, 3, 4 over the four drags: paid for the free slot, unchanged for toolsman
// against toolsman, paid again for the soldier's slot, and one returned at the end.
TEST_F(PreBattle, AToolsmanCostsOneInfluenceUnlessItReplacesAToolsmanAndGivesItBackWhenDraggedOut) {
    const auto first = ShipToolsman();
    const auto second = ShipToolsman();
    Open();
    const int empty = EmptySlot();
    ASSERT_GE(empty, 0);

    // Onto an empty slot: one influence.
    driver.DragOnto(Toolsman(0), Slot(empty));
    EXPECT_EQ(Slots()[empty], first->guid);
    EXPECT_EQ(Influence(), 4);
    // Onto the slot of a toolsman: none; the first is back on the ship's list.
    driver.DragOnto(Toolsman(0), Slot(empty));
    EXPECT_EQ(Slots()[empty], second->guid);
    EXPECT_EQ(Influence(), 4);
    ASSERT_EQ(Screen()->PlayerSlots().size(), 6u);
    EXPECT_TRUE(driver.IsVisible(Toolsman(0)));
    // Onto the slot of a soldier: one, and the soldier goes to the reserve.
    const std::string soldier = Slots()[0];
    driver.DragOnto(Toolsman(0), Slot(0));
    EXPECT_EQ(Slots()[0], first->guid);
    EXPECT_EQ(Influence(), 3);
    // GetGuildMember finds units outside the formation, so a hit here means that the soldier was
    // put back and not lost.
    EXPECT_TRUE(player().GetGuildMember(soldier, false) != nullptr);
    // Out of the formation: one back, and listed once.
    driver.DragOnto(Slot(0), Outside());
    EXPECT_EQ(Slots()[0], "");
    EXPECT_EQ(Influence(), 4);
    // A toolsman that leaves the formation must not turn up among the conscripts too, or the same
    // unit could be placed twice.
    const auto& conscripts = player().shipData->shipBuilding->nonBattleRoles;
    EXPECT_TRUE(std::none_of(conscripts.begin(), conscripts.end(), [&](const auto& r) { return r->guid == first->guid; }));
    // A lower bound only: the three drags that changed the influence must each have been saved.
    EXPECT_GE(saver->saves, 3);

    // Without influence: its name and "不足!", nothing moves.
    SetInfluence(0);
    const auto held = Slots();
    // Slot 0 was just vacated, so there is a free slot and only the missing influence can stop the
    // drop.
    driver.DragOnto(Toolsman(0), Slot(EmptySlot()));
    EXPECT_TRUE(HintShown("影响力不足!"));
    EXPECT_EQ(Slots(), held);
}

TEST_F(PreBattle, AReserveMemberNeedsLeadershipForAnEmptySlotButNotForASwap) {
    const int32_t limit = player().shipData->MaxLeaderShip();
    // There are six slots. With a limit of 6 a formation at the limit would leave none free to
    // drop on.
    ASSERT_LT(limit, 6) << "the test needs an empty slot at the limit";
    auto extra = Unit(kSoldierProfession);
    player().MemberJoin(extra, false);
    // Taken out of the formation after joining, so that the reserve has a member to drag whatever
    // KeepInFormation() moves there.
    player().EmbattledRoleUnembattle(extra->guid);
    // Together with the loop below this brings the formation to the limit exactly, from above or
    // from below.
    KeepInFormation(static_cast<std::size_t>(limit));
    while (static_cast<int32_t>(player().embattleConfigs.size()) < limit) player().AddEmbattleConfig(EmptySlot(), *Unit(kSoldierProfession));
    Open();
    ASSERT_TRUE(driver.IsVisible(Reserve(0)));
    // Relies on the reserve list showing the members in the order GetUnEmbattleMembers() returns
    // them: the first of them is what Reserve(0) drags.
    const std::string member = player().GetUnEmbattleMembers().front()->guid;
    const int empty = EmptySlot();
    ASSERT_GE(empty, 0);
    const auto before = Slots();

    driver.DragOnto(Reserve(0), Slot(empty));
    EXPECT_TRUE(HintShown("领导力不足!"));
    EXPECT_EQ(Slots(), before);

    int occupied = 0;
    while (before[occupied].empty()) ++occupied;
    // One unit comes in and one goes out, so the count stays at the limit and no further
    // leadership is needed.
    driver.DragOnto(Reserve(0), Slot(occupied));
    EXPECT_EQ(Slots()[occupied], member);
    EXPECT_TRUE(player().GetGuildMember(before[occupied], false) != nullptr);
    EXPECT_EQ(player().GetGuildMember(member, false), nullptr);
}

TEST_F(PreBattle, NoUnitTwiceReinforcementsStayAndAStaleDragDoesNothing) {
    const int empty = EmptySlot();
    ASSERT_GE(empty, 0);
    auto helper = Unit(kSoldierProfession);
    // The helper is put into a slot that embattleConfigs leaves free, so the screen shows a unit
    // where Slots() reports none.
    player().reinforceConfigs.push_back(std::make_shared<Base::EmbattleData>(empty, std::make_shared<Base::SerializableRoleData>(*helper)));
    Open();
    const auto before = Slots();
    // A reinforcement is shown but neither dragged away nor replaced.
    EXPECT_TRUE(driver.IsVisible(Slot(empty) + "/Root"));
    // Both directions are tried: the reinforcement as the dragged unit, then as the one dropped
    // upon.
    driver.DragOnto(Slot(empty), Slot(0));
    EXPECT_EQ(Slots(), before);
    driver.DragOnto(Slot(0), Slot(empty));
    EXPECT_EQ(Slots(), before);
    EXPECT_EQ(player().reinforceConfigs.size(), 1u);

    // The dragged unit leaves its slot meanwhile: the drop finds it gone and does nothing.
    const Engine::Vec2 target = Engine::ScreenCenter(*driver.Get(Slot(1)));
    const Engine::Vec2 from = driver.Press(Slot(0));
    // Moving half way gets the drag going before the unit is taken out of its slot; the release
    // then has an outdated source.
    driver.MoveTo((from + target) * 0.5f);
    player().EmbattledRoleUnembattle(before[0]);
    driver.Frames(1);
    // Noted after the removal and before the drop, so the comparison shows the effect of the drop
    // alone.
    const auto meanwhile = Slots();
    driver.Release(target);
    EXPECT_EQ(Slots(), meanwhile);
    EXPECT_EQ(player().GetGuildMember(before[0], false)->guid, before[0]);
}

TEST_F(PreBattle, ASupplyIsBoughtForItsWholePriceOrNotAtAll) {
    // A reference to the ship's live list, so the sizes below follow the purchase.
    auto& offer = player().shipData->selectableSupplyLst;
    ASSERT_FALSE(offer.empty());
    // A pointer of its own keeps the supply alive after it has left the list, so that it can still
    // be searched for.
    const auto first = offer.front();
    const int32_t price = Base::Utils::GetSupplyCost(*first);
    struct Case {
        const char* what;
        int32_t held;
        bool bought;
    };
    // With a price of 3 the first case holds 2, buys nothing and keeps the 2; the second holds 3
    // and ends with 0 and one supply fewer.
    const Case cases[] = {{"one short", price - 1, false}, {"just enough", price, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A price of 0 would make the first case hold -1, which cannot be set up, so that case is
        // passed over.
        if (c.held < 0) continue;
        SetInfluence(c.held);
        ClearCounts();
        Open();
        const std::size_t before = offer.size();
        ASSERT_TRUE(driver.Click("PreBattleInfoPanel/Box/Supplies/Content/SupplyItem[0]"));
        driver.Frames(1);
        // The confirmation comes up in both cases; the influence is found lacking only after it is
        // accepted.
        ASSERT_TRUE(driver.Click("Confirm1Btn"));
        driver.Frames(1);
        EXPECT_EQ(offer.size(), c.bought ? before - 1 : before);
        EXPECT_EQ(std::find(offer.begin(), offer.end(), first) == offer.end(), c.bought);
        EXPECT_EQ(Influence(), c.bought ? 0 : c.held);
        EXPECT_EQ(HintShown("影响力不足!"), !c.bought);
        EXPECT_EQ(saver->saves, c.bought ? 1 : 0);
        // The refusal of the first case must be gone before the second one, which expects not to
        // find that text.
        WaitHints();
        ui().ClosePanel("PreBattleInfoPanel");
    }
}

// Tries the button with 1 influence, which must change nothing, and then with 3, which leaves 1:
// the reroll costs 2 here.
TEST_F(PreBattle, TheRerollPaysItsPoolsCostAndDrawsTheConscriptsAgain) {
    shipStore().AddItem(Base::ItemData(Base::SpecialItem::MagicCore, 2));
    auto& conscripts = player().shipData->shipBuilding->nonBattleRoles;
    // Emptied first, so that each conscript found later comes from the reroll.
    conscripts.clear();
    SetInfluence(1);
    Open();
    ASSERT_TRUE(driver.Click("PreBattleInfoPanel/Box/RefreshBtn"));
    EXPECT_TRUE(HintShown("影响力不足!"));
    EXPECT_EQ(Influence(), 1);
    EXPECT_TRUE(conscripts.empty());
    EXPECT_EQ(saver->saves, 0);

    SetInfluence(3);
    ASSERT_TRUE(driver.Click("PreBattleInfoPanel/Box/RefreshBtn"));
    EXPECT_EQ(Influence(), 1);
    // One for each magic core.
    ASSERT_EQ(static_cast<int32_t>(conscripts.size()), shipStore().GetItemCount(Base::SpecialItem::MagicCore));
    for (const auto& r : conscripts) EXPECT_TRUE(Base::Utils::IsToolman(*Base::Utils::GetAdventurerFromData(*r)));
    EXPECT_EQ(saver->saves, 1);
}

TEST_F(PreBattle, AForcedBattleKeepsTheScreenOpenUnlessNothingCouldBePlacedAndASceneChangeAlwaysClosesIt) {
    building->preBattleNotQuit = true;
    // A copy of the list, to show at the end that closing the screen left the enemy formation as
    // it was.
    const auto formation = building->embattleConfigs;
    Open();
    ASSERT_TRUE(driver.Click("PreBattleInfoPanel/Box/CloseBtn"));
    EXPECT_TRUE(Opening());

    // No unit in the formation, none in the reserve, no influence for a toolsman: no lock.
    ShipToolsman();
    while (!player().embattleConfigs.empty()) player().EmbattledRoleUnembattle(player().embattleConfigs.back()->role->guid);
    for (const auto& m : player().GetUnEmbattleMembers()) player().RemoveGuildMember(m->guid, false);
    SetInfluence(0);
    // A frame passes between the change of the player data and the click on the open screen.
    driver.Frames(1);
    ASSERT_TRUE(driver.Click("PreBattleInfoPanel/Box/CloseBtn"));
    EXPECT_FALSE(Opening());
    // Leaving the screen does not lift the force: the flag stays on the building, so the next
    // Open() can lock again.
    EXPECT_TRUE(building->preBattleNotQuit);
    EXPECT_EQ(building->embattleConfigs, formation);

    // With a toolsman it could pay for, it stays.
    SetInfluence(1);
    Open();
    ASSERT_TRUE(driver.Click("PreBattleInfoPanel/Box/CloseBtn"));
    EXPECT_TRUE(Opening());

    // A scene change closes it whatever it says, and takes any dragged copy with it.
    const Engine::Vec2 from = driver.Press(Toolsman(0));
    // The pointer has to move before a dragged copy exists; a mere press is a click.
    driver.MoveTo(from + Engine::Vec2{0, 40});
    ASSERT_TRUE(Screen()->dragRootComponent->draggingItem);
    ASSERT_TRUE(core().ChangeSceneAsync("RiderScene"));
    // Bounded, so a scene change that hangs ends in a failed check and not in an endless loop.
    for (int i = 0; i < 600 && core().IsChangingScene(); ++i) driver.Frames(1);
    EXPECT_FALSE(Opening());
    // The pointer was still down when the panel went away; letting go now must work without a
    // drag.
    driver.Release(from);
}

TEST_F(PreBattle, TheMarchNeedsAnOwnUnitAndStartsOneBattleForOnePress) {
    auto world = Base::WorldPlayerServices().CurWorld();
    // Only a reinforcement in the formation: refused.
    auto party = player().embattleConfigs;
    // The player's own units are taken out whole and kept in `party`, which the second half of the
    // test puts back.
    player().embattleConfigs.clear();
    player().reinforceConfigs.push_back(std::make_shared<Base::EmbattleData>(0, party.front()->role));
    Open();
    ASSERT_TRUE(driver.Click("PreBattleInfoPanel/Box/MarchBtn"));
    EXPECT_TRUE(HintShown("请配置出战角色!"));
    EXPECT_NE(world->battleBuilding, building);
    EXPECT_FALSE(core().IsChangingScene());
    player().reinforceConfigs.clear();
    player().embattleConfigs = party;
    WaitHints();

    // Two presses before the scene changes: one battle.
    Engine::GameObject* march = driver.Get("PreBattleInfoPanel/Box/MarchBtn");
    // Fixed before the first press, so that the second one hits the same point whatever has become
    // of the button.
    const Engine::Vec2 at = Engine::ScreenCenter(*march);
    driver.ClickAt(at);
    // Noted between the two presses. Had the second press set up a battle of its own, the manager
    // would no longer hold these settings.
    const auto settings = Base::BattleFieldManager::Instance().settings;
    ASSERT_TRUE(settings);
    driver.ClickAt(at);
    EXPECT_EQ(Base::BattleFieldManager::Instance().settings, settings);
    EXPECT_EQ(world->battleBuilding, building);
    EXPECT_EQ(world->curBuilding, building);
    for (int i = 0; i < 600 && core().IsChangingScene(); ++i) driver.Frames(1);
    EXPECT_TRUE(SceneLoaded(ClientCore::kBattleScene));
    EXPECT_FALSE(Opening());
    // Looks through the whole log, so an error anywhere from the opening of the screen to the
    // loaded battle scene fails the test.
    for (const auto& line : log.Lines()) EXPECT_NE(line.level, Common::LogLevel::Error) << line.message;
}

// Calls the drag root directly and not through the driver, because one pointer could not press a
// second row while the first is still dragged.
TEST_F(PreBattle, TheDragRootRunsOneDragAtATimeAndEndsItWhereThePointerIsLetGo) {
    auto* panel = Open();
    auto* root = panel->dragRootComponent;
    std::vector<Engine::GameObject*> starts;
    std::vector<Engine::Vec2> ends;
    // The two recorders take the place of the handlers set on the root, so the test sees each
    // start and end.
    root->DragStartEvent = [&](Engine::GameObject* row) { starts.push_back(row); };
    root->DragEndEvent = [&](Engine::Vec2 at) { ends.push_back(at); };
    const auto rows = panel->PlayerSlots();
    ASSERT_GE(rows.size(), 2u);
    Engine::PointerEventData e;
    e.position = {300, 300};
    root->SelectTargetStart(e, rows[0]->gameObject());
    Engine::GameObject* copy = root->draggingItem;
    ASSERT_NE(copy, nullptr);
    root->SelectTargetStart(e, rows[1]->gameObject());  // a second row while the first is dragged
    EXPECT_EQ(root->draggingItem, copy);
    e.position = {420, 250};
    root->SelectTargetDrag(e);
    // The copy gets its new position with the layout; without this call the check could read the
    // old one.
    driver.engine().LayoutNow();
    EXPECT_NEAR(Engine::ScreenCenter(*copy).x, 420, 1);
    root->SelectTargetEnd(e);
    // Only the first row is listed, so the refused second start raised no event either.
    EXPECT_EQ(starts, std::vector<Engine::GameObject*>{rows[0]->gameObject()});
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].x, 420);
    EXPECT_EQ(root->draggingItem, nullptr);
    EXPECT_FALSE(root->isDraging);
    root->SelectTargetEnd(e);  // no drag runs: nothing
    EXPECT_EQ(ends.size(), 1u);
}

}  // namespace
}  // namespace Varnok::Testing
