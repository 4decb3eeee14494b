// The developer's test scenes: the cut-scene test screen and its time machine, the part chooser and
// the model assembler, and the battle inspectors over a running battle; none of it acts in a
// player's game.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/BaseBuff.h"
#include "battlescene/BattleSceneFixture.h"
#include "client/screens/devtools/BattleDebugViews.h"
#include "client/screens/devtools/DevScene.h"
#include "client/screens/devtools/ModelTestScene.h"
#include "client/screens/devtools/TimelineTestScenePanel.h"
#include "config/ItemConfig.h"
#include "core/TweenManager.h"
#include "devtools/TestScenes.h"
#include "platform/base/Settings.h"
#include "platform/engine/CameraRig.h"
#include "platform/engine/Model.h"
#include "support/ClientFixture.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

// A free function, because the two fixtures below have different bases and both need it. An empty
// settings object is a player's game: without the key the developer's controls are off. The reload
// is needed for the written file to count.
void DeveloperSettings(const TempDataDir& data, bool developer) {
    data.Write("settings.json", developer ? R"({"dev.testControls": "1"})" : "{}");
    Common::Settings::Reload();
}

// Boots a developer's game and empties the canvas, after which each test loads the scene it needs
// or builds its own objects. The play-end flag and the settings are shared beyond a single object,
// so a test that changes them has to keep the next one in mind.
class DevScenes : public ClientTest {
protected:
    void SetUp() override {
        DeveloperSettings(data, true);
        Boot();
        ui().ClearCanvas();
    }
    // The load is asynchronous; six frames are given for it to finish and for the scene's objects
    // to be built.
    void Load(const std::string& scene) {
        driver.engine().scenes().LoadSceneAsync(scene, Engine::LoadMode::Single);
        driver.Frames(6);
    }
    // Null when nothing of that type is there, which the test of a player's game relies on.
    template <class T>
    T* Find() { return driver.engine().FindObjectOfType<T>(true); }
};

// Goes from the slot to the model standing in it. If the slot is empty or its root carries no
// model, the name is empty and the membership check fails, where a direct access would crash.
std::string ModelOf(Engine::GameObject* slot) {
    Engine::GameObject* root = TimelineTestScenePanel::GetRoot(slot);
    auto* model = root ? root->GetComponent<Engine::SkeletonModel>() : nullptr;
    return model ? model->modelName : std::string();
}

bool In(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST_F(DevScenes, TheSecondSlotAlwaysGetsASwordTheOthersSpearsAndTheButtonReplacesAllThree) {
    Load(kTimelineTestScene);
    auto* panel = Find<TimelineTestScenePanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->heroList.size(), 3u);
    ASSERT_NE(panel->_directorController, nullptr);
    // Repeated because a single draw could fit the rule by chance. Each round checks the present
    // three and then replaces them.
    for (int round = 0; round < 12; ++round) {
        std::vector<Engine::GameObject*> before;
        // These pointers serve only to compare addresses. After the click the old models may be
        // gone, so they must not be followed.
        for (auto* slot : panel->heroList) before.push_back(TimelineTestScenePanel::GetRoot(slot));
        EXPECT_TRUE(In(panel->lancerProfessions, ModelOf(panel->heroList[0])));
        EXPECT_TRUE(In(panel->swordProfessions, ModelOf(panel->heroList[1])));
        EXPECT_TRUE(In(panel->lancerProfessions, ModelOf(panel->heroList[2])));
        ASSERT_TRUE(driver.Click("ChangeHeroBtn"));
        driver.Frames(1);
        for (std::size_t i = 0; i < 3; ++i) {
            Engine::GameObject* now = TimelineTestScenePanel::GetRoot(panel->heroList[i]);
            ASSERT_NE(now, nullptr);
            EXPECT_NE(now, before[i]) << "slot " << i;
            // One child means that the old model was taken out, not merely covered by the new one.
            EXPECT_EQ(panel->heroList[i]->ChildCount(), 1u);
            EXPECT_EQ(now->localPosition.x, 0);
        }
    }
}

