// Developer's windows into a running battle: components with no display of their own that rebuild
// their public fields every frame (one actor, the card scenarios, the waiting attack tweens), and a
// one-line counter drawn on the screen. They act only in a developer's game.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleActor.h"
#include "battle/CardScenario.h"
#include "battle/CellBattleField.h"
#include "client/SceneSingleton.h"
#include "core/Coordinate.h"
#include "platform/engine/Object.h"

namespace Varnok::Engine {
class Text;
}

namespace Varnok::Client {

class DebugActorInfo : public Engine::Component {
public:
    std::string syncState;  // left for the developer's own notes
    std::string Name;
    bool isSelfLogic = false;
    int32_t curHP = 0;
    int32_t curBP = 0;
    std::string curState;  // the state buff's id, empty without one
    Base::Coordinate curCoord;
    std::string uuid;
    std::string simpleInfo;
    std::string logicAttr;  // attributes, a line break, actor flags, a line break, action flags
    std::shared_ptr<Base::BattleActor> ba;
    std::shared_ptr<Base::BattleActor> bindingActor;  // left for the developer's own notes

    void SetActor(std::shared_ptr<Base::BattleActor> actor);
    // Reads the actor again (every frame while one is set).
    void Refresh();
    void Awake() override;
    void Update() override;

private:
    bool developer_ = false;
};

struct BattleCardScenarioDebugInfo {
    std::string info;
    std::string battleInfo;
    explicit BattleCardScenarioDebugInfo(const Base::BattleCardScenario& scenario);
};

struct DebugBattleCardScenario {
    std::shared_ptr<Base::BattleCardScenario> scenario;
    std::string actorName;
    explicit DebugBattleCardScenario(std::shared_ptr<Base::BattleCardScenario> shown);
};

class DebugBattleClient : public SceneSingleton<DebugBattleClient> {
public:
    // The field current when first seen, kept after it is replaced.
    std::shared_ptr<Base::CellBattleField> logicBattle;
    std::shared_ptr<Base::CellBattleField> renderBattle;
    std::vector<BattleCardScenarioDebugInfo> logicPerfirmedScenarios;
    std::vector<BattleCardScenarioDebugInfo> renderPerfirmedScenarios;
    std::vector<DebugBattleCardScenario> logicScenarios;
    std::vector<DebugBattleCardScenario> renderScenarios;

    void Refresh();
    void Awake() override;
    void Update() override;

private:
    bool developer_ = false;
};

class DebugGUI : public Engine::Component {
public:
    static inline bool DebugFlag = true;
    // "Item Count:" and the item table's row count (0 while the table is not loaded).
    static std::string Label();

    void Awake() override;
    void LateUpdate() override;

private:
    Engine::Text* label_ = nullptr;
};

class DebugTweenInfo : public Engine::Component {
public:
    std::vector<std::string> waitAttackTween;
    std::vector<std::string> actionGroupList;

    void Refresh();
    void Awake() override;
    void Update() override;

private:
    bool developer_ = false;
};

// The inspectors' scene object: gives every unit the battle client shows a DebugActorInfo of its
// own (a child named after the unit), so a developer finds each unit's fields without wiring.
class BattleInspectorRoot : public Engine::Component {
public:
    void Awake() override;
    void Update() override;
    // The inspector of the actor, or none.
    DebugActorInfo* InspectorOf(const Base::BattleActor& actor) const;

private:
    bool developer_ = false;
    std::vector<DebugActorInfo*> inspectors_;
};

}  // namespace Varnok::Client
