/*
 * Tells the engine which component classes layout templates may name and which scenes can be
 * loaded. Each registration chain pairs strings with a C++ class, its fields and its handlers;
 * helpers group the chains by area, and RegisterClientClasses runs them once. RegisterClientScenes
 * stores a builder under a scene name, and the builder adds its components by type when that scene
 * loads. Control starts in the boot scene, whose starting component wakes the client core, and the
 * core then asks for the StartUp scene by name.
 */
#include "client/ClientClasses.h"

#include "client/ATween.h"
#include "client/ClientCore.h"
#include "client/Popups.h"
#include "client/Resources.h"
#include "client/SceneInitiators.h"
#include "client/StandIns.h"
#include "client/battle/BattleSceneClasses.h"
#include "client/screens/older/WorldScene.h"
#include "client/war/WarClient.h"
#include "client/NetClient.h"
#include "client/ScreenRegistry.h"
#include "client/UIList.h"
#include "client/UIManager.h"
#include "client/Widgets.h"
#include "client/screens/devtools/DevScene.h"
#include "platform/engine/Registry.h"

namespace Varnok::Client {
namespace {

using Engine::Registry;

// Starts the client core, which loads "StartUp".
class GameBoot : public Engine::Component {
public:
    // The returned reference is not needed: reaching for the instance is what brings the core up,
    // and its Awake goes on to the next scene.
    void Start() override { ClientCore::Instance(); }
};

// The strings are what a layout refers to, while the member pointers are checked by the compiler.
// Renaming a C++ member and keeping its string leaves layouts working; changing a string breaks
// the layouts that use it, and the compiler reports nothing.
void RegisterFramework() {
    Registry::Register<ObjectRefers>("ObjectRefers").Field("RefNames", &ObjectRefers::RefNames).Field("ValueObjects", &ObjectRefers::ValueObjects);
    // The second argument names the parent class. A parent stands above the classes that name it
    // in these lists, so a new derived class belongs below its parent.
    Registry::Register<GameObjectRefs>("GameObjectRefs", "ObjectRefers");
    Registry::Register<ImageRefs>("ImageRefs", "ObjectRefers");
    Registry::Register<TextRefs>("TextRefs", "ObjectRefers");
    Registry::Register<BaseUIItem>("BaseUIItem");
    Registry::Register<UIPanel>("UIPanel", "BaseUIItem")
        .Field("bgmName", &UIPanel::bgmName)
        .Bind("ClosePanel", &UIPanel::ClosePanel)
        .Bind("ClosePanelWithCheck", &UIPanel::ClosePanelWithCheck)
        .Bind("CleanPanel", &UIPanel::CleanPanel);
    Registry::Register<SubPanel>("SubPanel", "BaseUIItem").Field("rootPanel", &SubPanel::rootPanel);
    Registry::Register<UIPanelItem>("UIPanelItem");
    Registry::Register<UIProcess>("UIProcess")
        .Field("curText", &UIProcess::curText)
        .Field("curBar", &UIProcess::curBar)
        .Field("onlyCurValue", &UIProcess::onlyCurValue);
    Registry::Register<UIAnimationReceiver>("UIAnimationReceiver")
        .Field("AnimationDoneEvent", &UIAnimationReceiver::AnimationDoneEvent)
        .Bind("UIAnimationDone", &UIAnimationReceiver::UIAnimationDone);
    // What a screen that is not built yet shows (it is no UIPanelType of its own).
    Registry::Register<StandInPanel>("StandInPanel", "UIPanel")
        .Field("title", &StandInPanel::title)
        .Field("note", &StandInPanel::note)
        .Bind("ClickClose", &StandInPanel::ClickClose);
    Registry::Register<UIListRoot>("UIListRoot").Field("root", &UIListRoot::root).Field("itemTemplate", &UIListRoot::itemTemplate);
    // Scene builders add this component by type, without its name; the entry lets a template carry
    // it as well.
    Registry::Register<TweenUpdater>("TweenUpdater");
}

void RegisterCore() {
    Registry::Register<ClientCore>("ClientCore");
    // Two names differ from the methods behind them. "StartRider" reaches ClickStartRider, which
    // calls StartRider(false) and goes on with existing data; "StartNewRider" reaches
    // ClickNewRider, which calls StartRider(true) and resets it. StartEndless is bound directly,
    // so its bool has to come from the caller.
    Registry::Register<ClientInitiator>("ClientInitiator")
        .Bind("StartRider", &ClientInitiator::ClickStartRider)
        .Bind("StartNewRider", &ClientInitiator::ClickNewRider)
        .Bind("StartGame", &ClientInitiator::StartGame)
        .Bind("StartEndless", &ClientInitiator::StartEndless)
        .Bind("GameOpening", &ClientInitiator::GameOpening)
        .Bind("MapEdit", &ClientInitiator::MapEdit)
        .Bind("MissionEdit", &ClientInitiator::MissionEdit);
    Registry::Register<SceneBehaviour>("SceneBehaviour");
    Registry::Register<AudioManager>("AudioManager");
}

// Names such as ClickClose, ClickConfirm and content recur because each chain belongs to a single
// class.
void RegisterPopups() {
    Registry::Register<UIHint>("UIHint")
        .Field("showText", &UIHint::showText).Required()
        .Field("group", &UIHint::group).Required()
        .Bind("MoveDone", &UIHint::MoveDone);
    Registry::Register<UIMessageBox>("UIMessageBox")
        .Field("content", &UIMessageBox::content).Required()
        .Bind("ClickClose", &UIMessageBox::ClickClose)
        .Bind("ClickReport", &UIMessageBox::ClickReport);
    // ClickConfirm and ClickConfirm2 are separate handlers. Exchanging their two strings would
    // swap what the buttons do, and everything would still compile.
    Registry::Register<UIConfirmMessageBox>("UIConfirmMessageBox")
        .Field("content", &UIConfirmMessageBox::content).Required()
        .Field("confirm1Text", &UIConfirmMessageBox::confirm1Text).Required()
        .Field("confirm2Text", &UIConfirmMessageBox::confirm2Text).Required()
        .Field("extraBtnRoot", &UIConfirmMessageBox::extraBtnRoot).Required()
        .Bind("ClickConfirm", &UIConfirmMessageBox::ClickConfirm)
        .Bind("ClickConfirm2", &UIConfirmMessageBox::ClickConfirm2)
        .Bind("ClickCancel", &UIConfirmMessageBox::ClickCancel);
    Registry::Register<InputBox>("InputBox")
        .Field("titleText", &InputBox::titleText).Required()
        .Field("inputField", &InputBox::inputField).Required()
        .Bind("ClickConfirm", &InputBox::ClickConfirm)
        .Bind("ClickCancel", &InputBox::ClickCancel);
    Registry::Register<TooltipController>("TooltipController")
        .Field("TooltipPanel", &TooltipController::TooltipPanel).Required()
        .Field("TooltipText", &TooltipController::TooltipText).Required()
        .Field("PaddingFromMouse", &TooltipController::PaddingFromMouse);
    Registry::Register<TooltipElement>("TooltipElement").Field("TooltipText", &TooltipElement::TooltipText);
    Registry::Register<StatusOverlay>("StatusOverlay").Field("statusText", &StatusOverlay::statusText).Required();
    Registry::Register<NetStatus>("NetStatus", "StatusOverlay")
        .Field("contentText", &NetStatus::contentText)
        .Field("btnRoot", &NetStatus::btnRoot)
        .Bind("OnClickClose", &NetStatus::OnClickClose)
        .Bind("OnClickResend", &NetStatus::OnClickResend);
}

void RegisterWidgets() {
    Registry::Register<UISelect>("UISelect").Field("isMulti", &UISelect::isMulti);
    Registry::Register<UITabRoot>("UITabRoot");
    Registry::Register<ColorGroup>("ColorGroup").Bind("Test", &ColorGroup::Test);
    Registry::Register<SelectChangableType>("SelectChangableType")
        .Field("left", &SelectChangableType::left)
        .Field("right", &SelectChangableType::right)
        .Field("contentTxt", &SelectChangableType::contentTxt);
    Registry::Register<UICloseMask>("UICloseMask").Field("mask", &UICloseMask::mask).Bind("HiddenSelf", &UICloseMask::HiddenSelf);
    Registry::Register<ClickHelper>("ClickHelper").Field("passClick", &ClickHelper::passClick);
    Registry::Register<UIRandomMove>("UIRandomMove");
    Registry::Register<DragOutScrollViewItem>("DragOutScrollViewItem")
        .Field("dragOutId", &DragOutScrollViewItem::dragOutId)
        .Field("draggable", &DragOutScrollViewItem::draggable);
    Registry::Register<ContentImmediate>("ContentImmediate");
    Registry::Register<DialogFrame>("DialogFrame").Bind("CloseDialog", &DialogFrame::CloseDialog);
}

void RegisterInitiators() {
    Registry::Register<RiderSceneInitiator>("RiderSceneInitiator");
    Registry::Register<MainGameInitiator>("MainGameInitiator");
    Registry::Register<EndlessSceneInitiator>("EndlessSceneInitiator");
    Registry::Register<EditorInitiator>("EditorInitiator");
    Registry::Register<MapEditorInitiator>("MapEditorInitiator");
    Registry::Register<OpeningInitiator>("OpeningInitiator").Bind("LoadNextScene", &OpeningInitiator::LoadNextScene);
    Registry::Register<SceneInitiator>("SceneInitiator");
    Registry::Register<MissionEditorScene>("MissionEditorScene", "SceneInitiator");
    Registry::Register<SignalHelper>("SignalHelper")
        .Bind("ChangeScene", &SignalHelper::ChangeScene)
        .Bind("LoadBattleScene", &SignalHelper::LoadBattleScene);
    Registry::Register<TimeScaleController>("TimeScaleController").Field("ScaleSpeed", &TimeScaleController::ScaleSpeed);
    Registry::Register<WorldBuildingObject>("WorldBuildingObject")
        .Field("HandObj", &WorldBuildingObject::HandObj)
        .Field("boxCollider", &WorldBuildingObject::boxCollider)
        .Field("isBasePlace", &WorldBuildingObject::isBasePlace);
    RegisterCutSceneClips();
}

// RegisterClientScenes adds both classes by type. GameBoot sits in the unnamed namespace, so no
// other source file can register it.
void RegisterStandIns() {
    Registry::Register<StartUpSceneInitiator>("StartUpSceneInitiator");
    Registry::Register<GameBoot>("GameBoot");
}

// A scene of one object carrying its starting component and the tween driver.
template <class Starter>
Engine::SceneManager::Builder SceneWith(const std::string& objectName) {
    // objectName is captured by value because the builder is stored and runs at load time, when
    // the string passed to SceneWith is already gone.
    return [objectName](Engine::Scene& scene) {
        Engine::Engine& engine = Engine::Engine::Get();
        Engine::GameObject* root = engine.CreateRoot(scene, objectName);
        root->AddComponent<Starter>();
        root->AddComponent<TweenUpdater>();
    };
}

}  // namespace

void RegisterClientClasses() {
    static bool done = false;
    if (done) return;
    // Set before the work starts, so a call made from inside one of the lists returns at once
    // instead of registering everything again.
    done = true;
    // The groups run from the base outwards: the engine's classes, then the framework with
    // BaseUIItem and UIPanel, and the single screens last. A shared parent is therefore registered
    // ahead of the groups that build on it.
    Registry::RegisterEngineClasses();
    RegisterFramework();
    RegisterCore();
    RegisterPopups();
    RegisterWidgets();
    RegisterStandIns();
    RegisterInitiators();
    RegisterBattleSceneClasses();
    // The screens of client/screens, each described beside its class.
    RegisterScreenClasses();
}

// A scene has to be registered here before it is asked for: ClientCore checks IsRegistered and
// refuses an unknown name with an error line, leaving the current scene in place.
void RegisterClientScenes(Engine::SceneManager& scenes) {
    scenes.Register(kBootScene, SceneWith<GameBoot>("GameBoot"));
    // The two roots have different lifetimes. ClientInitiator marks its own object
    // DontDestroyOnLoad and outlives the scene, while the "StartUpScene" object goes with it, so
    // scene-bound components belong on the second.
    scenes.Register(ClientCore::kStartUpScene, [](Engine::Scene& scene) {
        Engine::Engine& engine = Engine::Engine::Get();
        engine.CreateRoot(scene, "ClientInitiator")->AddComponent<ClientInitiator>();
        Engine::GameObject* root = engine.CreateRoot(scene, "StartUpScene");
        root->AddComponent<StartUpSceneInitiator>();
        root->AddComponent<TweenUpdater>();
    });
    // ClientCore starts battles through the name kBattleScene, so the battle scene has to be
    // registered under that same string.
    RegisterBattleScene(scenes);
    // The world-scene mode's grid of the stage run.
    RegisterWorldScene(scenes);
    WarClient::RegisterScene(scenes);
    // The home base, the older city scene, the endless scene, the editors and the opening.
    RegisterInitiatorScenes(scenes);
    // The developer's test scenes (empty in a player's game).
    RegisterDevToolScenes(scenes);
}

}  // namespace Varnok::Client