TEST_F(DevScenes, TheLoopSendsThePlayHeadBackToItsMarkerUntilTheTesterEndsIt) {
    Load(kTimelineTestScene);
    auto* panel = Find<TimelineTestScenePanel>();
    ASSERT_NE(panel, nullptr);
    Engine::PlayableDirector* director = panel->director;
    ASSERT_TRUE(driver.Click("StartBtn"));
    // The tracks and the cameras hold the models, not the slots.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(director->GetBinding("Hero" + std::to_string(i + 1)), TimelineTestScenePanel::GetRoot(panel->heroList[i]));
    Engine::GameObject* third = TimelineTestScenePanel::GetRoot(panel->heroList[2]);
    // The third hero is bound twice, once to his own track and once to the track that switches him
    // on and off. Both must be given the new model, or the wrong object would appear and vanish.
    EXPECT_EQ(director->GetBinding("Hero3_Activation"), third);
    for (const auto& cam : panel->virtualCameraRoot->children()) {
        auto* vc = cam->GetComponent<Engine::VirtualCamera>();
        EXPECT_EQ(vc->follow->name(), "Root");
        EXPECT_EQ(vc->lookAt->name(), "Root");
    }
    double latest = 0;
    int jumps = 0;
    double previous = 0;
    // 900 frames, 15 seconds of play at 60 frames a second.
    for (int i = 0; i < 60 * 15; ++i) {
        driver.Frames(1);
        latest = std::max(latest, director->time());
        // Only a fall of more than a second counts as a jump. Going from just under 6 back to 2
        // does, since 2 + 1 is still less than the time before.
        if (director->time() + 1 < previous) {
            ++jumps;
            // Back at the marker clip's start, where the third hero is not shown yet.
            EXPECT_NEAR(director->time(), 2.0, 1e-6);
            EXPECT_FALSE(third->activeSelf());
        }
        previous = director->time();
    }
    // The play head never gets to 6 and returns to 2, so a round lasts less than 4 seconds. The
    // first jump comes within 6 seconds, the second within 10 and the third within 14, inside the
    // 15 played.
    EXPECT_GE(jumps, 3);
    EXPECT_LT(latest, 6.0);
    EXPECT_EQ(director->state(), Engine::PlayableDirector::State::Playing);
    ASSERT_TRUE(driver.Click("EndLoopBtn"));
    EXPECT_TRUE(TimelineTestScenePanel::timelineEndFlag);
    TimeMachineBehaviour b;
    b.condition = TimeMachineBehaviour::Condition::PlayerClickEnd;
    // The condition says whether to keep jumping, not whether to stop. Once the tester has ended
    // the loop, PlayerClickEnd no longer holds and the play head runs through the clip.
    EXPECT_FALSE(b.ConditionMet());
    b.condition = TimeMachineBehaviour::Condition::Always;
    EXPECT_TRUE(b.ConditionMet());
    b.condition = TimeMachineBehaviour::Condition::Never;
    EXPECT_FALSE(b.ConditionMet());
    // Up to 8 seconds for the rest of the cut-scene, left early when the director stops.
    for (int i = 0; i < 60 * 8 && director->state() == Engine::PlayableDirector::State::Playing; ++i) driver.Frames(1);
    EXPECT_EQ(director->state(), Engine::PlayableDirector::State::Stopped);
    EXPECT_NE(panel->statusText->text().find("已结束"), std::string::npos);
    // Shown again: the loop is on again.
    panel->gameObject()->SetActive(false);
    // The flag is static and would outlast the panel's closing; showing the panel clears it, or
    // the next loop would never turn back.
    panel->gameObject()->SetActive(true);
    EXPECT_FALSE(TimelineTestScenePanel::timelineEndFlag);
}

// A cut-scene of the test's own with a time-machine track, played on a bare object.
struct TimeMachineRun {
    // Neither pointer owns anything: the director is a component of an object made in the engine,
    // so a run is of use only while that object lives.
    Engine::PlayableDirector* director;
    TimeMachineMixerBehaviour* mixer;
};

// The clips are pasted into the track's JSON array as they are, so several must be parted by
// commas. The timeline lasts 10 seconds and has this one track, which is why the mixer is taken
// for tracks.front().
TimeMachineRun PlayTrack(ScreenDriver& driver, const std::string& clips) {
    auto asset = Engine::TimelineAsset::Parse("Test", R"({"duration": 10, "tracks": [{"name": "TM", "type": "TimeMachine", "clips": [)" +
                                                          clips + "]}]}");
    Engine::GameObject* obj = driver.engine().CreateObject("Director");
    auto* director = obj->AddComponent<Engine::PlayableDirector>();
    director->SetAsset(asset);
    director->Play();
    return {director, &TimeMachineTrack::MixerFor(*director, director->asset()->tracks.front())};
}

