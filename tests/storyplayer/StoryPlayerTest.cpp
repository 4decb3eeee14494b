// The story player over a new game, driven by taps and time through the engine: what each kind of
// node waits for, the end of a story (recorded with its reward and saved, or not for a story made
// in code), skipping, the music put back, the speakers at the sides, and stories asked for while
// one plays.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/ClientServices.h"
#include "client/Resources.h"
#include "client/screens/expedition/StoryPanel.h"
#include "config/EventConfig.h"
#include "config/NPCConfig.h"
#include "config/ProfessionConfig.h"
#include "core/MsgManager.h"
#include "player/PlayerData.h"
#include "player/PlayerServices.h"
#include "player/SaveStore.h"
#include "player/Warehouse.h"
#include "support/ClientFixture.h"
#include "support/ConfigFixture.h"
#include "world/WorldServices.h"
#include "world/WorldUtils.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;
using Waiting = StoryPanel::Waiting;

// Nodes written as the event table writes them.
std::string Dialog(int32_t speaker, const std::string& line) {
    return R"({"nodeType":0,"speaker":)" + std::to_string(speaker) + R"(,"strParam":")" + line + R"("})";
}
std::string NodeOf(int32_t kind, const std::string& param = "") {
    return R"({"nodeType":)" + std::to_string(kind) + R"(,"strParam":")" + param + R"("})";
}
std::string Row(int32_t id, const std::vector<std::string>& nodes, int32_t rewardId = 0) {
    std::string list;
    for (const auto& n : nodes) list += (list.empty() ? "" : ",") + n;
    return R"({"ID":)" + std::to_string(id) + R"(,"rewardId":)" + std::to_string(rewardId) + R"(,"eventNodes":[)" + list + "]}";
}
const std::string kEnd = Dialog(2, "完");

class StoryPlayer : public ClientTest {
protected:
    StoryPlayer() {
        Boot();
        Base::MainGame::InitGame();
        Base::RegisterPlayerServices();
        Base::StartNewGame();
        Base::RegisterWorldServices();
        RegisterClientServices();
        saver = std::make_shared<SaveCountingPlayer>();
        RegisterClientPlayerServices(saver);
        Base::MsgManager::Instance().AddListener(this, Base::EEvent::TriggerEventEnd, [this](const Base::MsgParam& p) {
            ended.push_back(p.Get<int32_t>(0));
        }, -1, false);
        Base::MsgManager::Instance().AddListener(this, Base::EEvent::GetReward, [this](const Base::MsgParam&) { ++rewards; }, -1, false);
    }
    ~StoryPlayer() override {
        Base::MsgManager::Instance().RemoveListener(this, Base::EEvent::TriggerEventEnd);
        Base::MsgManager::Instance().RemoveListener(this, Base::EEvent::GetReward);
        driver.engine().time().timeScale = 1;
        ui().ClearCanvas();
        Base::MainGame::playerData.reset();
        Base::UnregisterPlayerServices();
    }
    // The event table of the test.
    void Events(const std::vector<std::string>& rows) {
        std::string list;
        for (const auto& r : rows) list += (list.empty() ? "" : ",") + r;
        events.reset();
        events = std::make_unique<Fixture<Config::EventConfig>>(Docs{{"EventConfig", R"({"data":[)" + list + "]}"}});
    }
    StoryPanel* Open(int32_t id, std::function<void()> todo = {}) {
        ui().OpenTopPanel(UIPanelType::StoryPanel, id, std::move(todo));
        return Panel();
    }
    StoryPanel* Panel() { return ui().GetCachedPanel<StoryPanel>(UIPanelType::StoryPanel); }
    Waiting Wait() { return Panel() ? Panel()->waiting() : Waiting::Nothing; }
    std::string Line() { return driver.TextOf("StoryPanel/Root/DialogRoot/DialogText"); }
    void Tap() {
        ASSERT_TRUE(driver.Click("StoryPanel/Root/TapArea"));
        driver.Frames(1);
    }
    // Plays on by taps until the story has gone.
    void TapThrough() {
        for (int i = 0; i < 20 && Panel(); ++i) {
            if (Wait() == Waiting::Tap) Tap();
            else driver.Seconds(0.5);
        }
        driver.Frames(1);
    }
    Base::PlayerData& player() { return *Base::MainGame::playerData; }
    // An empty file among the test's own assets: a picture or a piece of music that exists.
    void AssetFile(const std::string& path) {
        AddTemplate("Prefab/UI/Unused", R"({"name": "Unused"})");
        const auto file = data.Path() / "assets" / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream{file};
        driver.engine().assets().Rescan();
    }

