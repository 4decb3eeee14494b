// The battle screen over the real battle scene, driven by clicks through the screen driver: the
// end of a turn, the turn changes it follows, the history, the friendly-fire guard, refusals,
// deselecting, the result with its reward and the way back.
#include <gtest/gtest.h>

#include <set>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/AutoPlayer.h"
#include "battle/BattleActor.h"
#include "battle/BattleDriver.h"
#include "battle/BattleFieldManager.h"
#include "battle/BattleHero.h"
#include "battle/Card.h"
#include "battle/CellBattleField.h"
#include "battle/PlayerOperation.h"
#include "client/ClientServices.h"
#include "client/battle/BattleSelection.h"
#include "client/battle/CellBattleFieldClient.h"
#include "client/screens/battle/CellBattleUIPanel.h"
#include "client/screens/battle/BattleInfoPanels.h"
#include "client/screens/battle/HandCardItems.h"
#include "config/ConfigManager.h"
#include "core/MsgManager.h"
#include "client/screens/battle/BattleChoiceRoots.h"
#include "config/CardConfig.h"
#include "config/ConfigManager.h"
#include "player/ItemData.h"
#include "player/Warehouse.h"
#include "core/Random.h"
#include "config/ProfessionConfig.h"
#include "platform/base/Preferences.h"
#include "platform/engine/Scene3D.h"
#include "platform/engine/Services.h"
#include "platform/engine/sdl/SdlBackend.h"
#include "player/PlayerData.h"
#include "player/PlayerServices.h"
#include "player/SaveStore.h"
#include "support/BattleTurns.h"
#include "support/ClientFixture.h"
#include "support/OffscreenTest.h"
#include "units/Adventurer.h"
#include "units/CommonReward.h"
#include "units/SerializableRoleData.h"
#include "units/UnitGeneration.h"
#include "world/CellBuilding.h"
#include "world/MainGame.h"
#include "world/WorldUtils.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;
using Base::EBattleTeamType;
using ActorPtr = std::shared_ptr<Base::BattleActor>;

// Our side: the hero (an attack card 124 and a card for its own team 125) beside a fighter (attacks
// 100 and, dearer, 101) and a unit with a card aimed at itself (113) and one for its own team (114); two fighters
// against them.
constexpr int32_t kHero = 1003;
constexpr int32_t kFighter = 2000;
// The expedition holds one unit of each of these three professions, which lets Ours() find a unit
// by its profession id alone.
constexpr int32_t kSelfCaster = 2502;
constexpr int32_t kAttackCard = 124;
constexpr int32_t kTeamHealCard = 125;
constexpr int32_t kSelfCard = 113;
constexpr int32_t kCasterTeamCard = 114;
constexpr int32_t kFighterAttackCard = 100;
constexpr int32_t kFighterStrongCard = 101;
constexpr int32_t kRewardItem = 27;
// A fixed seed gives the same hands on every run. The tests look for certain card ids in a unit's
// hand, so another seed can leave them without the card they need.
constexpr int32_t kSeed = 11;

// The guid is made from n, which keeps units of the same profession apart. Numbers must differ
// within one battle: 1 to 3 are ours, 10 and 11 the enemies, 7 and 9 the extra crew members.
Base::RoleDataPtr NewRole(int32_t profession, bool hired, int n) {
    const auto* row = Config::ProfessionConfigManager::Instance().GetConfig(profession);
    auto unit = Base::Utils::GetAdventurer(*row, 1, 1, hired);
    unit->guid = "role" + std::to_string(n);
    return std::make_shared<Base::SerializableRoleData>(*unit);
}

// A new game's data and a battle in the battle scene, on whatever backend the driver runs.
class BattleRig {
public:
    // The boot scene has to settle before the game data is made: first its frames, then pending
    // requests, then hints. Every wait is bounded, so a stuck request shows up as a failing test
    // and not as a hang.
    explicit BattleRig(ScreenDriver& d) : driver(d) {
        Common::Preferences::Reload();
        // Set before the boot scene loads, so the scene finds the value from its first frame.
        Common::Preferences::SetInt("Privacy", 1);
        driver.engine().scenes().LoadSceneAsync(kBootScene, Engine::LoadMode::Single);
        driver.Frames(12);
        for (int i = 0; i < 1000 && NetTransport().Pending() > 0; ++i) driver.Frames(1);
        // Hints queue up behind each other, so those from booting are waited out, for at most 50
        // seconds of game time. Left over, they would delay the hints a test looks for.
        for (int i = 0; i < 100 && GameHelper::ShowHintCount() > 0; ++i) driver.Seconds(0.5);
        Base::MainGame::InitGame();
        Base::RegisterPlayerServices();
        Base::StartNewGame();
        RegisterClientServices();
        // Preferences are shared, so the friendly-fire guard is switched off explicitly; a test
        // that wants the box turns it on itself.
        Common::Preferences::SetInt(CellBattleUIPanel::kSaveModeKey, 0);
        // Replaces the real way back with a counter, so a test can check how often a battle was
        // left. The lambda holds this rig, which is why the destructor must clear it.
        ClientCore::Instance().battleEndBackEvent = [this](FollowUp) { ++backs; };
    }
    // Everything undone here lives in globals or singletons that outlast the rig. The replay flag
    // and data matter as much as the callback: left set, they would carry over into the next
    // test's battle.
    ~BattleRig() {
        ClientCore::Instance().battleEndBackEvent = nullptr;
        Base::MainGame::playerData.reset();
        Base::UnregisterPlayerServices();
        auto& manager = Base::BattleFieldManager::Instance();
        manager.isReplaying = false;
        manager.replayInfo.reset();
    }