// Returns the greatest time seen, not the last, because a jump or the end of play may have moved
// the play head back by then. It plays 60 frames for each second asked: 12 seconds are 720 frames.
double Furthest(ScreenDriver& driver, Engine::PlayableDirector& director, double seconds) {
    double furthest = 0;
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
        driver.Frames(1);
        furthest = std::max(furthest, director.time());
    }
    return furthest;
}

TEST_F(DevScenes, MarkersCountByTheirFirstClipAndAJumpToAnUnknownMarkerDoesNothing) {
    // In these clips action 0 sets a marker, 1 jumps to a time and 2 jumps to a marker; condition
    // 0 always holds and 1 never does. The clip at 6 seconds lies behind the jump at 5 and is not
    // reached, so only its display name is tested.
    auto run = PlayTrack(driver, R"(
        {"start": 1, "duration": 0.5, "action": 0, "markerLabel": "A"},
        {"start": 3, "duration": 0.5, "action": 0, "markerLabel": "A"},
        {"start": 2, "duration": 0.5, "action": 2, "condition": 0, "markerToJumpTo": "Nowhere"},
        {"start": 5, "duration": 0.5, "action": 2, "condition": 0, "markerToJumpTo": "A"},
        {"start": 0, "duration": 0.5, "action": 1, "condition": 1, "timeToJumpTo": 9},
        {"start": 6, "duration": 1, "action": 3})");
    // Both markers are called A, but the map holds one entry, with the start of the clip at 1
    // second; the one at 3 does not overwrite it.
    ASSERT_EQ(run.mixer->markerClips.size(), 1u);
    EXPECT_DOUBLE_EQ(run.mixer->markerClips.at("A"), 1.0);
    // The names follow the order in which the clips are written, not their start times: the jump
    // that starts at 0 seconds is fifth.
    const std::vector<std::string> names{"● A", "● A", "\u21A9\uFE0E  Nowhere", "\u21A9\uFE0E  A", "↩ 9", "||"};
    EXPECT_EQ(run.mixer->clipNames, names);
    // Through the unknown marker's clip at 2 s (and past the jump that never holds at 0 s) to the
    // jump at 5 s, which keeps sending the play head back to the first "A".
    const double furthest = Furthest(driver, *run.director, 12);
    EXPECT_GT(furthest, 4.9);
    EXPECT_LT(furthest, 5.1);
    // 12 seconds is more than the timeline's 10, so still playing means that the loop held it.
    EXPECT_EQ(run.director->state(), Engine::PlayableDirector::State::Playing);
}

TEST_F(DevScenes, AJumpToATimeRepeatsAndAPlayerEndedLoopRunsOn) {
    // The flag is static, so it is set here instead of relying on what an earlier test left.
    TimelineTestScenePanel::timelineEndFlag = false;
    auto run = PlayTrack(driver, R"({"start": 4, "duration": 0.5, "action": 1, "condition": 2, "timeToJumpTo": 1.5})");
    // From 4 the play head falls back to 1.5, then repeats every 2.5 seconds; in 10 seconds it
    // never gets noticeably past 4.
    EXPECT_LT(Furthest(driver, *run.director, 10), 4.1);
    TimelineTestScenePanel::timelineEndFlag = true;
    // The same director plays on from somewhere between 1.5 and 4. At most 8.5 seconds are left to
    // the end, so 10 more are enough to stop it.
    EXPECT_GT(Furthest(driver, *run.director, 10), 9.0);
    EXPECT_EQ(run.director->state(), Engine::PlayableDirector::State::Stopped);
    // Put back, or a loop in a later test would take itself for ended.
    TimelineTestScenePanel::timelineEndFlag = false;
}

