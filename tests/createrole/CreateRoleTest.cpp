// A new game's leader made through the creation screen by clicks (the opening, the memory
// fragments, the name the service accepts, the face, "wake up" with its account) to the started
// first expedition and its save; the name rules, the login that waits or fails, the rename, and the
// small message, help and NPC screens.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "client/ClientServices.h"
#include "client/NetClientHelper.h"
#include "client/SceneInitiators.h"
#include "client/TypedName.h"
#include "client/net/DeferredTransport.h"
#include "client/screens/expedition/MessagePanel.h"
#include "client/screens/home/ChangeNamePanel.h"
#include "client/screens/home/CreateRolePanel.h"
#include "client/screens/older/NPCInteractPanel.h"
#include "config/AreaConfig.h"
#include "config/NPCConfig.h"
#include "core/MsgManager.h"
#include "core/Random.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Ui.h"
#include "player/PlayerData.h"
#include "player/PlayerServices.h"
#include "player/SaveStore.h"
#include "player/ShipData.h"
#include "support/ClientFixture.h"
#include "support/ConfigFixture.h"
#include "units/Adventurer.h"
#include "units/SerializableRoleData.h"
#include "world/MainGame.h"
#include "world/WorldServices.h"
#include "world/older/MapScene.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

// The screen's root object; At() puts it in front of the paths used below.
constexpr const char* kPanel = "CreateRolePanel";

// The game's own service; while `holdLogin` is set the account logins wait until Release().
class HeldLoginService : public LocalTransport {
public:
    using LocalTransport::LocalTransport;
    bool holdLogin = false;
    // Counts each account login that arrives, held or not.
    int logins = 0;

    NetRequestId PostForm(std::string url, NetFields form, NetFields headers, NetCompletion done,
                          std::chrono::milliseconds timeout) override {
        if (url.find("newLogin") != std::string::npos) {
            ++logins;
            if (holdLogin) {
                // The completion is stored with the request, so the caller hears nothing until
                // Release posts it.
                held_.push_back({std::move(url), std::move(form), std::move(headers), std::move(done), timeout});
                // The caller expects a request id although nothing was posted yet; the first login
                // held gets 1001.
                return 1000 + logins;
            }
        }
        return LocalTransport::PostForm(std::move(url), std::move(form), std::move(headers), std::move(done), timeout);
    }
    void Release() {
        holdLogin = false;
        // The queue is moved out before anything is posted, so a completion that logs in again
        // can't change the list being walked. With holdLogin already off, such a login goes
        // straight through.
        auto held = std::move(held_);
        held_.clear();
        // Calling the base class by name goes round the override, so a released login is not
        // counted twice.
        for (auto& h : held) LocalTransport::PostForm(std::move(h.url), std::move(h.form), std::move(h.headers), std::move(h.done), h.timeout);
    }

private:
    // Everything PostForm needs to make the same call later.
    struct Held {
        std::string url;
        NetFields form, headers;
        NetCompletion done;
        std::chrono::milliseconds timeout;
    };
    std::vector<Held> held_;
};

class CreateRole : public ClientTest {
protected:
    CreateRole() {
        Base::CurrentPlayerSlot().reset();
        auto transport = std::make_unique<HeldLoginService>(data.Path() / "service");
        // The plain pointer is taken before ownership moves to the client. It is valid as long as
        // this transport stays installed.
        service = transport.get();
        SetNetTransport(std::move(transport));
    }
    ~CreateRole() override {
        // The panels go first, while the player and the services they work with still exist.
        ui().ClearCanvas();
        Base::CurrentPlayerSlot().reset();
        Base::UnregisterPlayerServices();
        // Puts a plain base object in the place of the client services that EnterAsANewPlayer
        // registered.
        Base::RegisterModelClientServices(std::make_shared<Base::IModelClientServices>());
        // The flag lives in global data and one test turns it on, so it is reset for the tests
        // that follow. The data is null if no game was set up.
        if (Base::MainGame::globalData) Base::MainGame::globalData->jumpGuide = false;
    }