    std::shared_ptr<SaveCountingPlayer> saver;
    std::unique_ptr<Fixture<Config::EventConfig>> events;
    std::vector<int32_t> ended;
    int rewards = 0;
};

TEST_F(StoryPlayer, EachKindOfNodeWaitsForWhatItShould) {
    struct Case {
        std::string what;
        std::string node;
        Waiting waits;
        double seconds;  // for the timed ones: how long
    };
    const std::vector<Case> cases = {
        {"narrator line", NodeOf(1, "旁白"), Waiting::Narrator, 2.0},
        {"sound", NodeOf(4, "hit"), Waiting::Timer, 0.5},
        {"wait of 1.5 s", NodeOf(7, "1.5"), Waiting::Timer, 1.5},
        {"wait that is no number", NodeOf(7, "abc"), Waiting::Timer, 1.0},
        {"speaker entering", R"({"nodeType":10,"actorSceneInfoLst":[{"position":0,"npcLst":[3]}]})", Waiting::Timer, 0.5},
        {"background", NodeOf(2, "Bg_Night"), Waiting::Nothing, 0},
        {"music", NodeOf(3, "story"), Waiting::Nothing, 0},
        {"speaker scene", R"({"nodeType":9,"actorSceneInfoLst":[{"position":1,"npcLst":[3]}]})", Waiting::Nothing, 0},
        {"script", NodeOf(8, "x"), Waiting::Nothing, 0},
        {"kind the game does not know", NodeOf(42), Waiting::Nothing, 0},
        {"guide step nobody serves", NodeOf(6, "ClickCard"), Waiting::Nothing, 0},
    };
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < cases.size(); ++i) rows.push_back(Row(900 + static_cast<int32_t>(i), {cases[i].node, kEnd}));
    Events(rows);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        ASSERT_NE(Open(900 + static_cast<int32_t>(i)), nullptr);
        driver.Frames(1);
        if (c.waits != Waiting::Nothing) {
            EXPECT_EQ(Wait(), c.waits);
            driver.Seconds(c.seconds - 0.1);
            EXPECT_EQ(Wait(), c.waits) << "ended early";
            driver.Seconds(0.2);
        }
        EXPECT_EQ(Wait(), Waiting::Tap);
        EXPECT_EQ(Line(), "完");
        Tap();
        EXPECT_EQ(Panel(), nullptr);
    }
    int notPlayed = 0;
    for (const auto& line : log.Lines()) notPlayed += line.message.find("is not played") != std::string::npos;
    EXPECT_EQ(notPlayed, 2);
}

TEST_F(StoryPlayer, ADialogueLineNamesItsSpeakerAndWaitsForATapOnly) {
    player().userName = "阿<b>尔</b>";
    Events({Row(910, {Dialog(2, "你好，#PlayerName。"), NodeOf(1, "旁白"), kEnd})});
    Open(910);
    driver.Frames(1);
    EXPECT_EQ(driver.TextOf("StoryPanel/Root/DialogRoot/NameRoot/LeftName"), "莉娜");
    // A player's name is shown as written, never read as markup.
    EXPECT_EQ(Line(), "你好，阿<b>尔</b>。");
    EXPECT_FALSE(driver.Get("StoryPanel/Root/DialogRoot/DialogText")->GetComponent<Engine::Text>()->richText);
    EXPECT_TRUE(driver.IsVisible("StoryPanel/Root/DialogRoot/TapHint"));
    Tap();
    ASSERT_EQ(Wait(), Waiting::Narrator);
    // Taps while the narrator speaks do not cut it short, nor skip the line after it.
    Tap();
    Tap();
    EXPECT_EQ(Wait(), Waiting::Narrator);
    driver.Seconds(2.1);
    EXPECT_EQ(Line(), "完");
    EXPECT_TRUE(Panel()->blurMask->enabled());
    Tap();

    // A story that asks for no blur behind it.
    Events({R"({"ID":914,"hiddenBlur":true,"eventNodes":[)" + kEnd + "]}"});
    Open(914);
    EXPECT_FALSE(Panel()->blurMask->enabled());
}