    // A battle at a camp offering two rewards.
    void StartBattle() {
        // The building is kept as a member because the battle works on this same object: tests
        // change its rewards beforehand and look at what is left of them afterwards.
        building = std::make_shared<Base::CellBuilding>();
        building->id = 201;
        building->level = 1;
        building->embattleConfigs = {std::make_shared<Base::EmbattleData>(0, NewRole(kFighter, false, 10)),
                                     std::make_shared<Base::EmbattleData>(1, NewRole(kFighter, false, 11))};
        // The two choices differ in count so that the amount received tells which was taken:
        // Choice[0] gives 3, Choice[1] gives 5.
        for (int32_t count : {3, 5}) {
            auto reward = std::make_shared<Base::CommonReward>();
            reward->AddItem(kRewardItem, count);
            building->chooseRewardLst.push_back(reward);
        }
        ours = {std::make_shared<Base::EmbattleData>(0, NewRole(kHero, true, 1)),
                std::make_shared<Base::EmbattleData>(1, NewRole(kFighter, true, 2)),
                std::make_shared<Base::EmbattleData>(3, NewRole(kSelfCaster, true, 3))};
        // The manager is a singleton, so the flag is set back in case an earlier battle left it
        // on.
        Base::BattleFieldManager::Instance().isHQBattle = false;
        // The settings exist as soon as this call returns, while the scene only moves on with the
        // driver's frames. The seed must be set in between, before WaitForScreen runs the first
        // frame.
        ClientCore::Instance().StartBuildingBattle(building, ours);
        // One battle every run: the seed is the clock's otherwise.
        Base::BattleFieldManager::Instance().settings->battleInitInfo->seed = kSeed;
        // The global random tool is a source of its own beside the seed in the battle's settings,
        // so both are fixed.
        Base::Utils::RandomTool::Reseed(kSeed);
        WaitForScreen();
    }
    void WaitForScreen() {
        // The screen and the battle's driver do not have to appear in the same frame, and the
        // tests use both from the start, so the loop waits for the two together, for up to 600
        // frames.
        for (int i = 0; i < 600 && !(Screen() && Screen()->IsOpen() && Client() && Client()->Driver()); ++i) driver.Frames(1);
        ASSERT_NE(Screen(), nullptr);
        ASSERT_NE(Client()->Driver(), nullptr);
    }
    // The namespace is spelled out because the member's own name hides the free function; an
    // unqualified call would find this method instead.
    void UntilPlayerTurn() { Testing::UntilPlayerTurn(driver, *Driver()); }
    void NextTurn() { Testing::NextTurn(driver, *Driver(), Field()); }
    // Looked up anew on each call and null while no screen is cached. Don't keep the pointer
    // across a change of scene.
    CellBattleUIPanel* Screen() {
        return UIManager::Instance().GetCachedPanel<CellBattleUIPanel>(UIPanelType::CellBattleUIPanel);
    }
    CellBattleFieldClient* Client() { return CellBattleFieldClient::TryInstance(); }
    // Like Field(), this goes straight through Client(), so it may be called only after
    // WaitForScreen has succeeded.
    Base::BattleDriver* Driver() { return Client()->Driver(); }
    Base::CellBattleField& Field() { return *Client()->renderBattleField; }