    // The title, then the main mode on a new game: a player without a face comes to the creation.
    void EnterAsANewPlayer() {
        // A fixed seed makes the new game the same on each run.
        Base::Utils::RandomTool::Reseed(27);
        Boot();
        Base::RegisterPlayerServices();
        Base::RegisterWorldServices();
        RegisterClientServices();
        ClientPlayerServices().ResetGame();
        ClientInitiator::Instance().StartRider(false);
        // Gives the scene change time to finish; the two checks below state what must have
        // happened by then.
        driver.Frames(14);
        ASSERT_TRUE(SceneLoaded("RiderScene"));
        ASSERT_TRUE(Opening(UIPanelType::CreateRolePanel));
    }
    Base::PlayerData& player() { return Base::CurrentPlayer(); }
    CreateRolePanel* panel() { return ui().GetCachedPanel<CreateRolePanel>(UIPanelType::CreateRolePanel); }
    bool Opening(UIPanelType type) { return ui().IsPanelOpening(type); }
    // "Memory" becomes "CreateRolePanel/Memory".
    static std::string At(const std::string& path) { return std::string(kPanel) + "/" + path; }
    bool Shows(const std::string& path) { return driver.IsVisible(At(path)); }
    bool Click(const std::string& path) {
        // The result is kept from before the extra frames, since the click may close the very
        // object that was clicked.
        const bool clicked = driver.Click(At(path));
        driver.Frames(3);  // the service answers on the next poll
        return clicked;
    }
    void SkipStory() {
        // ASSERT macros return from the function they stand in, so helpers like this one must
        // return void, and a failure ends the helper and not the calling test. Each step that
        // raises a story needs one call of this before the screen can be clicked again.
        ASSERT_TRUE(Opening(UIPanelType::StoryPanel));
        ASSERT_TRUE(driver.Click("StoryPanel/Root/SkipBtn"));
        driver.Frames(2);
    }
    // Hints queue behind the one showing: the text may come a moment later.
    bool HintShows(const std::string& text) {
        // Looks first and then waits, up to 40 times 0.1 seconds, so a hint already showing costs
        // no time.
        for (int i = 0; i < 40; ++i, driver.Seconds(0.1))
            if (CanvasShows(text)) return true;
        return false;
    }
    // From story 82's end through the three fragments to the questions.
    void RecallTheFragments() {
        ASSERT_TRUE(Shows("Memory"));
        for (const char* fragment : {"Memory/Fragment1", "Memory/Fragment2", "Memory/Fragment3"}) {
            // Checked before each of the three clicks: the button that leads on must stay hidden
            // until the last fragment is gathered.
            EXPECT_FALSE(Shows("Memory/MemoryBtnRoot"));
            ASSERT_TRUE(Click(fragment));
        }
        EXPECT_EQ(panel()->collectMemoryCount, 3);
        ASSERT_TRUE(Click("Memory/MemoryBtnRoot/MemoryBtn"));
        ASSERT_TRUE(Shows("Questions"));
    }
    void GiveName(const std::string& typed) {
        ASSERT_TRUE(Click("Questions/NameBtn"));
        ASSERT_TRUE(Shows("NameInput"));
        // Types through the driver as a player would. Some tests set the field's text directly
        // instead, when the box is already open.
        driver.Type(At("NameInput/Box/Input"), typed);
        ASSERT_TRUE(Click("NameInput/Box/ConfirmBtn"));
    }
    void ChooseFace(int index) {
        // Needs the questions showing, and leaves a story open when the face is accepted.
        ASSERT_TRUE(Click("Questions/PortraitBtn"));
        ASSERT_TRUE(Click("PortraitSelect/Box/List/Portrait" + std::to_string(index)));
        ASSERT_TRUE(Click("PortraitSelect/Box/ConfirmBtn"));
    }
    // Opened at once at the creation (no opening), story 82 skipped, the questions reached.
    void ToTheQuestions() {
        EnterAsANewPlayer();
        // Skipping the opening raises the waking story, which has to be skipped as well before the
        // fragments can be clicked.
        ASSERT_TRUE(driver.Click(At("Opening/SkipBtn")));
        driver.Frames(2);
        SkipStory();
        RecallTheFragments();
    }
    // Another device takes the name first.
    void SomeoneElseTakes(const std::string& name) {
        bool done = false;
        // The same service gets a login from a different install id, which makes the name taken
        // for this test's player.
        NetClientHelper::LoginOrCreateAccount(0, "77", name, 0, "another-device-install-id-000000", [&](auto account) { done = account.has_value(); });
        // The answer comes on a later frame. The flag is set only if an account came back, so a
        // refused login fails the check below.
        for (int i = 0; i < 5 && !done; ++i) driver.Frames(1);
        ASSERT_TRUE(done);
    }