TEST_F(StoryPlayer, ASpeakersPortraitIsItsOwnItsProfessionsOrThePlayers) {
    const auto* guide = Config::NPCConfigManager::Instance().GetConfig(4);   // no portrait of its own
    const auto* captain = Config::NPCConfigManager::Instance().GetConfig(1);  // "Player"
    ASSERT_TRUE(guide && guide->Portraits.empty() && captain);
    const auto* profession = Config::ProfessionConfigManager::Instance().GetConfig(guide->Profession);
    ASSERT_TRUE(profession && !profession->Portraits.empty());
    AssetFile(ResourceManager::GetUnitPortraitPath(profession->Portraits.front()) + ".png");
    AssetFile(ResourceManager::GetUnitPortraitPath("Player_Female") + ".png");
    const Engine::Sprite* own = GameHelper::GetNPCPortrait(*guide, false);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->name, profession->Portraits.front());
    player().portraitIndex = -1;
    EXPECT_EQ(GameHelper::GetNPCPortrait(*captain, true), nullptr);
    player().portraitIndex = 1;
    const Engine::Sprite* mine = GameHelper::GetNPCPortrait(*captain, true);
    ASSERT_NE(mine, nullptr);
    EXPECT_NE(mine->path.find("Player_Female"), std::string::npos);

    // The player speaking without a portrait yet: the line shows, the empty head does not.
    player().portraitIndex = -1;
    Events({Row(915, {Dialog(1, "是我。")})});
    Open(915);
    EXPECT_EQ(Line(), "是我。");
    EXPECT_FALSE(driver.IsVisible("StoryPanel/Root/DialogRoot/HeadFrame/HeadIcon"));
}

TEST_F(StoryPlayer, AConfirmBoxHidesTheStoryUntilItIsClosed) {
    Events({Row(911, {Dialog(2, "先看这个"), NodeOf(5, "你得到了宝物"), kEnd})});
    Open(911);
    Tap();
    EXPECT_EQ(Wait(), Waiting::MessageBox);
    EXPECT_FALSE(driver.IsVisible("StoryPanel/Root"));
    EXPECT_NE(driver.Dump().find("你得到了宝物"), std::string::npos);
    ASSERT_TRUE(driver.Click("OkBtn"));
    driver.Frames(2);
    EXPECT_TRUE(driver.IsVisible("StoryPanel/Root"));
    EXPECT_EQ(Line(), "完");
}

TEST_F(StoryPlayer, AGuideStepThatIsServedHoldsTheStoryUntilItsEnd) {
    Events({Row(912, {NodeOf(6, "ClickCard"), kEnd})});
    std::vector<std::string> steps;
    Base::MsgManager::Instance().AddListener(&steps, Base::EEvent::TriggerGuide, [&](const Base::MsgParam& p) {
        steps.push_back(p.Get<std::string>(0));
        *p.Get<std::shared_ptr<bool>>(1) = true;
    }, -1, false);
    Open(912);
    driver.Frames(1);
    EXPECT_EQ(steps, std::vector<std::string>{"ClickCard"});
    EXPECT_EQ(Wait(), Waiting::Guide);
    EXPECT_FALSE(driver.IsVisible("StoryPanel/Root"));
    driver.Seconds(5);
    EXPECT_EQ(Wait(), Waiting::Guide);
    Panel()->CompleteForceGuide();
    Panel()->CompleteForceGuide();  // a guide that ends twice moves the story once
    EXPECT_EQ(Line(), "完");
    EXPECT_EQ(Wait(), Waiting::Tap);
    Base::MsgManager::Instance().RemoveListener(&steps, Base::EEvent::TriggerGuide);
}

TEST_F(StoryPlayer, WithTheGameClockStoppedTheWaitsCountRealTime) {
    Events({Row(913, {NodeOf(1, "旁白"), NodeOf(7, "1"), kEnd})});
    driver.engine().time().timeScale = 0;
    Open(913);
    driver.Seconds(2.1);
    EXPECT_EQ(Wait(), Waiting::Timer);
    driver.Seconds(1.1);
    EXPECT_EQ(Line(), "完");
}