    // Returns the first match, or null. Group members without a creature or a config row are
    // passed over before the id is read.
    ActorPtr Ours(int32_t profession) {
        for (const auto& a : Field().attacker->battleGroups)
            if (a->creature && a->creature->GetCreatureConfig() && a->creature->GetCreatureConfig()->ID == profession)
                return a;
        return nullptr;
    }
    // A living unit of the player's side on the field other than this one.
    ActorPtr AllyOf(const ActorPtr& actor) {
        // The ship stands on the player's side too, but it is no ordinary unit to aim a card at,
        // so it and all creatures of another actor type are left out.
        for (const auto& a : Field().Attackers())
            if (a && a != actor && a->AliveFlag() && !a->IsShip() && a->creature &&
                a->creature->actorType == Base::EActorType::Actor)
                return a;
        return nullptr;
    }
    // The path of the card item of that card in the unit's row (the unit is selected first).
    std::string CardPath(const ActorPtr& actor, int32_t cardId) {
        // Selecting the unit can change the rows and cards shown, so the frame runs first and the
        // positions are read afterwards. They hold only until the hand changes: fetch the path
        // right before the click. The third card in the second row gives
        // "ActorRoots/ActorRoot[1]/Cards/CardItem[2]"; a card not in the hand gives an empty
        // string.
        Screen()->FocusActor(actor);
        driver.Frames(1);
        const auto rows = Screen()->ShownActorRoots();
        for (std::size_t r = 0; r < rows.size(); ++r) {
            if (rows[r]->actor != actor) continue;
            const auto cards = rows[r]->cardUILst->GetShowItems();
            for (std::size_t c = 0; c < cards.size(); ++c)
                if (cards[c]->_card && cards[c]->_card->id == cardId)
                    return "ActorRoots/ActorRoot[" + std::to_string(r) + "]/Cards/CardItem[" + std::to_string(c) + "]";
        }
        return {};
    }
    // Where the battle camera shows a unit's cell.
    Engine::Vec2 CellOnScreen(const ActorPtr& actor) {
        // The result fits the camera as it stands now, so it must be worked out again after the
        // view moves.
        const Engine::Vec3 p = Screen()->cameraLeft->WorldToScreenPoint(Client()->CalcCoordToPos(actor->Coord));
        return {p.x, p.y};
    }
    // Tests take this count before an action and compare it after: the same number means nothing
    // was sent, one more means a single command went through.
    std::size_t Commands() { return Driver()->Record().size(); }
    // A click on a point of the element that no button inside it takes.
    bool ClickOwnPart(const std::string& path) {
        Engine::GameObject* element = driver.Get(path);
        if (!element) return false;
        // Sizes and positions are read straight after this, so a pending layout has to be done
        // first.
        driver.engine().LayoutNow();
        const Engine::Vec2 centre = Engine::ScreenCenter(*element);
        // Walks from the centre towards smaller y in steps of 4 until it leaves the element, 100
        // points at most. The centre alone would not do, since an inner button may cover it.
        for (float dy = 0; dy < 400; dy += 4) {
            const Engine::Vec2 p{centre.x, centre.y - dy};
            if (!Engine::ContainsScreenPoint(*element, p)) break;
            const auto hits = driver.HitsAt(p);
            // A click goes to the nearest button at or above the topmost hit. Climbing the parents
            // the same way tells who would take it, and only a point taken by the element itself
            // is used.
            Engine::GameObject* taker = hits.empty() ? nullptr : hits.front();
            while (taker && !taker->GetComponent<Engine::Button>()) taker = taker->parent();
            if (taker != element) continue;
            driver.ClickAt(p);
            return true;
        }
        return false;
    }
    // A hint waits behind those still showing: it may take a moment to appear.
    bool Shows(const std::string& text) {
        // The text is looked for before a frame is run, so one already on screen costs no time. It
        // may be part of a longer text, and 180 frames is the limit.
        for (int i = 0; i < 180; ++i) {
            if (driver.Dump().find(text) != std::string::npos) return true;
            driver.Frames(1);
        }
        return false;
    }
    bool ConfirmBoxShown() {
        Engine::GameObject* box = driver.Find("Canvas/Top/ConfirmMessageBox");
        // Finding the box is not enough: one that was closed can still be in the tree, hidden or
        // marked destroyed.
        return box && box->activeInHierarchy() && !box->IsDestroyed();
    }

    // Held by reference, so the driver has to outlive the rig; the destructor still runs against
    // the booted client.
    ScreenDriver& driver;
    std::shared_ptr<Base::CellBuilding> building;
    std::vector<Base::EmbattlePtr> ours;
    int backs = 0;
};

class BattleScreen : public ClientTest {
protected:
    // The driver belongs to the base class, so it exists before the rig is built and is still
    // there when the rig is torn down.
    BattleRig rig{driver};
};

TEST_F(BattleScreen, EndTurnPressedTwiceSendsOneRequest) {
    rig.StartBattle();
    rig.UntilPlayerTurn();
    // Counts the requests that reached the battle's record, not the clicks. The record is never
    // emptied between rounds, so the second turn's request makes it 2.
    const auto nextPhases = [&] {
        return std::count_if(rig.Driver()->Record().begin(), rig.Driver()->Record().end(),
                             [](const auto& op) { return op->type == Base::EOperationType::NextPhase; });
    };
    // Once the n-th request is in, one more second passes, so that a surplus one sent late is
    // still counted.
    const auto settle = [&](long n) {
        for (int i = 0; i < 2000 && nextPhases() < n; ++i) driver.Frames(1);
        driver.Seconds(1);
    };
    ASSERT_TRUE(driver.Click("TurnEnd"));
    EXPECT_TRUE(rig.Screen()->waitTurnEnd);
    // This press comes while waitTurnEnd is still set; the click lands on the button, but no
    // second request may follow from it.
    ASSERT_TRUE(driver.Click("TurnEnd"));
    settle(1);
    EXPECT_EQ(nextPhases(), 1);
    // The enemy's round passes and the turn comes back: the button acts again.
    rig.UntilPlayerTurn();
    EXPECT_FALSE(rig.Screen()->waitTurnEnd);
    ASSERT_TRUE(driver.Click("TurnEnd"));
    settle(2);
    EXPECT_EQ(nextPhases(), 2);
}

TEST_F(BattleScreen, TheFirstTurnChangePassesItsInitialFlag) {
    std::vector<bool> flags;
    // Hooked while the units join, before the screen opens and chains its own hook behind it.
    auto& bus = Base::MsgManager::Instance();
    bus.AddListener(this, Base::EEvent::RenderActorAdd, [&](const Base::MsgParam&) {
        // Many units join, but the hook is placed only while the slot is empty. Without that check
        // each later unit would overwrite what the screen has chained onto it.
        if (rig.Client() && !rig.Client()->onTurnChange) rig.Client()->onTurnChange = [&](bool initFlag) { flags.push_back(initFlag); };
    }, -1, false);
    rig.StartBattle();
    rig.UntilPlayerTurn();
    rig.NextTurn();
    // The listener captures locals of this test, so it must leave the shared bus before they go
    // out of scope.
    bus.RemoveListener(this, Base::EEvent::RenderActorAdd);
    // Three changes are the least that show the rule: the first carries the flag, and there are at
    // least two later ones to be without it.
    ASSERT_GE(flags.size(), 3u);
    EXPECT_TRUE(flags[0]);
    for (std::size_t i = 1; i < flags.size(); ++i) EXPECT_FALSE(flags[i]) << i;
}