    HeldLoginService* service = nullptr;
};

TEST_F(CreateRole, ANewGameThroughTheCreationScreenStartsTheFirstExpeditionAndSavesTheLeader) {
    EnterAsANewPlayer();
    // The opening sequence plays its lines, then the waking story.
    EXPECT_TRUE(Shows("Opening"));
    EXPECT_FALSE(Opening(UIPanelType::StoryPanel));
    // After 3 seconds the first line is up, and after 8 in all the opening has ended by itself.
    driver.Seconds(3);
    EXPECT_TRUE(Shows("Opening/Line1"));
    driver.Seconds(5);
    EXPECT_FALSE(Shows("Opening"));
    SkipStory();
    RecallTheFragments();
    EXPECT_FALSE(Shows("WakeUp"));

    // A name with spaces around it and a tag in it comes back trimmed, its "<" harmless.
    GiveName("  Ari<b>  ");
    // The spaces at both ends go, and "<" becomes its full-width form so the text can't be read as
    // a tag. The ">" stays as it is.
    EXPECT_EQ(player().userName, "Ari＜b>");
    EXPECT_EQ(driver.TextOf(At("Questions/NameText")), "Ari＜b>");
    EXPECT_FALSE(Shows("NameInput"));
    SkipStory();  // 83
    // An accepted name alone is not enough to wake up; the face is still open.
    EXPECT_FALSE(Shows("WakeUp"));

    ChooseFace(1);
    EXPECT_EQ(player().portraitIndex, 1);
    SkipStory();  // 84
    // This answer raises its own story but is no condition for waking up: other tests here wake
    // the leader with a name and a face alone.
    ASSERT_TRUE(Click("Questions/ProfessionBtn"));
    SkipStory();  // 85

    ASSERT_TRUE(Shows("WakeUp"));
    ASSERT_TRUE(Click("WakeUp/WakeUpBtn"));
    driver.Frames(10);
    EXPECT_FALSE(Opening(UIPanelType::CreateRolePanel));
    // The id is 0 until the service has created the account.
    EXPECT_GT(player().accountId, 0);
    EXPECT_TRUE(log.Contains("玩家id=" + std::to_string(player().accountId)));
    EXPECT_EQ(player().areaId, CreateRolePanel::kTutorialArea);
    EXPECT_EQ(player().shipData->shipState, Base::EShipState::LandMission);
    // The panel comes up some frames after the screen closes. The loop stops as soon as it is
    // there and gives up after 60 frames.
    for (int i = 0; i < 60 && !Opening(UIPanelType::LandMissionPanel); ++i) driver.Frames(1);
    EXPECT_TRUE(Opening(UIPanelType::LandMissionPanel));

    const int32_t account = player().accountId;
    ui().ClearCanvas();
    // Read back from the store and not from the live player, so these checks show what was really
    // written.
    auto read = Base::SaveStore().Read();
    ASSERT_TRUE(read.player) << read.message;
    EXPECT_EQ(read.player->accountId, account);
    EXPECT_EQ(read.player->userName, "Ari＜b>");
    EXPECT_EQ(read.player->portraitIndex, 1);
    EXPECT_EQ(read.player->areaId, CreateRolePanel::kTutorialArea);
    EXPECT_EQ(read.player->shipData->shipState, Base::EShipState::LandMission);
}