TEST_F(StoryPlayer, TheEndRecordsTheStoryWithItsRewardSavesAndRunsTheFollowUpOnce) {
    Events({Row(920, {}, 1008), Row(921, {Dialog(2, "一"), NodeOf(1, "旁白"), kEnd}, 1008)});
    int followUps = 0;
    // No nodes: all of it during the opening.
    Open(920, [&] { ++followUps; });
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(followUps, 1);
    EXPECT_EQ(ended, std::vector<int32_t>{920});
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(saver->saves, 1);

    // Skipped mid-way: recorded exactly as played to the end.
    Open(921, [&] { ++followUps; });
    Tap();
    ASSERT_EQ(Wait(), Waiting::Narrator);
    ASSERT_TRUE(driver.Click("StoryPanel/Root/SkipBtn"));
    driver.Seconds(3);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(followUps, 2);
    EXPECT_EQ(ended, (std::vector<int32_t>{920, 921}));
    EXPECT_EQ(rewards, 2);
    EXPECT_EQ(saver->saves, 2);
}

TEST_F(StoryPlayer, AStoryWithoutARowOrMadeInCodeRecordsNothing) {
    Events({});
    int followUps = 0;
    Open(999, [&] { ++followUps; });
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(followUps, 1);

    // A borrowed hero's message comes from another player: shown as text, whatever it holds.
    const std::string message = "<color=#FF0000>借你用用</color>";
    ui().OpenPanel(UIPanelType::StoryPanel, int32_t{StoryPanel::kCustomStory}, std::function<void()>([&] { ++followUps; }),
                   GameHelper::MakeCustomStoryData(3203, message));
    driver.Frames(1);
    EXPECT_EQ(Line(), message);
    EXPECT_EQ(driver.TextOf("StoryPanel/Root/DialogRoot/NameRoot/LeftName"), "深渊祭司");
    Tap();
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(followUps, 2);
    EXPECT_TRUE(ended.empty());
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(saver->saves, 0);
}

TEST_F(StoryPlayer, MusicChangedByTheStoryIsPutBackAndOtherwiseLeftAlone) {
    Events({Row(930, {NodeOf(3, "story"), kEnd}), Row(931, {kEnd})});
    for (const char* name : {"theme", "story", "town", "battle_02"}) AssetFile("Bgm/" + std::string(name) + ".ogg");
    auto& audio = AudioManager::Instance();
    audio.PlayBGM("theme");
    Open(930);
    EXPECT_EQ(audio.GetCurBGM(), "story");
    Tap();
    EXPECT_EQ(audio.GetCurBGM(), "theme");

    audio.StopBGM();
    Open(930);
    Tap();
    EXPECT_EQ(audio.GetCurBGM(), "");

    audio.PlayBGM("town");
    Open(931);
    audio.PlayBGM("battle_02");  // changed by someone else while the story plays
    Tap();
    EXPECT_EQ(audio.GetCurBGM(), "battle_02");
}

TEST_F(StoryPlayer, SpeakersStandAtTheirSidesAndEnterInARow) {
    Events({Row(940, {R"({"nodeType":10,"actorSceneInfoLst":[{"position":0,"npcLst":[2,3]}]})", kEnd,
                      R"({"nodeType":9,"actorSceneInfoLst":[{"position":0,"npcLst":[4]},{"position":1,"npcLst":[5,2]}]})", kEnd,
                      R"({"nodeType":10,"actorSceneInfoLst":[{"position":1,"npcLst":[3]}]})", kEnd})});
    auto* panel = Open(940);
    SideActorRoot& left = *panel->leftSideActor;
    SideActorRoot& right = *panel->rightSideActor;
    // Two entering a side that had nobody: 200 apart, the second further out, before they move in.
    ASSERT_EQ(left.actorItemLst.size(), 2u);
    EXPECT_FLOAT_EQ(left.actorItemLst[0]->localPosition.x, -1200);
    EXPECT_FLOAT_EQ(left.actorItemLst[1]->localPosition.x, -1400);
    EXPECT_EQ(left.actorItemLst[1]->GetComponentInChildren<NPCStoryActorItem>()->speakerId, 3);
    driver.Seconds(0.6);
    EXPECT_FLOAT_EQ(left.actorItemLst[0]->localPosition.x + left.actorItemLst[0]->rect.anchoredPosition.x, 0);
    EXPECT_FLOAT_EQ(left.actorItemLst[1]->localPosition.x + left.actorItemLst[1]->rect.anchoredPosition.x, -200);
    Tap();
    // A scene replaces both rows.
    ASSERT_EQ(left.actorItemLst.size(), 1u);
    EXPECT_EQ(left.actorItemLst[0]->GetComponentInChildren<NPCStoryActorItem>()->speakerId, 4);
    ASSERT_EQ(right.actorItemLst.size(), 2u);
    Tap();
    // Entering adds to a row; the right-hand row runs the other way.
    ASSERT_EQ(right.actorItemLst.size(), 3u);
    EXPECT_FLOAT_EQ(right.actorItemLst[2]->localPosition.x, 1600);
    driver.Seconds(0.6);
    Tap();
    EXPECT_EQ(Panel(), nullptr);
}

