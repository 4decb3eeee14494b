/*
 * Runs the war scene as a chain of events and delayed callbacks. A war start is announced to the
 * war screen, which calls BattleStartEvent; that places the models and, after the banner, lets the
 * battle begin. From then on startFlag is the gate: FixedUpdate begins one attack action when it
 * is up, the action lowers it, and the end of the action may raise it again. Soldiers move from
 * the standing lists to the fallen lists as they drop, and all models are destroyed together when
 * the screen goes back to preparing a battle.
 */
#include "client/war/WarClient.h"

#include <algorithm>

#include "client/ATween.h"
#include "client/GameHelper.h"
#include "client/Resources.h"
#include "client/UIManager.h"
#include "client/UIPanelType.h"
#include "config/LeaderConfig.h"
#include "config/WarUnitConfig.h"
#include "core/DebugInfo.h"
#include "core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Scene3D.h"
#include "platform/engine/Space.h"
#include "world/MainGame.h"

namespace Varnok::Client {

using Base::EBattleTeamType;
using Base::EEvent;
using Base::MsgParam;

namespace {
// Direction along x towards the enemy: the attackers' root stands at x = -4 and the defenders' at
// x = 4.
float FacingOf(EBattleTeamType side) { return side == EBattleTeamType::Attacker ? 1.0f : -1.0f; }

// How tall a unit's picture stands, in scene units.
constexpr float kModelHeight = 1.4f;
// The colour of a fallen soldier, left on the field.
constexpr Engine::Color kFallen{0.35f, 0.35f, 0.35f, 0.6f};
}  // namespace

void WarUnitMapActor::Init(int32_t id, EBattleTeamType s) {
    unitId = id;
    side = s;
    facing = FacingOf(s);
    const auto* row = Config::WarUnitConfigManager::Instance().GetConfig(id);
    // An unknown unit leaves the name empty, and ShowModel then adds no picture. The actor still
    // exists and counts as a standing soldier.
    modelName = row ? row->modelName : std::string{};
    ShowModel();
}

void WarUnitMapActor::InitLeader(Base::LeaderPtr leader, EBattleTeamType s) {
    leaderData = std::move(leader);
    side = s;
    facing = FacingOf(s);
    modelName = leaderData ? GameHelper::GetLeaderSpriteName(*leaderData) : std::string{};
    ShowModel();
}

void WarUnitMapActor::ShowModel() {
    if (modelName.empty()) return;
    // Existing components are reused, so showing a model again does not stack a second renderer or
    // billboard.
    auto* renderer = gameObject()->GetComponent<Engine::SpriteRenderer>();
    if (!renderer) renderer = gameObject()->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSpritePath(ResourceManager::GetUnitPortraitPath(modelName));
    renderer->size = {kModelHeight, kModelHeight};
    // The defenders face the attackers across the field.
    renderer->flipX = side == EBattleTeamType::Defender;
    if (!gameObject()->GetComponent<Engine::Billboard>()) gameObject()->AddComponent<Engine::Billboard>();
}

void WarUnitMapActor::PerformAttack() {
    animState = "Attack1";
    ++attackCount;
    // A step towards the enemy and back.
    Engine::GameObject* self = gameObject();
    // The return spot is taken at the moment of the attack. A second attack within 0.3 s would
    // take the shifted spot as home; the delays in PerformCurAttackAction keep attacks further
    // apart than that.
    const Engine::Vec3 home = self->localPosition;
    self->localPosition = {home.x + 0.5f * facing, home.y, home.z};
    Engine::Engine::Get().scheduler().After(this, 0.3, [self, home] { self->localPosition = home; });
}

// Changes just the state and the tint; the object stays on the field until ClearModels destroys
// it.
void WarUnitMapActor::PerformDown() {
    stateParam = 3;
    animState = "Down";
    if (auto* renderer = gameObject()->GetComponent<Engine::SpriteRenderer>()) renderer->color = kFallen;
}

// Index / 3 picks the row and index % 3 the column. Index 0 gives depth 2 and across -1.5, so it
// stands at (1.5, 0, -2); index 4 gives depth 4 and across 0, so (0, 0, -4). Higher rows lie
// nearer the camera, which looks from z = -16.
Engine::Vec3 WarClient::UnitPosition(int32_t index) {
    const Engine::Vec3 back{0, 0, -1};
    const Engine::Vec3 left{-1, 0, 0};
    const float depth = 2.0f * static_cast<float>(index / 3 + 1);
    const float across = 1.5f * static_cast<float>(index % 3 - 1);
    return {back.x * depth + left.x * across, back.y * depth + left.y * across, back.z * depth + left.z * across};
}

void WarClient::Init() {
    // Set before the early return, so the client core knows this scene even when the game is not
    // initialised. In that case no listeners are added and warManager is not set, which is why the
    // later steps test it for null.
    ClientCore::Instance().sceneManager = this;
    if (!Base::MainGame::initFlag) return;
    // A plain pointer to the current instance. StartWarzoneBattle replaces that instance before it
    // asks for the scene change, so the pointer is fetched here, when the scene starts.
    warManager = &Base::WarManager::Instance();
    attackerActorLst.clear();
    defenderActorLst.clear();
    attackerDownLst.clear();
    defenderDownLst.clear();
    UIManager::Instance().OpenPanel(UIPanelType::WarPanel);
    AddListener(EEvent::WarStart, [this](const MsgParam&) { OnWarStart(); });
    AddListener(EEvent::WarBattle_SingleBattleDone, [this](const MsgParam&) { OnSingleBattleDone(); });
    AddListener(EEvent::WarTeam_UnitDown, [this](const MsgParam& p) {
        const auto* team = p.Get<Base::WarTeam*>(0);
        if (team) UnitDown(team->teamType, p.Get<int32_t>(1));
    });
    AddListener(EEvent::WarTeam_LeaderDown, [this](const MsgParam& p) {
        const auto* team = p.Get<Base::WarTeam*>(0);
        if (!team) return;
        WarUnitMapActor* leader = team->teamType == EBattleTeamType::Attacker ? attackerLeader : defenderLeader;
        if (leader) leader->PerformDown();
    });
    startFlag = false;
}

void WarClient::OnDestroy() {
    // Cleared just when it still points here, so that a manager set by another scene in the
    // meantime is kept.
    if (ClientCore::TryInstance() && ClientCore::TryInstance()->sceneManager == this)
        ClientCore::TryInstance()->sceneManager = nullptr;
    SceneSingleton<WarClient>::OnDestroy();
}

void WarClient::OnWarStart() {
    Base::Raise(EEvent::UI_WarPanel_Start_Perform);
    // The flag and the wait are set after the raise. That is early enough even if the screen
    // answers at once with BattleStartEvent, because BattleStartEnd follows it after a delay.
    startPending_ = true;
    WaitFor(EEvent::UI_WarPanel_Start_Done, [this](const MsgParam&) { OnStartDone(); });
}

void WarClient::BattleStartEvent() {
    InitTeams();
    // The banner has no animation of its own to call back: the war goes on after its length.
    Engine::Engine::Get().scheduler().After(this, kBattleStartLength, [this] { BattleStartEnd(); });
}

void WarClient::BattleStartEnd() {
    // Lowering the flag turns a repeated call into a no-op, so the start event is not raised twice
    // for one war start.
    if (!startPending_) return;
    startPending_ = false;
    ++battleStartEndCount;
    Base::Raise(EEvent::UI_WarPanel_Start_Done);
}

void WarClient::OnStartDone() {
    if (!warManager) return;
    const Base::WarBattleInfoPtr battle = warManager->GetCurBattleInfo();
    // A battle that is already decided is skipped; otherwise the screen changes to the battle
    // view, also when there is no current battle.
    if (battle && battle->IsBattleEnd()) warManager->NextBattle();
    else Base::Raise(EEvent::UI_WarPanel_ChangeToBattle);
}

void WarClient::InitTeams() {
    if (!warManager) return;
    const Base::WarBattleInfoPtr battle = warManager->GetCurBattleInfo();
    if (!battle) return;
    for (const Base::WarTeamPtr& team : {battle->attacker, battle->defender}) {
        if (!team) continue;
        // The side comes from which slot of the battle holds the team, not from the team's own
        // type field.
        const EBattleTeamType side = team == battle->attacker ? EBattleTeamType::Attacker : EBattleTeamType::Defender;
        const int32_t count = team->warBattleData.GetCount();
        for (int32_t i = 0; i < count; ++i) AddUnit(team->configId(), side, i);
        AddLeaderUnit(team->leaderData, side);
    }
}

// Builds two nested objects: the outer one holds the place in the ranks, the inner one the picture
// and actor. The attack step therefore moves the picture without disturbing the rank position.
void WarClient::AddUnit(int32_t unitId, EBattleTeamType side, int32_t index) {
    auto& engine = Engine::Engine::Get();
    Engine::GameObject* root = side == EBattleTeamType::Attacker ? attackerRoot : defenderRoot;
    Engine::GameObject* obj = engine.CreateObject(side == EBattleTeamType::Attacker ? "Attacker" : "Defender", root);
    Engine::GameObject* avatar = engine.CreateObject("BaseActor", obj);
    avatar->localPosition = {0, kModelHeight / 2, 0};  // standing on the field
    obj->localPosition = UnitPosition(index);
    auto* actor = avatar->AddComponent<WarUnitMapActor>();
    actor->Init(unitId, side);
    Standing(side).push_back(actor);
}

void WarClient::AddLeaderUnit(const Base::LeaderPtr& leader, EBattleTeamType side) {
    // A team whose leader is gone stands without a leader model.
    if (!leader || !leader->GetConfig()) return;
    Engine::GameObject* root = side == EBattleTeamType::Attacker ? attackerRoot : defenderRoot;
    // The leader hangs directly under the side's root, without the extra object a soldier has.
    // ClearModels depends on this difference.
    Engine::GameObject* avatar = Engine::Engine::Get().CreateObject("BaseActor", root);
    avatar->localScale = {1.2f, 1.2f, 1.2f};
    // Half of the scaled height, 1.2 * 1.4 / 2 = 0.84, puts the picture's lower edge at field
    // level.
    avatar->localPosition = {0, 1.2f * kModelHeight / 2, 0};
    auto* actor = avatar->AddComponent<WarUnitMapActor>();
    actor->InitLeader(leader, side);
    (side == EBattleTeamType::Attacker ? attackerLeader : defenderLeader) = actor;
}

void WarClient::FixedUpdate() {
    if (!startFlag || !warManager) return;
    const Base::WarBattleInfoPtr battle = warManager->GetCurBattleInfo();
    // Phases used up, or a battle already decided while its last banner played: nothing to act.
    if (!battle || !battle->GetCurPhase() || battle->result != Base::EWarBattleResult::None || battle->IsBattleEnd()) {
        startFlag = false;
        return;
    }
    PerformCurAttackAction(battle);
}

// Plays one attack action as nested delays. Counted from the call: at 0.2 s the luck value is set
// and announced, at 1.2 s it is added, at 1.4 s it is applied and the models attack, at 2.4 s the
// phase is carried out, and at 3.4 s the next battle follows if this one is over.
void WarClient::PerformCurAttackAction(const Base::WarBattleInfoPtr& battle) {
    // Lowered before anything is scheduled; otherwise the next fixed step would start a second
    // action on top of this one.
    startFlag = false;
    const Base::WarTeamPtr actor = battle->CurActor();
    if (!actor) return;
    const EBattleTeamType side = actor == battle->attacker ? EBattleTeamType::Attacker : EBattleTeamType::Defender;
    auto& scheduler = Engine::Engine::Get().scheduler();
    // The callbacks carry their own battle and actor, so the action ends on the battle it began
    // with, whatever the manager's current battle is by then.
    scheduler.After(this, 0.2, [this, battle, actor, side] {
        battle->TrySetLuckyEnv();
        Base::Raise(EEvent::SetLuckyEnv, MsgParam::Of(1.0f));
        auto& s = Engine::Engine::Get().scheduler();
        s.After(this, 1.0, [this, battle, actor, side] {
            battle->AddLuckyEnv();
            Engine::Engine::Get().scheduler().After(this, 0.2, [this, battle, actor, side] {
                battle->ApplyLuckyEnv();
                // Fallen soldiers have left this list, so just the standing ones strike. The
                // leader needs a separate check of its health.
                for (WarUnitMapActor* soldier : Standing(side)) soldier->PerformAttack();
                WarUnitMapActor* leader = side == EBattleTeamType::Attacker ? attackerLeader : defenderLeader;
                if (leader && actor->warBattleData.leaderHp > 0) leader->PerformAttack();
                Engine::Engine::Get().scheduler().After(this, 1.0, [this, battle] {
                    bool newPhase = false;
                    const bool over = battle->DoPhase(newPhase);
                    if (over) {
                        Engine::Engine::Get().scheduler().After(this, 1.0, [this] {
                            if (warManager) warManager->NextBattle();
                        });
                    } else if (!newPhase) {
                        // Within the same phase the next fixed step goes straight on to the next
                        // action. When a new phase begins the flag stays down, and the battle
                        // waits until it is raised from outside this class.
                        startFlag = true;
                    }
                });
            });
        });
    });
}

// Fells randomly picked soldiers and stops early when nobody is left: a count of 5 with 3 standing
// fells 3.
void WarClient::UnitDown(EBattleTeamType side, int32_t count) {
    auto& standing = Standing(side);
    for (int32_t i = 0; i < count && !standing.empty(); ++i) {
        // The pick is used directly as an index, so this relies on the upper bound being excluded.
        const int32_t pick = Base::Utils::RandomTool::GetRandom(0, static_cast<int32_t>(standing.size()));
        WarUnitMapActor* fallen = standing[static_cast<std::size_t>(pick)];
        fallen->PerformDown();
        // Taken out of the standing list so that it can neither attack nor fall again, and kept in
        // the fallen list so that ClearModels still finds it.
        standing.erase(standing.begin() + pick);
        Fallen(side).push_back(fallen);
    }
}

void WarClient::OnSingleBattleDone() {
    startFlag = false;
    if (!warManager) return;
    // NextRound is called just when the round is over. If it returns true, the models and the
    // screen are left as they are.
    if (warManager->IsRoundOver() && warManager->NextRound()) return;
    ClearModels();
    Base::Raise(EEvent::UI_WarPanel_ChangeToPreBattle);
}

// For soldiers the parent is destroyed, which is the outer object made by AddUnit. For leaders it
// is the object itself, since its parent is the side's root and must survive for the next battle.
// Lists and leader pointers are emptied too, so that no pointer to a destroyed actor remains.
void WarClient::ClearModels() {
    auto& engine = Engine::Engine::Get();
    for (auto* list : {&attackerActorLst, &defenderActorLst, &attackerDownLst, &defenderDownLst}) {
        for (WarUnitMapActor* actor : *list)
            if (auto* parent = actor->gameObject()->parent()) engine.Destroy(parent);
        list->clear();
    }
    for (WarUnitMapActor** leader : {&attackerLeader, &defenderLeader}) {
        if (*leader) engine.Destroy((*leader)->gameObject());
        *leader = nullptr;
    }
}

// Registers a builder for the scene, which creates the camera, the two side roots and the client's
// holder object.
void WarClient::RegisterScene(Engine::SceneManager& scenes) {
    scenes.Register(kSceneName, [](Engine::Scene& scene) {
        auto& engine = Engine::Engine::Get();
        Engine::GameObject* camera = engine.CreateRoot(scene, "Main Camera");
        camera->tag = "MainCamera";
        camera->localPosition = {0, 4, -16};
        camera->AddComponent<Engine::Camera>();
        // Looking over the ranks at the leaders behind them, the attackers on the left; aimed
        // above the field, so that it fills the lower part of the screen, under the war screen's
        // bars.
        Engine::LookAt(*camera, {0, 4.8f, 0});
        Engine::GameObject* battle = engine.CreateRoot(scene, "BattleRoot");
        Engine::GameObject* attacker = engine.CreateObject("AttackerRoot", battle);
        attacker->localPosition = {-4, 0, 0};
        Engine::GameObject* defender = engine.CreateObject("DefenderRoot", battle);
        defender->localPosition = {4, 0, 0};
        Engine::GameObject* holder = engine.CreateRoot(scene, "WarClient");
        holder->AddComponent<TweenUpdater>();
        auto* client = holder->AddComponent<WarClient>();
        // These references are filled in after the component is added; Init itself reads none of
        // them.
        client->battleCamera = camera;
        client->battleRoot = battle;
        client->attackerRoot = attacker;
        client->defenderRoot = defender;
    });
}

}  // namespace Varnok::Client

namespace Varnok::Client {

void ClientCore::StartWarzoneBattle(int32_t warzoneId) {
    // Each warzone battle starts with a fresh manager, put in place before the scene change
    // because WarClient::Init takes its address.
    Base::WarManager::SetInstance(std::make_unique<Base::WarManager>());
    auto& war = Base::WarManager::Instance();
    war.Setup(warzoneId);
    // One of the player's teams takes each battle of the round; leaders beyond that wait as the
    // allies the war screen's button calls in.
    const std::size_t battles = std::max<std::size_t>(1, war.battleInfoLst.size());
    if (war.attackerTeam.size() > battles) {
        // The surplus is copied out before the resize drops it. With 2 battles and 5 teams, the
        // first 2 stay and the other 3 go to the selection list.
        war.selectTeamLst.assign(war.attackerTeam.begin() + static_cast<std::ptrdiff_t>(battles), war.attackerTeam.end());
        war.attackerTeam.resize(battles);
    }
    ChangeSceneAsync(WarClient::kSceneName);
}

}  // namespace Varnok::Client
