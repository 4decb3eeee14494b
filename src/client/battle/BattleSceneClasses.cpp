/*
 * Makes the battle scene's components known to the registry by class name, and the members a
 * template may fill in by field name. The strings are the link between the data and the C++
 * members, so a member can be renamed freely here while its string has to stay as the templates
 * write it. Two model classes bind methods instead of fields, because animation clips reach them
 * by name. The scene itself is registered as a function that builds its root and layout, and that
 * layout relies on the classes having been registered before it is instantiated.
 */
#include "client/battle/BattleSceneClasses.h"

#include "client/ClientCore.h"
#include "client/battle/AnimatorObject.h"
#include "client/battle/BattleFieldScenarioManager.h"
#include "client/battle/BattleSelection.h"
#include "client/battle/CellBattleFieldClient.h"
#include "client/battle/CellMapActor.h"
#include "platform/engine/CameraRig.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Scene3D.h"

namespace Varnok::Client {

void RegisterBattleSceneClasses() {
    using Engine::Registry;
    Registry::Register<CellBattleFieldClient>("CellBattleFieldClient")
        .Field("unitRoot", &CellBattleFieldClient::unitRoot)
        .Field("posRoot", &CellBattleFieldClient::posRoot)
        .Field("curActorFlag", &CellBattleFieldClient::curActorFlag)
        .Field("ScenarioManager", &CellBattleFieldClient::ScenarioManager)
        .Field("battleCamera", &CellBattleFieldClient::battleCamera)
        .Field("godSpriteRenderer", &CellBattleFieldClient::godSpriteRenderer);
    // The target group, the cached flags and the back pointer to the client are left out: they
    // belong to the running battle, and the client hands itself over through Init.
    Registry::Register<BattleFieldScenarioManager>("BattleFieldScenarioManager")
        .Field("targetSelectedFlagPrefab", &BattleFieldScenarioManager::targetSelectedFlagPrefab)
        .Field("cmRoot", &BattleFieldScenarioManager::cmRoot);
    // Speeds come from the effect's template, with 1 as the member default. Start, target and hit
    // callback differ for each shot and are passed to Init.
    Registry::Register<Projectile>("Projectile")
        .Field("horizontalSpeed", &Projectile::horizontalSpeed)
        .Field("verticalSpeed", &Projectile::verticalSpeed);
    Registry::Register<CellMapActor>("CellMapActor");
    Registry::Register<FaceCameraSpriteModel>("FaceCameraSpriteModel")
        .Field("hudRoot", &FaceCameraSpriteModel::hudRoot)
        .Field("cameraForwardFactor", &FaceCameraSpriteModel::cameraForwardFactor);
    Registry::Register<AutoDestroy>("AutoDestroy").Field("destroyTime", &AutoDestroy::destroyTime);
    // The second string names the base class, as with ActorSelect below, which derives from
    // UISelect in C++.
    Registry::Register<AutoDestroyEffect>("AutoDestroyEffect", "AutoDestroy");
    Registry::Register<RoleBattleFieldShadow>("RoleBattleFieldShadow");
    Registry::Register<CityRole>("CityRole").Field("spRender", &CityRole::spRender);
    Registry::Register<UISkeletonRoot>("UISkeletonRoot").Field("root", &UISkeletonRoot::root);
    Registry::Register<FlyEffect>("FlyEffect").Field("duration", &FlyEffect::duration).Field("effectForward", &FlyEffect::effectForward);
    Registry::Register<CellMapAvator>("CellMapAvator");
    Registry::Register<RotateUIWithCamera>("RotateUIWithCamera").Field("image", &RotateUIWithCamera::image);
    // The model's clips call these by name.
    Registry::Register<AnimatorObject>("AnimatorObject")
        .Bind("Hit", &AnimatorObject::Hit)
        .Bind("Shoot", &AnimatorObject::Shoot)
        .Bind("FootL", &AnimatorObject::FootL)
        .Bind("FootR", &AnimatorObject::FootR);
    Registry::Register<AnimationReceiver>("AnimationReceiver")
        .Bind("AttackAnimationDone", &AnimationReceiver::AttackAnimationDone)
        .Bind("DeathAnimationDone", &AnimationReceiver::DeathAnimationDone);
    // A template that sets none of these keeps the image paths given as defaults in the class.
    Registry::Register<CursorManager>("CursorManager")
        .Field("battleSelectValid", &CursorManager::battleSelectValid)
        .Field("battleSelectInvalid", &CursorManager::battleSelectInvalid)
        .Field("battleMoveValid", &CursorManager::battleMoveValid)
        .Field("battleMoveInvalid", &CursorManager::battleMoveInvalid);
    Registry::Register<ActorSelect>("ActorSelect", "UISelect");
    Registry::Register<PlayableDirectorController>("PlayableDirectorController");
}

void RegisterBattleScene(Engine::SceneManager& scenes) {
    // The lambda captures nothing and looks the engine up when it runs, so it holds no state from
    // registration time.
    scenes.Register(ClientCore::kBattleScene, [](Engine::Scene& scene) {
        Engine::Engine& engine = Engine::Engine::Get();
        Engine::GameObject* root = engine.CreateRoot(scene, "BattleScene");
        // Instantiated under the root just created in this scene, so the layout belongs to the
        // scene being built.
        engine.Instantiate("Prefab/Scene/BattleScene", root);
    });
}

}  // namespace Varnok::Client