TEST_F(StoryPlayer, AStoryAskedForWhileOnePlaysWaitsItsTurn) {
    Events({Row(950, {NodeOf(1, "甲的旁白"), Dialog(2, "甲"), kEnd}), Row(951, {Dialog(3, "乙"), kEnd}), Row(952, {Dialog(4, "丙")})});
    std::vector<std::string> ran;
    Open(950, [&] { ran.push_back("a"); });
    auto taken = std::make_shared<bool>(false);
    ui().OpenTopPanel(UIPanelType::StoryPanel, int32_t{951}, std::function<void()>([&] { ran.push_back("b"); }), Config::CustomStoryDataPtr(),
                      taken);
    EXPECT_TRUE(*taken);
    Open(952, [&] { ran.push_back("c"); });
    // The same story again, playing or waiting: not queued twice, its follow-up kept.
    Open(950, [&] { ran.push_back("a2"); });
    Open(951, [&] { ran.push_back("b2"); });
    EXPECT_EQ(StoryPanel::QueuedCount(), 2u);
    EXPECT_EQ(Wait(), Waiting::Narrator);

    // The first goes on undisturbed, then is skipped while its narrator still speaks.
    driver.Seconds(2.1);
    EXPECT_EQ(Line(), "甲");
    Panel()->SkipButton();
    driver.Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "a2"}));
    EXPECT_EQ(Line(), "乙");
    // Nothing left over from the first moves the second on.
    driver.Seconds(3);
    EXPECT_EQ(Line(), "乙");
    TapThrough();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "a2", "b", "b2", "c"}));
    EXPECT_EQ(ended, (std::vector<int32_t>{950, 951, 952}));
    EXPECT_EQ(StoryPanel::QueuedCount(), 0u);

    // Leaving the scene takes the story playing and those waiting behind it.
    Open(950, [&] { ran.push_back("gone"); });
    Open(951, [&] { ran.push_back("gone"); });
    EXPECT_EQ(StoryPanel::QueuedCount(), 1u);
    ui().CleanOpeningPanel();
    driver.Frames(3);
    EXPECT_EQ(StoryPanel::QueuedCount(), 0u);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(ran.back(), "c");
}

TEST_F(StoryPlayer, AStoryTaskIsPlayedOnceRecordedCompleteAndSaved) {
    // The top overlay's part: a story asked for on the bus is played by the story player.
    Base::MsgManager::Instance().AddListener(this, Base::EEvent::TriggerEvent, [this](const Base::MsgParam& p) {
        const auto* todo = std::any_cast<std::function<void()>>(&p.p2());
        ui().OpenTopPanel(UIPanelType::StoryPanel, p.Get<int32_t>(0), todo ? *todo : std::function<void()>());
    }, -1, false);
    const int32_t gold = player().scoreWarehouse->GetItemCount(1);
    Base::Utils::TriggerStory(1, nullptr);
    Base::Utils::TriggerStory(1, nullptr);  // asked again while it plays
    EXPECT_EQ(StoryPanel::QueuedCount(), 0u);
    EXPECT_FALSE(player().IsStoryComplete(1));
    TapThrough();
    EXPECT_TRUE(player().IsStoryComplete(1));
    EXPECT_EQ(player().scoreWarehouse->GetItemCount(1), gold + 300);
    EXPECT_EQ(saver->saves, 1);
    Base::MsgManager::Instance().RemoveListener(this, Base::EEvent::TriggerEvent);
}

}  // namespace
}  // namespace Varnok::Testing