TEST(TypedNames, AreTrimmedFreeOfControlCharactersAndNeverMarkup) {
    // Each pair is the typed text and what is kept. The literal with \x85 is split before the "B"
    // because B is a hex digit and would be read as part of the escape. In the case of bad bytes,
    // \xC3 opens a two-byte character that "(" cannot complete, so the byte goes and the bracket
    // stays.
    const std::pair<std::string, std::string> cases[] = {
        {"  Ari  ", "Ari"},
        {"\xE3\x80\x80名字\xE3\x80\x80", "名字"},          // full-width spaces
        {"A\nr\ti\r", "Ari"},                               // a pasted line break, a tab
        {"<color=red>X</color>", "＜color=red>X＜/color>"},
        {"Bad\xFF\xC3(", "Bad("},                           // bytes that are no UTF-8
        {"A\xC2\x85" "B", "AB"},                            // a control character beyond ASCII
        {" \t\n ", ""},
    };
    for (const auto& [typed, kept] : cases) EXPECT_EQ(CleanTypedName(typed), kept) << typed;
    // The limit counts characters and not bytes: these 12 take 36 bytes in UTF-8 and pass, and a
    // thirteenth is refused. An empty answer means there is no refusal.
    EXPECT_EQ(TypedNameRefusal("一二三四五六七八九十一二"), "");
    EXPECT_EQ(TypedNameRefusal("一二三四五六七八九十一二三"), "名字不能超过12个字");
}

TEST_F(CreateRole, ANameThatIsEmptyTooLongOrTakenIsRefusedAndLeavesNoWakeUp) {
    ToTheQuestions();
    // No face chosen in the picker.
    ASSERT_TRUE(Click("Questions/PortraitBtn"));
    // Confirming without a choice must leave the index at -1, its value for no face.
    ASSERT_TRUE(Click("PortraitSelect/Box/ConfirmBtn"));
    EXPECT_TRUE(HintShows("这不是你的模样"));
    EXPECT_EQ(player().portraitIndex, -1);
    ASSERT_TRUE(Click("PortraitSelect/Box/List/Portrait0"));
    ASSERT_TRUE(Click("PortraitSelect/Box/ConfirmBtn"));
    SkipStory();
    // Nothing is left of this name once it is cleaned, so it counts as empty.
    GiveName(" \t ");
    EXPECT_TRUE(HintShows("这不是你的名字"));
    SomeoneElseTakes("Ari");
    // The box stays open after a refusal, so the next name is put straight into the field.
    panel()->nameInput->SetText("Ari");
    ASSERT_TRUE(Click("NameInput/Box/ConfirmBtn"));
    EXPECT_TRUE(HintShows("该名字已使用或不合法!"));
    EXPECT_EQ(player().userName, "");
    // A refused name must not set off the story that follows an accepted one.
    EXPECT_FALSE(Opening(UIPanelType::StoryPanel));
    // A face but no accepted name: no way to wake up yet.
    EXPECT_FALSE(Shows("WakeUp"));
    // The field holds no more than a name's length, a paste included.
    panel()->nameInput->SetText("一二三四五六七八九十一二三四");
    // 14 characters are put in, and the field cuts them down to the limit.
    EXPECT_EQ(TypedNameLength(panel()->nameInput->text()), kMaxTypedNameLength);
    ASSERT_TRUE(Click("NameInput/Box/CancelBtn"));
    EXPECT_FALSE(Shows("NameInput"));
}