TEST_F(DevScenes, ThePartChooserHasARowPerPartAndStepsEachWithinItsVariants) {
    Load(kModelTestScene);
    auto* chooser = Find<ActorSelectRoot>();
    ASSERT_NE(chooser, nullptr);
    driver.Frames(1);
    // Changing the model rebuilds the rows, and a destroyed row may still hang under the root for
    // a while, so those are passed over.
    auto rows = [&] {
        std::vector<std::string> names;
        for (const auto& row : chooser->contentRoot->children())
            if (!row->IsDestroyed()) names.push_back(row->GetComponent<ActorSelectProxy>()->textName->text());
        return names;
    };
    EXPECT_EQ(chooser->rootName->text(), "Knight");
    EXPECT_EQ(rows(), (std::vector<std::string>{"Body", "Weapon"}));
    // A path without an index finds the first row, which is Body.
    const std::string row = "PartPanel/Rows/Row";
    EXPECT_EQ(driver.TextOf(row + "/Value"), "0");
    // Body has three variants: up to 3 (none shown) and down to -1 (none shown), no further.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(driver.Click(row + "/NextBtn"));
    EXPECT_EQ(driver.TextOf(row + "/Value"), "3");
    Engine::GameObject* body = chooser->roots[0]->Find("Body");
    for (const auto& variant : body->children()) EXPECT_FALSE(variant->activeSelf());
    // From 3 to -1 takes four steps; the other two presses must change nothing. The two presses
    // forward after that go from -1 over 0 to 1, the variant checked below.
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(driver.Click(row + "/PrevBtn"));
    EXPECT_EQ(driver.TextOf(row + "/Value"), "-1");
    ASSERT_TRUE(driver.Click(row + "/NextBtn"));
    ASSERT_TRUE(driver.Click(row + "/NextBtn"));
    EXPECT_TRUE(body->Find("Chr_Body_1")->activeSelf());
    EXPECT_FALSE(body->Find("Chr_Body_0")->activeSelf());
    // The next model's parts sit one level deeper; after the last model the first comes back.
    ASSERT_TRUE(driver.Click("NextModelBtn"));
    driver.Frames(1);
    EXPECT_EQ(chooser->rootName->text(), "Archer");
    EXPECT_EQ(rows(), (std::vector<std::string>{"Bow", "Cloak"}));
    ASSERT_TRUE(driver.Click("NextModelBtn"));
    driver.Frames(1);
    EXPECT_EQ(chooser->rootName->text(), "Knight");
}

TEST_F(DevScenes, TheAssemblerPutsEachWeaponOnItsBoneSkipsAMissingBoneAndReplacesTheLastModel) {
    Load(kModelTestScene);
    auto* gen = Find<SimpleActorGenerate>();
    ASSERT_NE(gen, nullptr);
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(driver.Click("NextTypeBtn"));
    EXPECT_EQ(gen->selectConfig.ActorType, EGenerateActorType::SworldShield);
    ASSERT_TRUE(driver.Click("GenerateBtn"));
    Engine::GameObject* first = gen->newObj;
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(gen->handRootLst.size(), 2u);
    EXPECT_EQ(gen->handRootLst[0]->name(), "Sword");
    // Weapons and bones are paired by their place in the two lists: the first weapon goes to the
    // first bone, the second to the second.
    EXPECT_EQ(gen->handRootLst[0]->parent()->name(), "RightHand");
    EXPECT_EQ(gen->handRootLst[1]->name(), "Shield");
    EXPECT_EQ(gen->handRootLst[1]->parent()->name(), "LeftHand");
    EXPECT_EQ(gen->handRootLst[1]->localPosition.x, 0);
    EXPECT_NE(gen->infoText->text().find("Sword、Shield"), std::string::npos);
    // A bone the skeleton lacks is left out; the others still get theirs.
    gen->selectConfig.boneLst = {"RightHand", "Tail", "Back"};
    // Gives three weapons for the three bones: Sword to RightHand, Shield to Tail and Shield to
    // Back. With Tail missing two are left, and the second of them is on Back, so the skipped pair
    // does not shift the ones after it. The braces copy the old entries before the assignment, so
    // the list can be built from itself.
    gen->selectConfig.handRootLst = {gen->selectConfig.handRootLst[0], gen->selectConfig.handRootLst[1], gen->selectConfig.handRootLst[1]};
    gen->Generate();
    driver.Frames(1);
    // Destruction may be put off, so a first model that is merely detached is accepted as well.
    EXPECT_TRUE(first->IsDestroyed() || first->parent() == nullptr);
    ASSERT_EQ(gen->handRootLst.size(), 2u);
    EXPECT_EQ(gen->handRootLst[1]->parent()->name(), "Back");
    EXPECT_EQ(gen->modelRoot->ChildCount(), 1u);
    // Two entries of one kind: the first is kept and the second reported.
    auto* config = gen->configData;
    config->configLst.push_back({EGenerateActorType::Bow, {"Back"}, {}});
    // LeftHand comes from the entry already there; Back, from the one just added, would mean that
    // the later entry had won.
    EXPECT_EQ(config->GetDic().at(EGenerateActorType::Bow).boneLst, std::vector<std::string>{"LeftHand"});
    EXPECT_TRUE(log.Contains("a second entry for Bow"));
}

