// The battle scene's client: one view per battle actor, the card scenarios played as tween chains
// on those views, the position markers of the grid. It presents the battle that one BattleDriver
// plays (the same driver the headless battle uses): the driver ticks on the fixed step, the client
// shows each of its steps and ends it through the driver, and every command of the player goes to
// the driver, which refuses it unless the player may act.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleDriver.h"
#include "battle/BattleGrid.h"
#include "battle/PlayerOperation.h"
#include "client/ClientCore.h"
#include "client/SceneSingleton.h"
#include "core/Coordinate.h"
#include "client/battle/StepGuard.h"
#include "platform/engine/Math.h"

namespace Varnok::Engine {
class Camera;
class SpriteRenderer;
}  // namespace Varnok::Engine

namespace Varnok::Base {
class Adventurer;
class BattleActor;
class BattleActorScenario;
class BattleCardScenario;
class BattleEventLog;
class Card;
class CellBattleField;
}  // namespace Varnok::Base

namespace Varnok::Client {

class ATween;
class ActorSelect;
class BattleFieldScenarioManager;
class CellMapActor;
class UISelect;

struct ActionQueueData {
    std::shared_ptr<Base::BattleActor> renderActor;
    std::shared_ptr<Base::Card> card;
    ActionQueueData(std::shared_ptr<Base::BattleActor> actor, std::shared_ptr<Base::Card> c)
        : renderActor(std::move(actor)), card(std::move(c)) {}
};

class CellBattleFieldClient : public SceneSingleton<CellBattleFieldClient>, public ISceneManager {
public:
    using ActorPtr = std::shared_ptr<Base::BattleActor>;

    // --- set in the scene's layout ---
    Engine::GameObject* unitRoot = nullptr;
    Engine::GameObject* posRoot = nullptr;
    Engine::GameObject* curActorFlag = nullptr;
    BattleFieldScenarioManager* ScenarioManager = nullptr;
    Engine::Camera* battleCamera = nullptr;
    std::vector<ActorSelect*> cameraSelectList;
    Engine::SpriteRenderer* godSpriteRenderer = nullptr;

    // --- at run time ---
    std::shared_ptr<Base::CellBattleField> renderBattleField;
    std::map<ActorPtr, CellMapActor*> mapActorDics;
    std::map<Engine::GameObject*, int32_t> objToPosIdDic;
    std::map<Base::Coordinate, UISelect*, Base::CoordinateLess> coord2GridDic;
    std::vector<ActionQueueData> actionDataQueue;  // nothing fills it
    // Views whose death was shown, destroyed on the next fixed step.
    std::vector<ActorPtr> removeActors;
    bool removeActorFlag = false;
    std::vector<std::shared_ptr<ATween>> focusTweenList;

    // What the program asks of the next battle shown (before the scene loads): the automatic
    // player for the player's side, and where each line of the battle's log goes as it is made.
    struct Options {
        bool autoPlayer = false;
        std::function<void(const std::string&)> logSink;
    };
    static Options& SceneOptions();

    CellBattleFieldClient();
    ~CellBattleFieldClient() override;

    void Init() override;
    void Clean() override;
    Engine::GameObject* GetSceneMainCamera() override;
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // A battle is shown: set up and not cleaned.
    bool Live() const { return static_cast<bool>(_alive) && static_cast<bool>(_driver); }
    // The readable log of the battle shown (none before the scene has started).
    const Base::BattleEventLog* EventLog() const { return _log.get(); }

    // The driver of the battle shown (none before the scene has started).
    Base::BattleDriver* Driver() const { return _driver.get(); }

    // --- the player's commands, all through the driver; false when refused (not the player's
    // round, the turn already ended, the battle over, a replay playing) ---
    bool DoPlayerOperation(const ActorPtr& actor, int32_t index, const Base::TargetSelect& targetOverride);
    bool SwitchPos(const ActorPtr& source, Base::EBattleTeamType teamType, int32_t targetPosId);
    // The end-turn button: acts once per turn.
    bool EndTurn();
    bool SwitchActor(const ActorPtr& preActor, const std::shared_ptr<Base::Adventurer>& newMember, Base::Coordinate cell);
    bool DeployReinforceRole(const std::shared_ptr<Base::Adventurer>& role, Base::Coordinate cell);
    // The ship's exchange of two strategy hand cards (by hand position) for one drawn card.
    bool ExchangeStrategyCards(int32_t handIndexA, int32_t handIndexB);
    // The quit button of a replay: the replay ends there (once); false when no replay plays.
    bool StopReplay();

    // Raised on every turn change after the rules changed the round; initFlag on the first.
    std::function<void(bool initFlag)> onTurnChange;

    void ChangeActorDefaultUseCard(const ActorPtr& actor, int32_t id);
    ActorPtr GetRenderBattleActor(const std::string& guid) const;
    // The view of an actor, or none.
    CellMapActor* GetView(const ActorPtr& actor) const;
    // Stores this battle's replay as the manager's and the player's replay (not while replaying).
    void SaveReplay();
    static Engine::Vec3 CalcCoordToPos(Base::Coordinate coord);
    // A view's death was shown: it goes on the next fixed step (the battle's end is the driver's,
    // once no death is left to show).
    void RenderActorDeath(CellMapActor* view);

    // The chains the client builds itself (the view's queue plays them).
    std::shared_ptr<ATween> GetRenderCounterAttackScenarioTween(CellMapActor* view, const StepGuardPtr& guard);
    std::shared_ptr<ATween> GetNonActorScenarioTween(CellMapActor* view, const StepGuardPtr& guard);
    std::shared_ptr<ATween> GetNonMapActorScenarioTween(const StepGuardPtr& guard);
    // The attackers walk in from four columns out, each after its own short wait.
    void ProcessEnterFieldAnimation();

private:
    using StepPtr = std::shared_ptr<Base::BattleActorScenario>;
    using ScenarioPtr = std::shared_ptr<Base::BattleCardScenario>;

    void InitClient();
    void ShowNoBattle();
    void InitBattleFieldPos();
    void StartFirstRound();
    void AttachGuide();
    void HandleOnActorEnterBattle(const ActorPtr& actor);
    void AddMapActors(const ActorPtr& actor, CellMapActor* view);
    void HandleOnActorLeaveBattle(const ActorPtr& actor);
    void HandleOnPosSwitchEvent(const ActorPtr& source, const ActorPtr& target);
    void PlayStep(const StepPtr& step);
    void HandleOnCardScenarioEnd(const ScenarioPtr& scenario);
    void RemoveDeadViews();
    void ResolveDeaths();
    bool DeathPresentationRuns() const;
    void DropFieldCallbacks();
    void DropActorCallbacks(const ActorPtr& actor);

    std::unique_ptr<Base::BattleEventLog> _log;
    std::unique_ptr<Base::BattleDriver> _driver;
    // Expires when the battle is no longer shown: chains still running then reach nothing.
    std::shared_ptr<bool> _alive;
    bool _started = false;
    bool _replaySaved = false;
    // The field callbacks added (dropped by Clean), and each actor's relays.
    std::vector<std::function<void()>> _fieldDrops;
    std::map<ActorPtr, std::vector<std::function<void()>>> _actorDrops;
    std::map<CellMapActor*, int32_t> _leaveIds;
};

}  // namespace Varnok::Client