TEST_F(CreateRole, WakeUpWaitsForItsOneLoginAndAFailedLoginKeepsTheScreenWithTheReason) {
    ToTheQuestions();
    // The name is free at this point and is accepted; it is taken only afterwards.
    GiveName("Ari");
    SkipStory();
    ChooseFace(0);
    SkipStory();
    // The name went to another player between the check and the wake-up.
    SomeoneElseTakes("Ari");
    service->holdLogin = true;
    // Read after the other device's login, so that one is not part of the difference checked
    // below.
    const int before = service->logins;
    ASSERT_TRUE(Click("WakeUp/WakeUpBtn"));
    EXPECT_TRUE(panel()->LoginWaiting());
    EXPECT_FALSE(panel()->wakeupBtn->interactable);
    // The button is disabled, so this click may miss and its result is not checked. The direct
    // call after it reaches the handler regardless of the button, and neither may send a second
    // login.
    driver.Click(At("WakeUp/WakeUpBtn"));
    panel()->ClickWakeUp();
    driver.Frames(3);
    EXPECT_EQ(service->logins, before + 1);
    service->Release();
    driver.Frames(3);
    EXPECT_TRUE(Opening(UIPanelType::CreateRolePanel));
    EXPECT_TRUE(CanvasShows("创建失败!"));
    EXPECT_EQ(driver.TextOf(At("Reason")), "创建失败：昵称已被使用");
    // A failed login leaves no trace in the player: no account, and the ship still in the state it
    // had before.
    EXPECT_EQ(player().accountId, 0);
    EXPECT_EQ(player().shipData->shipState, Base::EShipState::Fly);
    // The button must work again, or the player could not try another name.
    EXPECT_TRUE(panel()->wakeupBtn->interactable);
    // Another name, and the wake-up goes through.
    ASSERT_TRUE(Click("Questions/NameBtn"));
    panel()->nameInput->SetText("Bea");
    ASSERT_TRUE(Click("NameInput/Box/ConfirmBtn"));
    SkipStory();
    ASSERT_TRUE(Click("WakeUp/WakeUpBtn"));
    // No login is held any more, so the three frames inside Click are enough for the answer and
    // the change of screen.
    EXPECT_FALSE(Opening(UIPanelType::CreateRolePanel));
    EXPECT_GT(player().accountId, 0);
    EXPECT_EQ(player().userName, "Bea");
}

TEST_F(CreateRole, SkippingTheOpeningRaisesTheWakingStoryAtOnce) {
    EnterAsANewPlayer();
    // Closes the screen that entering the game opened, so the listener below counts just the
    // second opening.
    ui().ClearCanvas();
    // The overlay plays the stories; without it the waking story would not be shown.
    ui().OpenTopPanel(UIPanelType::TopPanel);
    int32_t raised = 0;
    Base::MsgManager::Instance().AddListener(this, Base::EEvent::TriggerEvent, [&](const Base::MsgParam& p) {
        // The pointer form of any_cast gives null for a value of another type and does not throw,
        // so events with other contents are passed over.
        if (const auto* story = std::any_cast<int32_t>(&p.p1()); story && *story == CreateRolePanel::kWakeStory) ++raised;
    }, -1, false);
    ui().OpenPanel(UIPanelType::CreateRolePanel, CreateRoleOption{true});
    // Checked without running a frame: the story is raised inside OpenPanel.
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(Shows("Opening"));
    driver.Seconds(10);  // no opening sequence left to raise it again
    EXPECT_EQ(raised, 1);
    // The listener refers to a local variable, so it must be gone before the test returns.
    Base::MsgManager::Instance().RemoveListener(this, Base::EEvent::TriggerEvent);
}