TEST_F(BattleScreen, TheHistoryShowsTheNineNewestScenariosOldestFirst) {
    rig.StartBattle();
    rig.UntilPlayerTurn();
    // The automatic player takes over the input, so scenarios pile up without clicks. The loop
    // ends at 12 of them, at the battle's end or after 20000 frames.
    rig.Driver()->playerInput = Base::AutoPlayer();
    for (int i = 0; i < 20000 && rig.Field().PerformedScenarios().size() < 12 && !rig.Field().IsBattleEnd; ++i) driver.Frames(1);
    // Giving the input back stops further commands, so the list compared below no longer grows
    // through the automatic player.
    rig.Driver()->playerInput = nullptr;
    const auto& all = rig.Field().PerformedScenarios();
    // With nine or fewer nothing would have dropped out of the history, and the limit would go
    // untested.
    ASSERT_GE(all.size(), 10u);
    const auto shown = rig.Screen()->historyLst->GetShowItems();
    ASSERT_EQ(shown.size(), 9u);
    // The window starts at size - 9: with 12 scenarios, row 0 shows number 3 and row 8 shows
    // number 11, the newest.
    for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(shown[i]->data, all[all.size() - 9 + i]) << i;
}

// The guard asks only with "SaveMode" 1, only for a card aimed at a unit of the player's own side,
// and never for a card meant for the own team.
// The box answers later: confirmed, the card is checked again (here its points are gone).
TEST_F(BattleScreen, TheFriendlyFireBoxAsksOnlyForAnAttackOnAnAllyWithTheGuardOn) {
    rig.StartBattle();
    rig.UntilPlayerTurn();
    // One turn; each unit sends at most one card, with points enough for it.
    enum class Answer { None, ConfirmWhenSpent, Confirm };
    // One row is one card sent in the same turn: the guard's setting, who plays which card at
    // whom, and how the box is answered if it comes.
    struct Case {
        int32_t saveMode;
        int32_t unit;
        int32_t card;
        bool atAlly;
        Answer box;  // None: no box is asked
    };
    // The first row is the only one that sends nothing, as its points vanish while the box is
    // open. The other three each send one command: after a confirm, for a card meant for the team,
    // and with the guard off.
    const Case cases[] = {
        {1, kFighter, kFighterStrongCard, true, Answer::ConfirmWhenSpent},
        {1, kHero, kAttackCard, true, Answer::Confirm},
        {1, kSelfCaster, kCasterTeamCard, true, Answer::None},
        {0, kFighter, kFighterAttackCard, true, Answer::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.saveMode) + " " + std::to_string(c.card) + (c.atAlly ? " ally" : " enemy"));
        Common::Preferences::SetInt(CellBattleUIPanel::kSaveModeKey, c.saveMode);
        ActorPtr unit = rig.Ours(c.unit);
        ActorPtr target = c.atAlly ? rig.AllyOf(unit) : rig.Field().defender->GetFrontline().front();
        ASSERT_TRUE(unit && target);
        // Points are set by hand so that the card's price cannot be the reason for a refusal; the
        // first case takes them away again later.
        unit->Mp = 5;
        const std::string card = rig.CardPath(unit, c.card);
        ASSERT_FALSE(card.empty());
        ASSERT_TRUE(driver.Click(card));
        EXPECT_EQ(rig.Screen()->selectedBattleActor, unit);
        // Taken after the card was picked up and before the target is clicked, so any difference
        // comes from the target click or from the box.
        const std::size_t before = rig.Commands();
        rig.Screen()->ClickField(rig.CellOnScreen(target));
        driver.Frames(1);
        // Stops the test on a mismatch, because the following steps click a button of the box or
        // rely on there being none.
        ASSERT_EQ(rig.ConfirmBoxShown(), c.box != Answer::None);
        if (c.box == Answer::ConfirmWhenSpent) unit->Mp = 0;
        if (c.box != Answer::None) {
            ASSERT_TRUE(driver.Click("Canvas/Top/ConfirmMessageBox/Box/Confirm1Btn"));
        }
        // When nothing is expected, the wait below runs its full 1000 frames, and that is what
        // shows no command came.
        const std::size_t sent = c.box == Answer::ConfirmWhenSpent ? before : before + 1;
        // The driver takes a command at its next idle tick.
        for (int i = 0; i < 1000 && rig.Commands() == before; ++i) driver.Frames(1);
        // A few more frames after the first command, so that a second one sent for the same click
        // would be counted as well.
        driver.Frames(5);
        EXPECT_EQ(rig.Commands(), sent);
        // The card sent has to finish playing before the next case can select a unit and send its
        // own.
        rig.UntilPlayerTurn();
    }
}

TEST_F(BattleScreen, ACardWithNoTargetRefusedByTheRulesShowsTheRefusalAndSendsNothing) {
    rig.StartBattle();
    rig.UntilPlayerTurn();
    ActorPtr caster = rig.Ours(kSelfCaster);
    ASSERT_NE(caster, nullptr);
    const std::string card = rig.CardPath(caster, kSelfCard);
    ASSERT_FALSE(card.empty());
    // This card needs no target, so the click on it is already the attempt to play it. The points
    // are gone before that, and the rules must refuse it right there.
    caster->Mp = 0;
    const std::size_t before = rig.Commands();
    ASSERT_TRUE(driver.Click(card));
    EXPECT_TRUE(rig.Shows("行动力不足")) << driver.Dump();
    // Leaves time for a command that would be sent in spite of the hint.
    driver.Seconds(0.5);
    EXPECT_EQ(rig.Commands(), before);
}