TEST_F(DevScenes, APlayersGameBuildsNoTestSceneAndItsInspectorsStayIdle) {
    // Switched off only after SetUp has booted a developer's game, so the setting must be read
    // when a scene is built, not just once at the start.
    DeveloperSettings(data, false);
    for (const char* scene : {kTimelineTestScene, kModelTestScene, kBattleInspectorsScene}) {
        Load(scene);
        // The scene itself still loads; what must be missing is the content built into it.
        EXPECT_TRUE(SceneLoaded(scene)) << scene;
        EXPECT_EQ(Find<TimelineTestScenePanel>(), nullptr) << scene;
        EXPECT_EQ(Find<ActorSelectRoot>(), nullptr) << scene;
        EXPECT_EQ(Find<DebugBattleClient>(), nullptr) << scene;
        EXPECT_EQ(Find<DebugGUI>(), nullptr) << scene;
    }
    // Placed by hand, the components do nothing.
    Engine::GameObject* obj = driver.engine().CreateObject("Inspectors");
    auto* tweens = obj->AddComponent<DebugTweenInfo>();
    // A mark to watch: a working component would rewrite this list on its next frame.
    tweens->actionGroupList = {"kept"};
    auto* gui = obj->AddComponent<DebugGUI>();
    driver.Frames(2);
    EXPECT_EQ(tweens->actionGroupList, std::vector<std::string>{"kept"});
    EXPECT_EQ(obj->Find("DebugGUICanvas"), nullptr);
    (void)gui;
}

TEST_F(DevScenes, TheDoorsToTheTestScenesOpenOnlyWhatTheyNameAndOnlyForADeveloper) {
    // A scene that is not one of the test scenes is refused, and the line below shows that no
    // change of scene was begun either.
    EXPECT_FALSE(Devtools::OpenTestScene("StartUp"));
    EXPECT_FALSE(core().IsChangingScene());
    // No battle runs: said so, nothing loaded.
    EXPECT_FALSE(Devtools::ShowBattleInspectors());
    EXPECT_EQ(LastHint(), "没有进行中的战斗");
    // As many frames as Load allows, so a scene loaded by mistake would have appeared by now.
    driver.Frames(6);
    EXPECT_FALSE(SceneLoaded(kBattleInspectorsScene));
    ASSERT_TRUE(Devtools::OpenTestScene(kModelTestScene));
    for (int i = 0; i < 120 && core().IsChangingScene(); ++i) driver.Frames(1);
    EXPECT_TRUE(SceneLoaded(kModelTestScene));
    EXPECT_NE(Find<SimpleActorGenerate>(), nullptr);
    DeveloperSettings(data, false);
    // The setting is read at each call, so a door that opened a moment ago is closed once the game
    // is a player's.
    EXPECT_FALSE(Devtools::OpenTestScene(kTimelineTestScene));
    EXPECT_FALSE(core().IsChangingScene());
    EXPECT_TRUE(log.Contains("for a developer's game only"));
}

// --- the inspectors over a running battle ---

class BattleInspectors : public BattleSceneTest {
protected:
    // The first battle of seed 3 with the inspectors loaded over it; the automatic player plays
    // the player's side when asked.
    void Start(bool autoPlayer) {
        // The inspectors are asked for twice on purpose. The second call has to succeed without
        // loading another set, as two would both write over the same battle; the count of one at
        // the end checks this.
        DeveloperSettings(data, true);
        Boot();
        LoadBattle(3, autoPlayer);
        ASSERT_TRUE(Devtools::ShowBattleInspectors());
        Run(1);
        ASSERT_TRUE(Devtools::ShowBattleInspectors());
        Run(2);
        ASSERT_EQ(driver.engine().FindObjectsOfType<DebugBattleClient>(true).size(), 1u);
    }
    template <class T>
    T* Find() { return driver.engine().FindObjectOfType<T>(true); }
};