TEST_F(CreateRole, WithTheDeviceJumpGuideTheWakeUpShowsTheMemoryInsteadOfTheExpedition) {
    ToTheQuestions();
    // Set once the questions are reached, so that it affects just the wake-up.
    Base::MainGame::globalData->jumpGuide = true;
    GiveName("Ari");
    SkipStory();
    ChooseFace(0);
    SkipStory();
    ASSERT_TRUE(Click("WakeUp/WakeUpBtn"));
    EXPECT_TRUE(CanvasShows("曾经的回忆在脑海闪过，这是你在被救回庇护所前的经历。"));
    // No expedition was started, yet the account was created and the game saved, as the next
    // checks show.
    EXPECT_EQ(player().shipData->shipState, Base::EShipState::Fly);
    ASSERT_TRUE(Base::SaveStore().Exists());
    EXPECT_GT(Base::SaveStore().Read().player->accountId, 0);
}

TEST_F(CreateRole, AFailedTutorialStartIsRolledBackAndTheLeaderStaysAtTheHub) {
    ToTheQuestions();
    GiveName("Ari");
    SkipStory();
    ChooseFace(0);
    SkipStory();
    {
        // Replaces the area table for this block, with a row whose stage can't be found. The click
        // has to happen inside the block, while the table is in force.
        Fixture<Config::AreaConfig> broken(Docs{{"AreaConfig", R"({"data":[{"ID":-2,"Name":"坏","stageLst":[987654]}]})"}});
        ASSERT_TRUE(Click("WakeUp/WakeUpBtn"));
    }
    EXPECT_TRUE(CanvasShows("关卡数据错误！"));
    EXPECT_FALSE(Opening(UIPanelType::CreateRolePanel));
    // Only the expedition is undone. The account, the face and the name stay, and the save holds
    // them.
    EXPECT_EQ(player().shipData->shipState, Base::EShipState::Fly);
    EXPECT_GT(player().accountId, 0);
    EXPECT_EQ(player().portraitIndex, 0);
    ASSERT_TRUE(Base::SaveStore().Exists());
    EXPECT_EQ(Base::SaveStore().Read().player->userName, "Ari");
}

// Opens single screens on a new game's player, without the scene change and the role creation.
class SmallScreens : public ClientTest {
protected:
    SmallScreens() {
        Boot();
        Base::MainGame::InitGame();
        Base::RegisterPlayerServices();
        // Comes last, after the game data and the player services are in place.
        Base::StartNewGame();
    }
    ~SmallScreens() override {
        // The screens are closed before the player they show is dropped.
        ui().ClearCanvas();
        Base::CurrentPlayerSlot().reset();
        Base::UnregisterPlayerServices();
    }
    Base::PlayerData& player() { return Base::CurrentPlayer(); }
};

TEST_F(SmallScreens, AWakingStoryNobodyPlaysShowsTheFragmentsAtOnce) {
    // No top overlay, so no story player.
    ui().OpenPanel(UIPanelType::CreateRolePanel, CreateRoleOption{true});
    driver.Frames(1);
    EXPECT_TRUE(driver.IsVisible("CreateRolePanel/Memory/Fragment1"));
}

TEST_F(SmallScreens, ARenameIsCleanedWrittenIntoTheRecordAndMayBeEmpty) {
    auto roles = player().GetFreeCityRoleLst(false);
    ASSERT_FALSE(roles.empty());
    // The unit is built from the role's record and is an object of its own, so the rename has to
    // reach both. The guid links them.
    auto unit = Base::Utils::GetAdventurerFromData(*roles.front());
    const std::string guid = unit->guid;
    ui().OpenPanel(UIPanelType::ChangeNamePanel, unit);
    driver.Frames(1);
    EXPECT_EQ(driver.TextOf("ChangeNamePanel/Box/Input/Text"), unit->Name);
    // The same cleaning as for the leader's name: outer spaces and the line break go, and "<"
    // becomes full-width.
    ui().GetCachedPanel<ChangeNamePanel>(UIPanelType::ChangeNamePanel)->inputField->SetText(" 老<i>兵\n ");
    ASSERT_TRUE(driver.Click("ChangeNamePanel/Box/ConfirmBtn"));
    driver.Frames(1);
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::ChangeNamePanel));
    EXPECT_EQ(unit->Name, "老＜i>兵");
    EXPECT_EQ(player().GetCityRole(guid)->name, "老＜i>兵");
    ui().OpenPanel(UIPanelType::ChangeNamePanel, unit);
    driver.Frames(1);
    ui().GetCachedPanel<ChangeNamePanel>(UIPanelType::ChangeNamePanel)->inputField->SetText("");
    ASSERT_TRUE(driver.Click("ChangeNamePanel/Box/ConfirmBtn"));
    // An empty name is accepted here, unlike for the leader.
    EXPECT_EQ(player().GetCityRole(guid)->name, "");
}