// Two cards of the same id in the ship's hand: the exchange names the two picked by their places.
TEST_F(BattleScreen, TheShipsExchangeSendsThePickedHandPositions) {
    rig.StartBattle();
    rig.UntilPlayerTurn();
    ActorPtr ship = rig.Field().attacker->shipActor;
    ASSERT_NE(ship, nullptr);
    // The hand becomes ids 100, 101, 100 at places 0, 1 and 2. The last two are picked below;
    // looking card 100 up by its id would find place 0 instead of 2.
    rig.Field().Strategy().Deal({kFighterAttackCard, kFighterStrongCard, kFighterAttackCard}, {}, ship->guid);
    // The cards were dealt directly to the battle's strategy, so the screen is told to draw the
    // ship's hand again.
    rig.Screen()->refreshHandCardLst();
    driver.Frames(1);
    const auto rows = rig.Screen()->ShownActorRoots();
    const auto shipRow = std::find_if(rows.begin(), rows.end(), [&](ActorRoot* r) { return r->actor == ship; });
    // The row's place is worked out from this iterator, so it has to point at a real row.
    ASSERT_NE(shipRow, rows.end());
    const std::string row = "ActorRoots/ActorRoot[" + std::to_string(shipRow - rows.begin()) + "]";
    ASSERT_TRUE(driver.Click(row + "/Head/ChangeCard"));
    driver.Frames(1);
    ASSERT_TRUE(driver.Click("MultiSelect/Box/View/Content/Item[1]"));
    ASSERT_TRUE(driver.Click("MultiSelect/Box/View/Content/Item[2]"));
    driver.Frames(1);
    const std::size_t before = rig.Commands();
    ASSERT_TRUE(driver.Click("MultiSelect/Box/ConfirmBtn"));
    for (int i = 0; i < 1000 && rig.Commands() == before; ++i) driver.Frames(1);
    ASSERT_EQ(rig.Commands(), before + 1);
    const auto& op = rig.Driver()->Record().back();
    EXPECT_EQ(op->type, Base::EOperationType::ExchangeStrategy);
    // The command carries two hand places: the first in cardIndex, the second in the target's
    // specialTarget field.
    EXPECT_EQ(op->cardIndex, 1);
    EXPECT_EQ(op->targetOverride.specialTarget, 2);
}

TEST_F(BattleScreen, ClickingWhereNothingIsDeselectsTheUnit) {
    rig.StartBattle();
    rig.UntilPlayerTurn();
    ActorPtr hero = rig.Ours(kHero);
    rig.Screen()->FocusActor(hero);
    ASSERT_EQ(rig.Screen()->selectedBattleActor, hero);
    // A point of the screen with neither a control nor a cell nor a unit under it.
    Engine::Vec2 empty{-1, -1};
    // Searches a 20-pixel grid, y from 700 down to 220 and x from 200 to 1080. The negative start
    // value means nothing was found yet and also ends both loops once a point is.
    for (float y = 700; y > 200 && empty.x < 0; y -= 20)
        for (float x = 200; x < 1100 && empty.x < 0; x += 20) {
            const auto hits = driver.HitsAt({x, y});
            // The topmost hit must be the screen's own object, or a control would take the click,
            // and -1 from PosIdAt means there is nothing of the field under the point.
            if (!hits.empty() && hits.front() == rig.Screen()->gameObject() && rig.Screen()->PosIdAt({x, y}) == -1) empty = {x, y};
        }
    ASSERT_GE(empty.x, 0);
    driver.ClickAt(empty);
    driver.Frames(1);
    EXPECT_EQ(rig.Screen()->selectedBattleActor, nullptr);
}

TEST_F(BattleScreen, TheResultsConfirmGrantsTheChosenRewardOnceAndEndsTheBattleOnce) {
    rig.StartBattle();
    rig.UntilPlayerTurn();
    auto* player = Base::MainGame::playerData.get();
    // The player may already own some of the item, so the checks compare against this count and
    // not against a fixed number.
    const int32_t had = player->GetItemCountTeamAndWarehouse(kRewardItem);
    // BattleEnd is given the side that lost: Defender here means the player won. In the replay
    // test Attacker leads to Defender as the winning team.
    rig.Field().BattleEnd(EBattleTeamType::Defender);
    for (int i = 0; i < 100 && !rig.Screen()->ResultShown(); ++i) driver.Seconds(0.1);
    ASSERT_TRUE(rig.Screen()->ResultShown());
    ASSERT_TRUE(driver.IsVisible("Result"));
    // The second choice (5 of the item).
    // On the choice's own part: its entries answer clicks of their own.
    ASSERT_TRUE(rig.ClickOwnPart("Result/Box/Choose/List/Choice[1]"));
    driver.Frames(2);
    // The reward is granted at the choice, before the popup is closed. The same sum is checked
    // again after closing it, to show that the popup does not grant it a second time.
    EXPECT_EQ(player->GetItemCountTeamAndWarehouse(kRewardItem), had + 5);
    EXPECT_EQ(rig.backs, 0) << "the battle ends when the reward popup closes";
    ASSERT_TRUE(driver.Click("Canvas/Top/CommonReward/Box/OkBtn"));
    driver.Frames(2);
    EXPECT_EQ(rig.backs, 1);
    EXPECT_EQ(player->GetItemCountTeamAndWarehouse(kRewardItem), had + 5);
    // The offer is emptied once a choice is taken, so the same building cannot pay out again.
    EXPECT_TRUE(rig.building->chooseRewardLst.empty());
}