TEST_F(BattleInspectors, EveryShownUnitHasItsFieldsReadEachFrame) {
    Start(false);
    auto* root = Find<BattleInspectorRoot>();
    ASSERT_NE(root, nullptr);
    ASSERT_FALSE(client()->mapActorDics.empty());
    // Set once a unit without flags is met. Without it the check of the empty flag line could pass
    // by never having run.
    bool sawNoFlags = false;
    for (const auto& [actor, view] : client()->mapActorDics) {
        DebugActorInfo* info = root->InspectorOf(*actor);
        ASSERT_NE(info, nullptr) << actor->Name;
        EXPECT_EQ(info->Name, actor->Name);
        EXPECT_EQ(info->uuid, actor->guid);
        EXPECT_EQ(info->gameObject()->name(), actor->Name);
        EXPECT_EQ(info->isSelfLogic, actor->binding.isSelfLogic);
        EXPECT_EQ(info->curHP, actor->CurrentHp);
        EXPECT_EQ(info->curBP, actor->BalancePoint);
        EXPECT_EQ(info->curCoord, actor->Coord);
        // The state is shown as its buff's id in text, and as an empty string when the unit has
        // none.
        EXPECT_EQ(info->curState, actor->stateBuff ? std::to_string(actor->stateBuff->buffId) : std::string());
        EXPECT_EQ(info->simpleInfo, "攻" + std::to_string(actor->Attack()) + " 防" + std::to_string(actor->Defense()) + " 魔防" +
                                        std::to_string(actor->MagicDefense) + "血" + std::to_string(actor->MaxHp));
        // logicAttr has exactly two line breaks, with the flags between them. A unit without flags
        // keeps its empty line, so the two breaks then stand side by side.
        const auto firstBreak = info->logicAttr.find('\n');
        ASSERT_NE(firstBreak, std::string::npos);
        const auto secondBreak = info->logicAttr.find('\n', firstBreak + 1);
        ASSERT_NE(secondBreak, std::string::npos);
        EXPECT_EQ(info->logicAttr.find('\n', secondBreak + 1), std::string::npos);
        if (actor->battleAttr.GetActorFlagDic().Keys().empty()) {
            sawNoFlags = true;
            EXPECT_EQ(secondBreak, firstBreak + 1) << info->logicAttr;
        }
    }
    EXPECT_TRUE(sawNoFlags);
    // A change shows on the next frame.
    const auto& [actor, view] = *client()->mapActorDics.begin();
    DebugActorInfo* info = root->InspectorOf(*actor);
    // Changes the unit itself and not the inspector, so the new text can only come from reading
    // the unit again.
    actor->battleAttr.AddAttrValue(Base::EBattleAttribute::Shield, 4);
    actor->battleAttr.AddFlagValue(Base::EBattleActorFlag::Taunt, 1);
    driver.Frames(1);
    EXPECT_NE(info->logicAttr.find("Shield="), std::string::npos);
    const auto taunt = info->logicAttr.find("Taunt=1 ");
    ASSERT_NE(taunt, std::string::npos) << info->logicAttr;
    // The flag must stand after the first line break; before it, it would be among the attributes.
    EXPECT_GT(taunt, info->logicAttr.find('\n')) << info->logicAttr;
}