TEST_F(SmallScreens, TheRosterOpensTheRenameForTheSelectedUnit) {
    ui().OpenPanel(UIPanelType::RoleListPanel, int32_t{1});
    driver.Frames(2);
    ASSERT_TRUE(driver.Click("RoleListPanel/Box/Detail/RenameBtn"));
    driver.Frames(1);
    ASSERT_TRUE(ui().IsPanelOpening(UIPanelType::ChangeNamePanel));
    // Compares the two screens with each other, so the test does not depend on which unit the list
    // selects.
    EXPECT_EQ(driver.TextOf("ChangeNamePanel/Box/Input/Text"), driver.TextOf("RoleListPanel/Box/Detail/Name"));
}

TEST_F(SmallScreens, AMessageWithoutARowShowsAnEmptyPage) {
    ui().OpenPanel(UIPanelType::MessagePanel, int32_t{1});
    driver.Frames(1);
    // The page with a row is shown first, so the empty text below also proves that the old content
    // was cleared.
    EXPECT_FALSE(driver.TextOf("MessagePanel/Box/Content").empty());
    ui().ClosePanel("MessagePanel");
    ui().OpenPanel(UIPanelType::MessagePanel, int32_t{424242});
    driver.Frames(1);
    EXPECT_TRUE(ui().IsPanelOpening(UIPanelType::MessagePanel));
    EXPECT_EQ(driver.TextOf("MessagePanel/Box/Content"), "");
}

TEST_F(SmallScreens, TheHelpPagesEndBySettingTheNewbieFlag) {
    ui().OpenPanel(UIPanelType::NewbieHelpPanel);
    driver.Frames(1);
    int pages = 1;
    // Each pass sees one page and presses once. The fourth press sets the flag, the counter then
    // steps to 5, and 5 - 1 is the number of presses. The bound of 10 ends the loop if the flag is
    // never set.
    for (; pages < 10 && !player().newbieGuideFlag; ++pages) {
        EXPECT_TRUE(driver.IsVisible("NewbieHelpPanel/Box/Pages/Page" + std::to_string(pages)));
        ASSERT_TRUE(driver.Click("NewbieHelpPanel/Box/NextBtn"));
        driver.Frames(1);
    }
    EXPECT_EQ(pages - 1, 4);
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::NewbieHelpPanel));
    // Opened again it starts at the first page.
    ui().OpenPanel(UIPanelType::NewbieHelpPanel);
    driver.Frames(1);
    // Shows that the position reached in the first reading was not kept.
    EXPECT_TRUE(driver.IsVisible("NewbieHelpPanel/Box/Pages/Page1"));
    EXPECT_FALSE(driver.IsVisible("NewbieHelpPanel/Box/Pages/Page2"));
}

