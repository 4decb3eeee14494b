// The battle scene: the window's battle is the driver's battle, step by step and to its one end;
// the grid in the scene and the camera that shows it; the views' chain queues and deaths; and
// nothing of the battle left listening once the scene is gone.
#include "battlescene/BattleSceneFixture.h"

#include "battle/BattleActor.h"
#include "battle/CardScenario.h"
#include "battle/PlayerOperation.h"
#include "battle/TriggerBuffManager.h"
#include "client/ATween.h"
#include "client/battle/BattleFieldScenarioManager.h"
#include "client/battle/BattleSelection.h"
#include "client/battle/StepGuard.h"
#include "platform/engine/Scene3D.h"
#include "world/MainGame.h"

namespace Varnok::Testing {
namespace {

using Client::CellBattleFieldClient;
using Client::CellMapActor;

// Checks the conversion alone, with no engine or battle, since CalcCoordToPos is static. The
// cell's x runs along the depth of the scene: (-1, 0) lies at z -3.5 and (0, 0) at z 0.3, both at
// x 0. The height stays 0.
TEST(BattleGrid, CellsMapToTheScenePositionsOfTheLayout) {
    struct Case {
        Base::Coordinate cell;
        Engine::Vec3 pos;
    };
    const Case cases[] = {{{-1, 0}, {0, 0, -3.5f}},  {{1, 1}, {3.2f, 0, 3.1f}},   {{-2, 1}, {3.2f, 0, -6.3f}},
                          {{2, -1}, {-4.0f, 0, 7.7f}}, {{-1, -2}, {-6.4f, 0, -4.5f}}, {{0, 0}, {0, 0, 0.3f}}};
    for (const auto& c : cases) {
        const Engine::Vec3 p = CellBattleFieldClient::CalcCoordToPos(c.cell);
        EXPECT_NEAR(p.x, c.pos.x, 1e-4) << c.cell.x << "," << c.cell.y;
        EXPECT_NEAR(p.y, 0, 1e-6);
        EXPECT_NEAR(p.z, c.pos.z, 1e-4) << c.cell.x << "," << c.cell.y;
    }
}

// For each seed the battle is first played without a window to get the expected log, then in the
// scene with the automatic player. The two logs must be equal as a whole, winner line included.
TEST_F(BattleSceneTest, TheAutomaticPlayerInTheWindowPlaysTheHeadlessBattleLineForLineAndItEndsOnce) {
    Boot();
    Base::MainGame::InitGame();
    for (int32_t seed : {11, 21, 37}) {
        const auto headless = App::PlayBattle(App::MakeFirstBattle(seed)).log;
        ASSERT_GT(headless.size(), 20u);
        std::size_t falls = 0;
        for (const auto& line : headless) falls += line.find(" falls") != std::string::npos ? 1 : 0;
        // Made after the headless battle, whose own BattleEnd must not be counted.
        EndCounter ends;
        int removed = 0;
        // The address of the local counter serves as the listener's key. It has to be taken off
        // the bus before the round of the loop ends, or the bus would keep a callback to a
        // variable that is gone.
        Base::MsgManager::Instance().AddListener(&removed, Base::EEvent::RenderActorRemove, [&](const Base::MsgParam&) { ++removed; },
                                                 -1, false);
        LoadBattle(seed, true);
        // This is the engine's play time, not the time on the clock, so the check does not depend
        // on how fast the machine is.
        const double start = driver.engine().time().time;
        ASSERT_TRUE(RunToEnd()) << "seed " << seed;
        // The steps were shown, not ended at once: the battle took its time.
        EXPECT_GT(driver.engine().time().time - start, 5.0);
        // Runs on past the end, so that a second BattleEnd would be counted and the last removals
        // have time to happen.
        Run(3);
        EXPECT_EQ(ends.count, 1) << "seed " << seed;
        // A lower bound, because a unit can also leave the field alive and take its view with it.
        EXPECT_GE(static_cast<std::size_t>(removed), falls) << "seed " << seed;
        Base::MsgManager::Instance().RemoveListener(&removed, Base::EEvent::RenderActorRemove);
        ASSERT_NE(client()->EventLog(), nullptr);
        EXPECT_EQ(client()->EventLog()->Lines(), headless) << "seed " << seed;
        // The fallen are gone from the scene.
        for (const auto& [actor, view] : client()->mapActorDics) EXPECT_TRUE(actor->AliveFlag()) << actor->Name;
        // One battle at a time: the next headless one must not meet this one's driver on the bus.
        ASSERT_TRUE(core().ChangeSceneAsync(Client::ClientCore::kStartUpScene));
        driver.Frames(12);
    }
}

// Compares the views with the grid by position, then goes the way of a click: from a marker to the
// screen and back along a ray to the marker that is hit.
TEST_F(BattleSceneTest, EveryActorHasAViewOnItsCellAndTheCameraSeesAndPicksEveryCell) {
    Boot();
    LoadBattle(3, false);
    auto* c = client();
    EXPECT_EQ(core().sceneManager, c);
    ASSERT_NE(c->battleCamera, nullptr);
    EXPECT_EQ(c->GetSceneMainCamera(), c->battleCamera->gameObject());
    const auto& field = c->renderBattleField;
    for (const auto* side : {&field->Attackers(), &field->Defenders()})
        for (const auto& actor : *side) {
            CellMapActor* view = c->GetView(actor);
            ASSERT_NE(view, nullptr) << actor->Name;
            const Engine::Vec3 at = view->gameObject()->WorldPosition();
            const Engine::Vec3 cell = CellBattleFieldClient::CalcCoordToPos(actor->Coord);
            EXPECT_NEAR(at.x, cell.x, 1e-4);
            EXPECT_NEAR(at.z, cell.z, 1e-4);
            auto* sprite = view->gameObject()->GetComponentInChildren<Engine::SpriteRenderer>();
            ASSERT_NE(sprite, nullptr);
            // The defenders face the other way.
            EXPECT_EQ(sprite->flipX, actor->curTeam == Base::EBattleTeamType::Defender) << actor->Name;
        }
    // The selected unit carries the marker; no unit, no marker.
    const auto selected = field->Attackers().front();
    // Selection travels over the bus, as the interface sends it. The marker becomes a child of the
    // unit's view and so moves with it.
    Base::Raise(Base::EEvent::UI_Battle_SelectActor, Base::EBattleTeamType::Attacker, selected);
    ASSERT_NE(c->curActorFlag, nullptr);
    EXPECT_TRUE(c->curActorFlag->activeInHierarchy());
    EXPECT_EQ(c->curActorFlag->parent(), c->GetView(selected)->gameObject());
    // An empty pointer of the unit type stands for no selection.
    Base::Raise(Base::EEvent::UI_Battle_SelectActor, Base::EBattleTeamType::Attacker, Base::CellBattleField::ActorPtr());
    EXPECT_FALSE(c->curActorFlag->activeInHierarchy());
    // Every position of the grid needs its own marker; otherwise the loop below would pass while
    // leaving cells unchecked.
    ASSERT_EQ(c->objToPosIdDic.size(), field->Grid().PosIds().size());
    // The ray meets only objects on the layer of the cell markers, so a unit standing on a cell
    // cannot catch it.
    const uint32_t mask = Engine::Layers::Mask({"CellBattlePos"});
    for (const auto& [marker, posId] : c->objToPosIdDic) {
        // The marker has to fall inside the 1280 by 720 picture, since a cell outside it could not
        // be picked.
        const Engine::Vec3 screen = c->battleCamera->WorldToScreenPoint(marker->WorldPosition());
        EXPECT_GT(screen.x, 0);
        EXPECT_LT(screen.x, 1280);
        EXPECT_GT(screen.y, 0);
        EXPECT_LT(screen.y, 720);
        Engine::RaycastHit hit;
        ASSERT_TRUE(Engine::Physics::Raycast(c->battleCamera->ScreenPointToRay({screen.x, screen.y}), hit, 100, mask));
        // Comparing the position ids catches a marker that another one covers on screen. A hit on
        // something that is no marker makes at() throw.
        EXPECT_EQ(c->objToPosIdDic.at(hit.gameObject), posId);
    }
}

// Gives commands through the client as the interface would, then reads the driver's record to see
// what was really taken.
TEST_F(BattleSceneTest, ThePlayersCommandsGoThroughTheClientToTheDriverAndTheTurnEndsOnce) {
    Boot();
    LoadBattle(3, false);
    auto* c = client();
    const auto& field = c->renderBattleField;
    // Up to 300 steps of 0.1 seconds, 30 seconds of play, for the opening to finish.
    for (int i = 0; i < 300 && !battle().AwaitsPlayer(); ++i) Run(0.1);
    ASSERT_TRUE(battle().AwaitsPlayer());
    // The first usable card of the first unit that has one, aimed where the card aims itself.
    bool played = false;
    // CheckCard picks the candidate, so the test does not depend on which hand the seed deals. The
    // inner loop stops at the first card taken and the break leaves the units.
    for (const auto& actor : field->attacker->battleGroups) {
        const auto cards = field->GetCurCards(actor);
        for (std::size_t i = 0; i < cards.size() && !played; ++i)
            if (field->CheckCard(actor, static_cast<int32_t>(i), false, nullptr) == Base::EUseCardResult::Success)
                played = c->DoPlayerOperation(actor, static_cast<int32_t>(i), Base::TargetSelect());
        if (played) break;
    }
    ASSERT_TRUE(played);
    // The card's steps may still be playing here; the end of the turn is accepted all the same and
    // takes effect later, which the loop below waits for.
    EXPECT_TRUE(c->EndTurn());
    EXPECT_FALSE(c->EndTurn());
    for (int i = 0; i < 600 && field->IsPlayerRound(); ++i) Run(0.1);
    ASSERT_FALSE(field->IsPlayerRound());
    int nextPhases = 0, cards = 0;
    for (const auto& op : battle().Record()) {
        nextPhases += op->type == Base::EOperationType::NextPhase ? 1 : 0;
        cards += op->type == Base::EOperationType::Card ? 1 : 0;
    }
    // A refused command must leave no entry, or a replay would carry out something that the battle
    // never did.
    EXPECT_EQ(nextPhases, 1);
    EXPECT_EQ(cards, 1);
    // Outside the player's turn nothing is taken.
    EXPECT_FALSE(c->DoPlayerOperation(field->attacker->battleGroups.front(), 0, Base::TargetSelect()));
    EXPECT_FALSE(c->EndTurn());
}

// ---- the chain queue ----

class ChainQueue : public BattleSceneTest {
protected:
    // Builds a bare view with no battle around it. The tween updater sits on the same object,
    // because the chains made below belong to that object.
    ChainQueue() {
        Engine::GameObject* obj = driver.engine().CreateObject("View");
        obj->AddComponent<Client::TweenUpdater>();
        view = obj->AddComponent<CellMapActor>();
        driver.Frames(1);
    }
    // A chain that waits and then calls last. If the chain is cleaned during the wait, last is not
    // reached.
    std::shared_ptr<Client::ATween> Chain(float wait, std::function<void()> last) {
        auto chain = Client::ATween::Create(view->gameObject());
        chain->AWait(wait);
        chain->AFunc(std::move(last));
        return chain;
    }
    // A step guard whose end is counted.
    Client::StepGuardPtr Guard(int& ends) {
        // The guard is shared so that a chain's last call and its clean-up callback can hold the
        // same one. The counter is held by reference and must outlive the guard.
        return std::make_shared<Client::StepGuard>(nullptr, [&ends](const Client::StepGuard::StepPtr&) { ++ends; });
    }
    CellMapActor* view = nullptr;
};

// The second chain has no wait, so if the two ran side by side it would have reported within the
// first 0.1 seconds. The empty list at that point shows that it was held back.
TEST_F(ChainQueue, ChainsOfAViewPlayOneAfterAnother) {
    std::vector<std::string> order;
    view->AddTween(Chain(0.3f, [&] { order.push_back("first"); }));
    view->AddTween(Chain(0, [&] { order.push_back("second"); }));
    driver.Seconds(0.1);
    EXPECT_TRUE(order.empty());
    driver.Seconds(0.5);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(view->queuedTweens.empty());
}

// Three chains of five seconds stand in the queue, each with its own guard. Cleaning the one in
// front must clear the others too and still end their steps, since a step that is never ended
// would hold up the battle.
TEST_F(ChainQueue, ACleanedQueueEndsTheStepsOfEveryChainInItOnceAndRunsNone) {
    int ends[3] = {0, 0, 0};
    bool ran = false;
    for (int& e : ends) {
        auto guard = Guard(e);
        // The guard is ended from either side: here when the chain runs through, or in the
        // callback given as second argument when the chain is dropped.
        view->AddTween(Chain(5, [&ran, guard] {
            ran = true;
            guard->End();
        }),
                       [guard] { guard->End(); });
    }
    driver.Seconds(0.2);
    view->queuedTweens.front()->Clean();
    // Longer than one chain's five seconds, so a chain that survived the cleaning would have set
    // ran by now.
    driver.Seconds(6);
    EXPECT_FALSE(ran);
    EXPECT_EQ(ends[0] + ends[1] + ends[2], 3);
    // The third chain never had its turn, and its step is ended nevertheless.
    EXPECT_EQ(ends[2], 1);
    EXPECT_TRUE(view->queuedTweens.empty());
}

TEST_F(ChainQueue, AViewThatGoesEndsTheStepsQueuedOnIt) {
    int ends = 0;
    auto guard = Guard(ends);
    view->AddTween(Chain(5, [guard] { guard->End(); }), [guard] { guard->End(); });
    // Destroyed long before the five seconds are over, so the one end counted can only come from
    // the clean-up callback.
    driver.engine().Destroy(view->gameObject());
    driver.Frames(2);
    EXPECT_EQ(ends, 1);
}

TEST_F(ChainQueue, AProjectileLandsOnceWhetherItArrivesOrItsObjectGoesFirst) {
    int hits = 0;
    auto* far = driver.engine().CreateObject("Far")->AddComponent<Client::Projectile>();
    far->horizontalSpeed = 10;
    // A flight of 20 at speed 10 takes about two seconds, so three frames leave the projectile in
    // the air.
    far->Init({0, 1, 0}, {0, 1, 20}, [&hits] { ++hits; });
    far->StartAttackFromOutside();
    driver.Frames(3);
    EXPECT_EQ(hits, 0);
    driver.engine().Destroy(far->gameObject());
    driver.Frames(2);
    // Losing the object counts as landing, so whatever waits for the hit still gets it.
    EXPECT_EQ(hits, 1);
    // A target at its start lands on the first fixed step.
    auto* near = driver.engine().CreateObject("Near")->AddComponent<Client::Projectile>();
    // Start and target differ only in height, so there is no horizontal way to cover. The total of
    // 2 also shows that the first projectile did not land again.
    near->Init({1, 1, 1}, {1, 3, 1}, [&hits] { ++hits; });
    near->StartAttackFromOutside();
    driver.Frames(2);
    EXPECT_EQ(hits, 2);
}

// ---- deaths ----

TEST_F(BattleSceneTest, DeathsAreShownOnceAndTheBattleEndsAfterTheLastOne) {
    Boot();
    LoadBattle(5, false);
    Run(1);
    auto* c = client();
    const auto field = c->renderBattleField;
    ASSERT_GE(field->Defenders().size(), 3u);
    // The units are held by pointers of their own, because the field's list may change as they
    // leave. The view pointers below do not keep a view alive, so after a view has gone only
    // GetView is asked.
    const auto retreating = field->Defenders()[0];
    const auto deferred = field->Defenders()[1];
    const auto late = field->Defenders()[2];
    CellMapActor* retreatView = c->GetView(retreating);
    CellMapActor* deferredView = c->GetView(deferred);
    CellMapActor* lateView = c->GetView(late);
    ASSERT_TRUE(retreatView && deferredView && lateView);

    // A unit that leaves alive plays its death at once and goes.
    retreatView->DoDeathGamePlay();
    EXPECT_TRUE(retreatView->DeathStarted());
    Run(1.5);
    EXPECT_EQ(c->GetView(retreating), nullptr);

    // A dead unit with a death card still queued waits for it.
    deferred->CurrentHp = 0;
    auto op = std::make_shared<Base::PlayerOperation>(Base::EOperationType::Card, deferred);
    op->cardIndex = -2;
    field->AddScenario(std::make_shared<Base::BattleCardScenario>(deferred, nullptr, false, op));
    deferredView->DoDeathGamePlay();
    // Two states are told apart: deathFlag says that a death is due, DeathStarted that it is being
    // shown. Here only the first may hold.
    EXPECT_TRUE(deferredView->deathFlag);
    EXPECT_FALSE(deferredView->DeathStarted());

    // The battle ends with the card never played: the death is shown all the same, and so is the
    // death of a unit that falls after the end, death card or not; the end waits for both.
    EndCounter ends;
    // Set by hand, so the queued card is never played. That removes the only thing the deferred
    // death was waiting for.
    field->IsBattleEnd = true;
    late->CurrentHp = 0;
    lateView->DoDeathGamePlay();
    EXPECT_TRUE(lateView->DeathStarted());
    // One short step is enough for the deferred death to begin but not for either death to finish,
    // so the end must still be held back.
    driver.engine().Step(0.1);
    EXPECT_TRUE(deferredView->DeathStarted());
    EXPECT_EQ(ends.count, 0);
    Run(2);
    EXPECT_EQ(ends.count, 1);
    EXPECT_EQ(c->GetView(deferred), nullptr);
    EXPECT_EQ(c->GetView(late), nullptr);
    // A further second would bring out an end that was raised twice.
    Run(1);
    EXPECT_EQ(ends.count, 1);
}

// ---- subscriptions ----

TEST_F(BattleSceneTest, NothingTheSceneAddedListensAfterItUnloads) {
    Boot();
    Base::MainGame::InitGame();
    // The rules' own subscriptions on a field that nothing shows, for the same start.
    std::vector<std::size_t> baseline;
    // Lists the counts in a fixed order, six for the field and then five for each unit, attackers
    // first, so two lists can be compared place by place. Six units would give 6 + 6 * 5 = 36
    // numbers.
    auto counts = [](const Base::CellBattleField& field) {
        std::vector<std::size_t> out;
        const auto& e = field.events;
        for (std::size_t n : {e.AddBattleActorEvent.Count(), e.PosSwitchEvent.Count(), e.cardScenarioEndEvent.Count(),
                              e.actorScenarioEndEvent.Count(), e.NewRoundEvent.Count(), e.cardScenarioStartEvent.Count()})
            out.push_back(n);
        for (const auto* side : {&field.Attackers(), &field.Defenders()})
            for (const auto& a : *side)
                for (std::size_t n : {a->HpChangeEvent.Count(), a->BpChangeEvent.Count(), a->MoveEvent.Count(),
                                      a->AfterLeaveBattleEvent.Count(), a->BuffChangeEvent.Count()})
                    out.push_back(n);
        return out;
    };
    {
        auto& manager = Base::BattleFieldManager::Instance();
        manager.SetSettings(std::make_shared<Base::CellBattleFieldSetting>(App::MakeFirstBattle(9)), false);
        manager.Init();
        auto field = manager.GetBattleField();
        // The field is initialised directly, with no driver and no scene, so only what the rules
        // subscribe is counted. The scene below uses the same seed and so has the same units.
        field->Init(manager.settings);
        baseline = counts(*field);
        // This battle is cleared away before the bus is counted, or its listeners would raise the
        // starting figure.
        Base::TriggerBuffManager::Instance().Clean();
        manager.ClearBattleField();
    }
    // A scene change drops the title's listeners: the count is taken after one.
    ASSERT_TRUE(core().ChangeSceneAsync(Client::ClientCore::kStartUpScene));
    driver.Frames(12);
    const std::size_t busBefore = BusListeners();
    LoadBattle(9, false);
    Run(1);
    // A copy of the pointer, which keeps the field alive after the scene has gone so that its
    // events can still be counted.
    const auto field = client()->renderBattleField;
    ASSERT_TRUE(core().ChangeSceneAsync(Client::ClientCore::kStartUpScene));
    driver.Frames(12);
    // The comparison means something only once the scene is really unloaded.
    ASSERT_FALSE(SceneLoaded(Client::ClientCore::kBattleScene));
    // Compared with the baseline and not with zero, because the rules' own subscriptions stay on
    // the field.
    EXPECT_EQ(counts(*field), baseline);
    EXPECT_EQ(BusListeners(), busBefore);
}

// ---- the unit selector ----

TEST_F(ChainQueue, TheSelectorShowsAUnitByGuidAndKeepsItsFigureForAGuidItLacks) {
    auto* select = view->gameObject()->AddComponent<Client::ActorSelect>();
    // The figures are children of the view and are added in this order, so objs[0] is "a" and
    // objs[1] is "b".
    for (const char* guid : {"a", "b"}) select->AddActorGUIDObject(driver.engine().CreateObject(guid, view->gameObject()), guid);
    select->SelectGUID("b");
    EXPECT_EQ(select->CurrentGUID(), "b");
    // An unknown guid changes nothing, so the unit keeps the figure it had instead of vanishing.
    select->SelectGUID("nobody");
    EXPECT_EQ(select->CurrentGUID(), "b");
    EXPECT_FALSE(select->objs[0]->activeSelf());
    EXPECT_TRUE(select->objs[1]->activeSelf());
}

}  // namespace
}  // namespace Varnok::Testing