TEST_F(BattleScreen, ALostBattleIsTheExpeditionsDefeatAndTheCrewGoesHome) {
    rig.StartBattle();
    rig.UntilPlayerTurn();
    rig.building->chooseRewardLst.clear();
    int gameOvers = 0;
    Base::MsgManager::Instance().AddListener(this, Base::EEvent::GameOver, [&](const Base::MsgParam& p) {
        // The pointer form of any_cast gives null for a value of another type and does not throw,
        // so an unexpected payload counts as 0.
        const auto* type = std::any_cast<Base::EGameOverType>(&p.p1());
        gameOvers += type && *type == Base::EGameOverType::Defeat;
    }, -1, false);
    rig.Field().BattleEnd(EBattleTeamType::Attacker);
    for (int i = 0; i < 100 && !rig.Screen()->ResultShown(); ++i) driver.Seconds(0.1);
    ASSERT_TRUE(rig.Screen()->ResultShown());
    ASSERT_TRUE(driver.Click("Result/ConfirmBtn"));
    driver.Frames(2);
    // The listener writes to a local counter, so it has to be off the bus before the test ends.
    Base::MsgManager::Instance().RemoveListener(this, Base::EEvent::GameOver);
    EXPECT_EQ(gameOvers, 1);
    // The game-over screen takes it from there: the way back is its leave, and only that.
    EXPECT_EQ(rig.backs, 0);
    ASSERT_TRUE(ui().IsPanelOpening(UIPanelType::GameOverPanel));
    // After a defeat the result's confirm only hands over to the game-over panel; leaving that
    // panel is what finally calls the way back, once.
    ASSERT_TRUE(driver.Click("GameOverPanel/Box/Offers/Defeat/Row/LeaveBtn")) << driver.Dump();
    driver.Frames(2);
    EXPECT_EQ(rig.backs, 1);
}

TEST_F(BattleScreen, AReplaysConfirmGoesBackToTheWorldEvenWhenTheDefenderWon) {
    auto replay = std::make_shared<Base::BattleReplayInfo>(std::vector<std::shared_ptr<Base::PlayerOperation>>{},
                                                           nullptr);
    rig.StartBattle();
    rig.UntilPlayerTurn();
    // Taken in the player's first turn, before any command was given, so the replay has the start
    // of the battle and nothing to play after it.
    replay = rig.Driver()->MakeReplay("test");
    // The live battle's scene has to be gone before the replay starts. Otherwise WaitForScreen
    // could be satisfied by the old screen.
    core().ChangeSceneAsync(ClientCore::kStartUpScene);
    for (int i = 0; i < 600 && core().IsChangingScene(); ++i) driver.Frames(1);
    core().StartReplay(replay);
    rig.WaitForScreen();
    ASSERT_TRUE(rig.Driver()->Replaying());
    EXPECT_TRUE(driver.IsVisible("QuitReplayBtn"));
    EXPECT_FALSE(driver.IsVisible("TurnEnd"));
    // The replay waits in the player's first round (it holds no command).
    for (int i = 0; i < 3000 && !(rig.Field().round > 0 && rig.Field().IsPlayerRound() && !rig.Driver()->Playing()); ++i)
        driver.Frames(1);
    // The attacker loses here, which in a live battle would lead to the game-over panel. A replay
    // must skip that and go back directly.
    rig.Field().BattleEnd(EBattleTeamType::Attacker);
    for (int i = 0; i < 100 && !rig.Screen()->ResultShown(); ++i) driver.Seconds(0.1);
    ASSERT_TRUE(rig.Screen()->ResultShown());
    EXPECT_EQ(rig.Screen()->winTeam, EBattleTeamType::Defender);
    const int before = rig.backs;
    ASSERT_TRUE(driver.Click("Result/ConfirmBtn"));
    driver.Frames(2);
    // The reward popup may or may not come up; if it does, it stands before the way back and is
    // closed first.
    if (driver.Find("Canvas/Top/CommonReward")) driver.Click("Canvas/Top/CommonReward/Box/OkBtn");
    driver.Frames(2);
    EXPECT_EQ(rig.backs, before + 1);
}

// The field outlives the screen: whatever the screen hung on it goes when the screen closes.
TEST_F(BattleScreen, ClosingTheScreenDropsWhatItHungOnTheField) {
    rig.StartBattle();
    rig.UntilPlayerTurn();
    auto& e = rig.Field().events;
    // Counts the listeners on the six field events the screen hooks into. Tests compare
    // differences, because others may listen on them as well.
    const auto counts = [&] {
        return std::vector<std::size_t>{e.AddBattleActorEvent.Count(),       e.cardScenarioStartEvent.Count(),
                                        e.cardScenarioEndEvent.Count(),      e.addPerformedScenarioEvent.Count(),
                                        e.battleFieldInfoEvent.Count(),      e.BattleActorBuffChangeEvent.Count()};
    };
    const auto open = counts();
    ui().ClosePanel("CellBattleUIPanel");
    driver.Frames(1);
    const auto closed = counts();
    // Each count must fall by exactly one: the screen's own listener goes and everyone else's
    // stays. No drop would leave a callback into a closed screen.
    for (std::size_t i = 0; i < open.size(); ++i) EXPECT_EQ(closed[i] + 1, open[i]) << i;
    ASSERT_NE(ui().OpenPanel(UIPanelType::CellBattleUIPanel), nullptr);
    driver.Frames(1);
    // Equal counts show that reopening hooks each event again, and none twice.
    EXPECT_EQ(counts(), open) << "opened again, it hangs each once";
}

