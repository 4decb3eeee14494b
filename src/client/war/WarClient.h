// The war scene: the two teams of the current war battle stand as one model per soldier and one per
// leader, and the battle's attack actions run one at a time on the fixed step, paced so the war
// screen can sweep its luck roulette between them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/ClientCore.h"
#include "client/SceneSingleton.h"
#include "world/older/WarManager.h"

namespace Varnok::Engine {
class SceneManager;
}

namespace Varnok::Client {

class WarUnitMapActor : public Engine::Component {
public:
    int32_t unitId = 0;
    Base::LeaderPtr leaderData;
    Base::EBattleTeamType side = Base::EBattleTeamType::Attacker;
    std::string modelName;
    float facing = 1;  // the defenders look the other way
    std::string animState = "Idle";
    int32_t stateParam = 0;  // 3 once the model has fallen
    int32_t attackCount = 0;

    void Init(int32_t unitId, Base::EBattleTeamType side);
    void InitLeader(Base::LeaderPtr leader, Base::EBattleTeamType side);
    void PerformAttack();
    void PerformDown();

private:
    // The unit's picture on the field, facing the camera.
    void ShowModel();
};

class WarClient : public SceneSingleton<WarClient>, public ISceneManager {
public:
    // How long the battle-start and phase-change banners stay before the war goes on.
    static constexpr double kBattleStartLength = 0.6;
    static constexpr const char* kSceneName = "WarScene";

    Engine::GameObject* battleCamera = nullptr;
    Engine::GameObject* battleRoot = nullptr;
    Engine::GameObject* attackerRoot = nullptr;
    Engine::GameObject* defenderRoot = nullptr;
    Base::WarManager* warManager = nullptr;
    bool startFlag = false;
    std::vector<WarUnitMapActor*> attackerActorLst;
    std::vector<WarUnitMapActor*> defenderActorLst;
    std::vector<WarUnitMapActor*> attackerDownLst;
    std::vector<WarUnitMapActor*> defenderDownLst;
    WarUnitMapActor* attackerLeader = nullptr;
    WarUnitMapActor* defenderLeader = nullptr;
    int32_t battleStartEndCount = 0;  // how many battle starts have been let through

    void Init() override;
    void OnDestroy() override;
    Engine::GameObject* GetSceneMainCamera() override { return battleCamera; }
    void FixedUpdate() override;

    // Called by the war screen once its duel intro has played.
    void BattleStartEvent();
    // The end of the battle-start banner; it lets the battle start only once per start.
    void BattleStartEnd();
    void InitTeams();
    void AddUnit(int32_t unitId, Base::EBattleTeamType side, int32_t index);
    void AddLeaderUnit(const Base::LeaderPtr& leader, Base::EBattleTeamType side);
    void PerformCurAttackAction(const Base::WarBattleInfoPtr& battle);
    void UnitDown(Base::EBattleTeamType side, int32_t count);

    // Where the soldier of that index stands under its side's root: rows of three.
    static Engine::Vec3 UnitPosition(int32_t index);
    static void RegisterScene(Engine::SceneManager& scenes);

private:
    bool startPending_ = false;
    void OnWarStart();
    void OnStartDone();
    void OnSingleBattleDone();
    void ClearModels();
    std::vector<WarUnitMapActor*>& Standing(Base::EBattleTeamType side) {
        return side == Base::EBattleTeamType::Attacker ? attackerActorLst : defenderActorLst;
    }
    std::vector<WarUnitMapActor*>& Fallen(Base::EBattleTeamType side) {
        return side == Base::EBattleTeamType::Attacker ? attackerDownLst : defenderDownLst;
    }
};

}  // namespace Varnok::Client