TEST_F(SmallScreens, AHelpOfOnePageSetsTheFlagAtTheFirstPress) {
    // Replaces the panel's template with one that has a single page, so the first page is also the
    // last. It has no Box, which is why the button's path is shorter here.
    AddTemplate("Prefab/UI/NewbieHelpPanel",
                R"({"name":"NewbieHelpPanel","rect":{"stretch":true},"components":[{"type":"NewbieHelpPanel","guideRoot":"@Pages"}],
                    "children":[{"name":"Pages","children":[{"name":"Only"}]},
                                {"name":"NextBtn","components":[{"type":"Image"},{"type":"Button","onClick":"NextTip"}]}]})");
    ui().OpenPanel(UIPanelType::NewbieHelpPanel);
    driver.Frames(1);
    ASSERT_TRUE(driver.Click("NewbieHelpPanel/NextBtn"));
    EXPECT_TRUE(player().newbieGuideFlag);
    EXPECT_FALSE(ui().IsPanelOpening(UIPanelType::NewbieHelpPanel));
}

TEST_F(SmallScreens, TheNPCScreenFadesInOverAnNPCAndOutOnlyOnceAfterIt) {
    auto& maps = Base::MapSceneManager::Instance();
    maps.CurScene.mapNpcs.clear();
    // The panel looks for an NPC at the centre of the view, the cell that gets one further down.
    maps.CurViewCenter = Base::Coordinate(3, 3);
    ui().OpenPanel(UIPanelType::NPCInteractPanel);
    driver.Frames(1);
    auto* npc = ui().GetCachedPanel<NPCInteractPanel>(UIPanelType::NPCInteractPanel);
    ASSERT_NE(npc, nullptr);
    EXPECT_FALSE(driver.IsVisible("NPCInteractPanel/ActionPanel"));
    const auto& placements = Config::NPCConfigManager::Instance().id2MapNpcTable;
    // Takes an id the table really has, and falls back to 1 when the table is empty.
    const int32_t mapNpc = placements.empty() ? 1 : placements.begin()->ID;
    maps.CurScene.mapNpcs[Base::Coordinate(3, 3)] = mapNpc;
    // The map was changed directly, so the panel is told to look again by hand.
    npc->redraw();
    EXPECT_EQ(npc->curMapNPC, mapNpc);
    EXPECT_TRUE(driver.IsVisible("NPCInteractPanel/ActionPanel"));
    driver.Seconds(1);
    maps.CurScene.mapNpcs.clear();
    npc->redraw();
    EXPECT_EQ(npc->curMapNPC, -1);
    EXPECT_TRUE(npc->fadeOutAnimation->isPlaying());
    // Lets the fade-out run to its end, so that a restart by the next redraw would show up.
    driver.Seconds(1);
    const float faded = npc->fadeOutAnimation->progress();
    // Nothing has changed since the last redraw: there is still no NPC. The fade must stay where
    // it ended, with the same progress.
    npc->redraw();
    EXPECT_FALSE(npc->fadeOutAnimation->isPlaying());  // not started over
    EXPECT_EQ(npc->fadeOutAnimation->progress(), faded);
}

TEST_F(SmallScreens, ASpeechBubbleShowsItsLineAndOneThatIsGoneDoesNothing) {
    auto* actor = driver.Open("Prefab/UI/MessagePanel");  // any object to hang the bubble on
    ASSERT_NE(actor, nullptr);
    auto& engine = driver.engine();
    Engine::GameObject* bubble = engine.CreateObject("Bubble", actor);
    // The text sits below the bubble, so destroying the bubble takes the text with it.
    Engine::GameObject* line = engine.CreateObject("Line", bubble);
    auto* text = line->AddComponent<Engine::Text>();
    auto* speech = actor->AddComponent<MapActorDialog>();
    speech->dialog = bubble;
    speech->dialogText = text;
    speech->ShowDialog("到了！");
    EXPECT_EQ(text->text(), "到了！");
    EXPECT_TRUE(bubble->activeSelf());
    engine.Destroy(bubble);
    driver.Frames(1);
    // The component was given both objects before they were destroyed, so it has to notice that
    // they are gone.
    speech->ShowDialog("还在吗？");  // no crash, nothing shown
    EXPECT_EQ(actor->Find("Bubble"), nullptr);
}

}  // namespace
}  // namespace Varnok::Testing