// Pictures under the offscreen driver (build/screenshots/battle-*.png): the first turn with the
// selected unit's hand, a card waiting for its target, and the result with its reward choice.
TEST(BattleScreenPictures, TheFirstTurnACardWaitingForItsTargetAndTheResult) {
    std::string why;
    auto sdl = OffscreenBackend(why);
    // Without an offscreen backend there is nothing to draw on, so the test is skipped with the
    // reason and does not fail.
    if (!sdl) GTEST_SKIP() << why;
    // Locals are destroyed in reverse order, so the data directory and the log capture are still
    // there while the driver shuts down.
    TempDataDir data;
    LogCapture log;
    ScreenDriver driver(std::move(sdl), false);
    // This is a plain test without the client fixture, so it registers classes, scenes and
    // services itself. That has to come before the rig, whose constructor already loads the boot
    // scene.
    RegisterClientClasses();
    RegisterClientScenes(driver.engine().scenes());
    // A fresh message bus, so that listeners left by earlier tests in the same process do not
    // react here.
    Base::MsgManager::DestroyInstanceForTests();
    Base::MainGame::isTestBattle = false;
    RegisterClientPlayerServices(nullptr);
    SetNetTransport(nullptr);
    Engine::OutsideServices::Reset();
    const auto shots = std::filesystem::path(VARNOK_BUILD_DIR) / "screenshots";
    {
        // The inner scope ends the rig while the driver still runs, before the services are set
        // once more below.
        BattleRig rig(driver);
        rig.StartBattle();
        rig.UntilPlayerTurn();
        ActorPtr hero = rig.Ours(kHero);
        ASSERT_NE(hero, nullptr);
        const std::string card = rig.CardPath(hero, kAttackCard);
        ASSERT_FALSE(card.empty());
        driver.Frames(2);
        ASSERT_TRUE(driver.Screenshot(shots / "battle-first-turn.png"));
        ASSERT_TRUE(driver.Click(card));
        // The pointer only hovers over the enemy's cell. A click would play the card, and the
        // picture needs it still waiting for its target.
        driver.MoveTo(rig.CellOnScreen(rig.Field().defender->GetFrontline().front()));
        driver.Frames(2);
        EXPECT_EQ(rig.Screen()->Cursor(), ECursorType::BattleSelectValid);
        ASSERT_TRUE(driver.Screenshot(shots / "battle-card-waiting.png"));
        driver.Click(card);  // the card put back
        // The two choice roots the screen holds hidden, as they look when shown.
        auto* choice = rig.Screen()->cardSelectRoot->GetComponent<CardSelectRoot>();
        std::vector<CardSelectDataPtr> offered;
        for (int32_t id : {kAttackCard, kFighterAttackCard, kFighterStrongCard}) {
            auto datum = std::make_shared<CardSelectData>();
            datum->id = id;
            offered.push_back(datum);
        }
        driver.Seconds(3);  // the turn's banner gone
        choice->InitTitle("选择一张卡");
        // No confirm action is given because nothing is clicked; the choice is only drawn for the
        // picture.
        choice->Init(offered, nullptr);
        driver.Frames(2);
        ASSERT_TRUE(driver.Screenshot(shots / "battle-card-choice.png"));
        choice->Close();
        auto* supply = rig.Screen()->supplyRoot->GetComponent<SupplyRoot>();
        auto& player = *Base::MainGame::playerData;
        player.shipMembers.push_back(Base::Utils::GetAdventurerFromData(*NewRole(kFighter, true, 9)));
        supply->Show(nullptr);
        // The flag decides how the number is read: with true it is a card id, with false an index
        // into the ship's members. The member added just above is therefore size - 1.
        supply->Init({std::make_shared<SupplySelectData>(SupplySelectData{kAttackCard, true}),
                      std::make_shared<SupplySelectData>(SupplySelectData{static_cast<int32_t>(player.shipMembers.size()) - 1, false})});
        driver.Frames(2);
        ASSERT_TRUE(driver.Screenshot(shots / "battle-supply-choice.png"));
        supply->Close();
        rig.Field().BattleEnd(EBattleTeamType::Defender);
        for (int i = 0; i < 100 && !rig.Screen()->ResultShown(); ++i) driver.Seconds(0.1);
        ASSERT_TRUE(rig.Screen()->ResultShown());
        driver.Frames(2);
        ASSERT_TRUE(driver.Screenshot(shots / "battle-result.png"));
    }
    RegisterClientPlayerServices(nullptr);
    SetNetTransport(nullptr);
}

