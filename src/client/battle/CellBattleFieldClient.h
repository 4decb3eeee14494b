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
#include "battle/PlayerOperation.h"
#include "client/ClientCore.h"
#include "client/SceneSingleton.h"
#include "core/Coordinate.h"
#include "platform/engine/Math.h"

namespace Varnok::Engine {
class Camera;
class SpriteRenderer;
}  // namespace Varnok::Engine

namespace Varnok::Base {
class Adventurer;
class BattleActor;
class Card;
class CellBattleField;
}  // namespace Varnok::Base

namespace Varnok::Client {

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
    std::map<Base::Coordinate, UISelect*> coord2GridDic;
    std::vector<ActionQueueData> actionDataQueue;  // nothing fills it

    void Init() override;
    void Clean() override;
    Engine::GameObject* GetSceneMainCamera() override;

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

    // Called once a battle's driver exists, before the field is set up from the settings (the
    // program's window battle attaches its battle log and the automatic player here).
    static inline std::function<void(CellBattleFieldClient&)> onFieldReady;

    // Raised on every turn change after the rules changed the round; initFlag on the first.
    std::function<void(bool initFlag)> onTurnChange;

    void ChangeActorDefaultUseCard(const ActorPtr& actor, int32_t id);
    ActorPtr GetRenderBattleActor(const std::string& guid) const;
    // The view of an actor, or none.
    CellMapActor* GetView(const ActorPtr& actor) const;
    // Stores this battle's replay as the manager's and the player's replay (not while replaying).
    void SaveReplay();
    Engine::Vec3 CalcCoordToPos(Base::Coordinate coord) const;
    void RenderActorDeath(CellMapActor* view);

private:
    std::unique_ptr<Base::BattleDriver> _driver;
};

}  // namespace Varnok::Client