TEST_F(BattleInspectors, TheScenarioListsDescribeTheFieldFirstSeenEvenAfterANewOne) {
    Start(true);
    // Battle steps take time, so this waits for the first performed one, for at most 300 runs of
    // 0.2 seconds, a minute of play.
    for (int i = 0; i < 300 && Base::BattleFieldManager::Instance().CurrentBattleField()->PerformedScenarios().empty(); ++i) Run(0.2);
    auto* debug = Find<DebugBattleClient>();
    ASSERT_NE(debug, nullptr);
    const auto field = Base::BattleFieldManager::Instance().CurrentBattleField();
    ASSERT_EQ(debug->logicBattle, field);
    ASSERT_EQ(debug->renderBattle, field);
    ASSERT_FALSE(field->PerformedScenarios().empty());
    ASSERT_EQ(debug->logicPerfirmedScenarios.size(), field->PerformedScenarios().size());
    ASSERT_EQ(debug->renderScenarios.size(), field->BattleScenarios().size());
    const auto& first = *field->PerformedScenarios().front();
    // rfind with position 0 looks only at the start of the text, so this asks whether the line
    // begins with the id, the unit's name and Card.
    EXPECT_EQ(debug->logicPerfirmedScenarios.front().info.rfind("id:" + std::to_string(first.id) + " " + first.actor->Name + " Card", 0), 0u)
        << debug->logicPerfirmedScenarios.front().info;
    EXPECT_NE(debug->logicPerfirmedScenarios.front().info.find(" 卡Index" + std::to_string(first.useCardIndex) + " sourceSkill"),
              std::string::npos);
    EXPECT_TRUE(debug->logicPerfirmedScenarios.front().battleInfo.empty());
    const std::size_t performed = debug->logicPerfirmedScenarios.size();
    // The manager starts over while the inspector stays loaded. Its field and the length of its
    // list must remain those noted before, or the record of the first battle would be lost.
    Base::BattleFieldManager::Instance().Init();
    driver.Frames(1);
    EXPECT_EQ(debug->logicBattle, field);
    EXPECT_EQ(debug->logicPerfirmedScenarios.size(), performed);
}

TEST_F(BattleInspectors, TheTweenListsNameShownUnitsAndTheCounterReadsTheItemTable) {
    Start(false);
    auto* tweens = Find<DebugTweenInfo>();
    ASSERT_NE(tweens, nullptr);
    const auto& actor = client()->mapActorDics.begin()->first;
    // A reference to the tween manager's own map, so entries put in here are live. It is emptied
    // first to make the expected list exact.
    auto& waits = Base::TweenManager::Instance().waitAttackTweenDic;
    waits.clear();
    waits[{actor->guid, 7}].tweenListDic["gone-unit"] = {};
    waits[{"gone-unit", 8}].tweenListDic[actor->guid] = {};
    auto field = Base::BattleFieldManager::Instance().CurrentBattleField();
    field->actionGroupQueue.push_back(std::make_shared<Base::BattleActorActionNode>(Base::BattleActorActionNode{5, actor, true}));
    driver.Frames(1);
    // Each line gives the number, then the inner key as the one waiting, then the unit of the
    // outer key. The first entry, outer key this unit with 7 and inner key gone-unit, reads
    // 7|gone-unit等待 and the unit's name. A guid with no shown unit stands as it is.
    EXPECT_EQ(tweens->waitAttackTween,
              (std::vector<std::string>{"7|gone-unit等待" + actor->Name + "|", "8|" + actor->Name + "等待gone-unit|"}));
    EXPECT_EQ(tweens->actionGroupList, std::vector<std::string>{"5|" + actor->Name});
    // The made-up entries go before another frame runs, so that the battle does not take them for
    // its own.
    waits.clear();
    field->actionGroupQueue.clear();

    auto* gui = Find<DebugGUI>();
    ASSERT_NE(gui, nullptr);
    // The expected count comes from the loaded table, so adding items does not break the test.
    const std::size_t rows = Config::ItemConfigManager::Instance().id2ItemTable.size();
    ASSERT_GT(rows, 0u);
    driver.Frames(1);
    EXPECT_EQ(driver.TextOf("DebugGUICanvas/Label"), "Item Count:" + std::to_string(rows));
    auto& items = Config::ItemConfigManager::Instance();
    // The rows are still there, but a table not marked as loaded counts as 0. The mark goes back
    // at once, as the table is shared by the whole process.
    items.loaded = false;
    EXPECT_EQ(DebugGUI::Label(), "Item Count:0");
    items.loaded = true;
    DebugGUI::DebugFlag = false;
    driver.Frames(1);
    EXPECT_FALSE(driver.IsVisible("DebugGUICanvas/Label"));
    // The flag is static and would otherwise hide the label in later tests too.
    DebugGUI::DebugFlag = true;
}

}  // namespace
}  // namespace Varnok::Testing