TEST_F(BattleScreen, TheChoiceRootsTakeACardASupplyCardForFuelAndAMemberAsAReinforcement) {
    rig.StartBattle();
    rig.UntilPlayerTurn();
    auto* screen = rig.Screen();
    auto& player = *Base::MainGame::playerData;
    std::vector<int32_t> cards;
    Config::ConfigManager<Config::CardConfig>::Instance().Foreach([&](const Config::CardConfig& row) {
        // Foreach visits every row, so the size check keeps the first two and lets the others
        // pass.
        if (cards.size() < 2) cards.push_back(row.ID);
    });
    ASSERT_EQ(cards.size(), 2u);

    // One card of several: the click hands its id to the confirm action.
    auto* choice = screen->cardSelectRoot->GetComponent<CardSelectRoot>();
    ASSERT_NE(choice, nullptr);
    int32_t taken = 0;
    std::vector<CardSelectDataPtr> offered;
    for (int32_t id : cards) {
        auto datum = std::make_shared<CardSelectData>();
        datum->id = id;
        offered.push_back(datum);
    }
    choice->InitTitle("选择一张卡");
    choice->Init(offered, [&](int32_t id) { taken = id; });
    driver.Frames(1);
    EXPECT_EQ(driver.TextOf("CardSelectRoot/Box/Title"), "选择一张卡");
    ASSERT_TRUE(driver.Click("CardSelectRoot/Box/View/Content/Item[1]")) << driver.Dump();
    // Item[1] is counted from zero, so the click must hand over the second card's id.
    EXPECT_EQ(taken, cards[1]);
    choice->Close();
    EXPECT_FALSE(screen->cardSelectRoot->activeSelf());

    // A supply card costs one fuel and reaches the battle as the ship's supply; without fuel none comes.
    auto* supply = screen->supplyRoot->GetComponent<SupplyRoot>();
    ASSERT_NE(supply, nullptr);
    auto member = Base::Utils::GetAdventurerFromData(*NewRole(kFighter, true, 7));
    player.shipMembers.push_back(member);
    // Taken after the member was added, so crew - 1 is that member's index and also the crew size
    // expected once it has left.
    const auto crew = player.shipMembers.size();
    const auto supplies = [&] {
        return std::count_if(rig.Driver()->Record().begin(), rig.Driver()->Record().end(),
                             [](const auto& op) { return op->type == Base::EOperationType::SupplyCard; });
    };
    // All fuel is taken away first, so that the refusal is tested before the purchase.
    player.warehouse->RemoveItem(Base::SpecialItem::SoldierRes, player.warehouse->GetItemCount(Base::SpecialItem::SoldierRes));
    int closed = 0;
    supply->Show([&] { ++closed; });
    driver.Frames(1);
    EXPECT_EQ(driver.TextOf("SupplyRoot/Box/Soldiers"), "剩余兵力:" + std::to_string(crew));
    supply->Init({std::make_shared<SupplySelectData>(SupplySelectData{cards[0], true})});
    supply->ClickItem(std::make_shared<SupplySelectData>(SupplySelectData{cards[0], true}));
    // Without fuel the click changes nothing: no command is sent, and the root stays open since
    // its close action has not run.
    EXPECT_EQ(supplies(), 0);
    EXPECT_EQ(closed, 0);
    // Two units and not one: the single one left over shows that the card cost exactly one.
    player.warehouse->AddItem(Base::ItemData(Base::SpecialItem::SoldierRes, 2));
    supply->ClickItem(std::make_shared<SupplySelectData>(SupplySelectData{cards[0], true}));
    driver.Frames(2);
    EXPECT_EQ(supplies(), 1);
    EXPECT_EQ(player.warehouse->GetItemCount(Base::SpecialItem::SoldierRes), 1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(screen->supplyRoot->activeSelf());

    // A member leaves the crew and comes as a reinforcement of the attacker, 4 x rank + 4 away, give or take one.
    auto field = Base::BattleFieldManager::Instance().GetBattleField();
    supply->Show(nullptr);
    supply->Init({std::make_shared<SupplySelectData>(SupplySelectData{static_cast<int32_t>(crew) - 1, false})});
    driver.Frames(1);
    EXPECT_EQ(driver.TextOf("SupplyRoot/Box/View/Content/Item[0]/Text"), member->professionConfig->Name);
    ASSERT_TRUE(driver.Click("SupplyRoot/Box/View/Content/Item[0]"));
    EXPECT_EQ(player.shipMembers.size(), crew - 1);
    const auto& groups = field->Reinforcements();
    // The group is found by the member's guid, so groups the battle already had cannot be mistaken
    // for it. It must hold that member alone.
    const auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) {
        const auto& roles = g->reinforceData->roleLst;
        return roles.size() == 1 && roles.front()->guid == member->guid;
    });
    ASSERT_NE(group, groups.end());
    const auto& arriving = *(*group)->reinforceData;
    EXPECT_EQ(arriving.teamType, Base::EBattleTeamType::Attacker);
    // A rank of 2 gives 4 x 2 + 4 = 12, so a distance from 11 to 13 is accepted.
    const int32_t base = 4 * member->professionConfig->Rank + 4;
    EXPECT_GE(arriving.distance, base - 1);
    EXPECT_LE(arriving.distance, base + 1);
    std::set<int32_t> seen;
    // Rank 0 gives a base of 4, so only 3, 4 and 5 can come up. 200 draws make it practically
    // certain that each does, and comparing whole sets also catches a value outside the range.
    for (int i = 0; i < 200; ++i) seen.insert(SupplyRoot::ReinforceDistance(0));
    EXPECT_EQ(seen, (std::set<int32_t>{3, 4, 5}));
}

}  // namespace
}  // namespace Varnok::Testing
