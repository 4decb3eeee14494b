// The settings, mail, gift-code, ranking and advert-status screens over a new game, against the
// game's own service in-process ("local") and a varnok-server on a loopback port ("live").
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "client/ClientCore.h"
#include "client/NetClientHelper.h"
#include "client/Resources.h"
#include "client/ServiceText.h"
#include "client/TransferCode.h"
#include "client/net/InstallId.h"
#include "client/screens/management/AdsStatusPanel.h"
#include "client/screens/management/GameSettingPanel.h"
#include "client/screens/online/EmailPanel.h"
#include "client/screens/online/MailDetailPanel.h"
#include "client/screens/online/RankListPanel.h"
#include "client/screens/online/RewardCodePanel.h"
#include "client/screens/title/PrivacyPanel.h"
#include "platform/base/DateTime.h"
#include "platform/base/Paths.h"
#include "platform/base/Preferences.h"
#include "platform/base/Settings.h"
#include "platform/engine/Animation.h"
#include "platform/engine/headless/HeadlessBackend.h"
#include "player/CurrentPlayer.h"
#include "player/ItemData.h"
#include "player/PlayerData.h"
#include "player/PlayerServices.h"
#include "player/SaveStore.h"
#include "player/ShipData.h"
#include "player/Warehouse.h"
#include "support/ClientFixture.h"
#include "support/ServiceBackends.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

// Drives each screen by its buttons and checks what it shows, what the player data holds and how
// often the game was saved. The fixture puts a backend's transport and a new player in place, and
// the parameter chooses the backend, so its tests run once against each. Requests are answered
// while frames run, so a test waits with Answered or Until before it reads a result. Tests of pure
// functions, such as the transfer code or the days left, stand outside the fixture and run once.
constexpr int32_t kGold = 1;  // the item the test mails carry

class OnlineScreens : public ClientTest, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        // The transport is in place before the boot, so a request made from there on goes to this
        // test's backend. The saver is registered last: no save made during the setup can reach
        // the count, which the tests compare with exact numbers.
        backend = ServiceBackend::Make(GetParam());
        SetNetTransport(backend->GameTransport());
        Boot();
        Base::MainGame::InitGame();
        Base::RegisterPlayerServices();
        Base::StartNewGame();
        saver = std::make_shared<SaveCountingPlayer>();
        RegisterClientPlayerServices(saver);
    }
    void TearDown() override {
        // The panels go while the player they show still exists; only then are the player and its
        // services dropped.
        ui().ClearCanvas();
        Base::MainGame::playerData.reset();
        Base::UnregisterPlayerServices();
    }
    Base::PlayerData& player() { return *Base::CurrentPlayerSlot(); }
    int32_t Held(int32_t item) { return player().scoreWarehouse->GetItemCount(item); }

    // Runs frames until `done` (ten seconds at most; a live server answers in its own time).
    template <class F>
    bool Until(F done) {
        // A deadline by the clock, not a number of frames, since a local frame may take almost no
        // time. The condition is asked once more at the end, so `done` runs at least twice on
        // success and must not change anything.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            driver.Frames(1);
            if (GetParam() == "live") std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    // Until every request has its answer.
    void Answered() {
        // A failed ASSERT leaves only this helper, and the calling test goes on to its own checks.
        // The two extra frames let the screens take in the last answer.
        ASSERT_TRUE(Until([] { return NetTransport().Pending() == 0; }));
        driver.Frames(2);
    }
    // The device signs up; the player data takes the account.
    int32_t SignUp(const std::string& name) {
        // Two levels of optional: the outer one is empty until the answer comes, the inner one is
        // empty when the answer holds no account. Waiting on the outer one tells a refusal from
        // silence.
        std::optional<std::optional<Base::AccountInfo>> account;
        NetClientHelper::LoginOrCreateAccount(0, "77", name, 0, InstallId(), [&](std::optional<Base::AccountInfo> a) { account = a; });
        EXPECT_TRUE(Until([&] { return account.has_value(); }));
        // 0 stands for both no answer and no account, so tests that need the account assert an id
        // above 0.
        if (!account || !*account) return 0;
        player().accountId = (*account)->id;
        player().userId = 77;
        return (*account)->id;
    }
    // Sends a mail to the current account, so SignUp has to come first. With gold = 100 the reward
    // text is {"itemLst":[{"itemId":1,"count":100}]} before RewardCode encodes it.
    int64_t Mail(const std::string& title, int32_t gold) {
        const std::string reward = RewardCode(R"({"itemLst":[{"itemId":1,"count":)" + std::to_string(gold) + "}]}");
        return backend->AddMail({player().accountId, title, "正文", {reward}, 0});
    }
    bool Opened(UIPanelType type) { return ui().IsPanelOpening(type); }
    template <class T>
    T* Panel(UIPanelType type) {
        // Null while the panel is closed, even if a cached one exists.
        return Opened(type) ? ui().GetCachedPanel<T>(type) : nullptr;
    }
    void Open(UIPanelType type) {
        ui().OpenPanel(type);
        driver.Frames(1);
    }
    // Null when the path finds nothing or the object has no slider, so callers assert the result
    // before using it.
    Engine::Slider* SliderAt(const std::string& path) {
        auto* obj = driver.Find(path);
        return obj ? obj->GetComponent<Engine::Slider>() : nullptr;
    }
    std::string Clipboard() { return driver.backend().GetClipboard(); }

    std::unique_ptr<ServiceBackend> backend;
    std::shared_ptr<SaveCountingPlayer> saver;
};

// ---------------- settings ----------------

TEST_P(OnlineScreens, TheSlidersStoreTheVolumesAtOnceAndResetGoesBackToTheOpening) {
    // Stored before the panel opens, because these are the values Reset has to bring back. They
    // differ, so sliders tied to the wrong key would be noticed.
    Common::Preferences::SetInt("BGM", 40);
    Common::Preferences::SetInt("SoundEffect", 70);
    Open(UIPanelType::GameSettingPanel);
    auto* bgm = SliderAt("GameSettingPanel/Box/Pages/SoundPage/BgmSlider");
    auto* vfx = SliderAt("GameSettingPanel/Box/Pages/SoundPage/VfxSlider");
    ASSERT_TRUE(bgm && vfx);
    EXPECT_EQ(bgm->value(), 40);
    EXPECT_EQ(vfx->value(), 70);
    bgm->SetValue(85);
    vfx->SetValue(10);
    EXPECT_EQ(Common::Preferences::GetInt("BGM"), 85);
    EXPECT_EQ(Common::Preferences::GetInt("SoundEffect"), 10);
    // The preference runs to 100 and the source's volume to 1: 85 becomes 0.85, and after the
    // reset 40 becomes 0.4.
    EXPECT_FLOAT_EQ(AudioManager::Instance().bgmSource->volume, 0.85f) << "the music follows at once";
    ASSERT_TRUE(driver.Click("ResetBtn"));
    EXPECT_EQ(bgm->value(), 40);
    EXPECT_EQ(vfx->value(), 70);
    EXPECT_EQ(Common::Preferences::GetInt("BGM"), 40);
    EXPECT_EQ(Common::Preferences::GetInt("SoundEffect"), 70);
    EXPECT_FLOAT_EQ(AudioManager::Instance().bgmSource->volume, 0.4f);
}

TEST_P(OnlineScreens, ThePlayTimeComesFromTheServiceAndALateAnswerDrawsNothing) {
    const int32_t id = SignUp("船长");
    ASSERT_GT(id, 0);
    // Opened without the Open helper, which would run a frame and could let the answer in before
    // the waiting text is read.
    auto* panel = dynamic_cast<GameSettingPanel*>(ui().OpenPanel(UIPanelType::GameSettingPanel));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->userIdText->text(), "玩家ID:" + std::to_string(id));
    EXPECT_EQ(panel->playTimeText->text(), "获取中");
    Answered();
    EXPECT_EQ(driver.TextOf("GameSettingPanel/Box/PlayTime"), "0分");

    ui().ClosePanel("GameSettingPanel");
    driver.Frames(1);
    // Opened and closed again with no frame between, so the request is still out when the panel
    // closes. Its answer must leave the waiting text alone; had it been drawn, the text would read
    // "0分" as above.
    ui().OpenPanel(UIPanelType::GameSettingPanel);
    ui().ClosePanel("GameSettingPanel");
    Answered();
    EXPECT_EQ(panel->playTimeText->text(), "获取中");
}

TEST_P(OnlineScreens, TheRepairBuildsTheMissingHeadquartersOnlyAfterTheFirstStoryAndSaves) {
    struct Case {
        bool storyDone;
        const char* hint;
        bool built;
    };
    for (const Case& c : {Case{true, "修复成功!", true}, Case{false, "无需修复!", false}}) {
        SCOPED_TRACE(c.hint);
        auto& buildings = player().buildingLst;
        // Each case starts without building 2 and without story 1 among the completed ones,
        // whatever the new game or the case before left there. The second case needs this, since
        // the first one has just built it.
        std::erase_if(buildings, [](const Base::HQBuildingPtr& b) { return b && b->id == 2; });
        auto& stories = player().completedStoryLst;
        std::erase(stories, 1);
        if (c.storyDone) stories.push_back(1);
        // The saver counts across both cases, so each compares with the count at its own start.
        const int saves = saver->saves;
        Open(UIPanelType::GameSettingPanel);
        ASSERT_TRUE(driver.Click("FixBtn"));
        driver.Frames(1);
        EXPECT_EQ(LastHint(), c.hint);
        EXPECT_EQ(std::any_of(buildings.begin(), buildings.end(), [](const Base::HQBuildingPtr& b) { return b && b->id == 2; }),
                  c.built);
        // Holds for both cases: the press saves even when there was nothing to repair.
        EXPECT_EQ(saver->saves, saves + 1) << "a repair saves";
        ui().ClosePanel("GameSettingPanel");
        Settle();
    }
}

TEST_P(OnlineScreens, TheGuildTaskRepairLinksTheCountdownsAgain) {
    auto& countdowns = player().GetCounterDownData().GuildTaskCounterDownLst;
    auto& tasks = player().guildTaskLst;
    auto task = [](int32_t id, const std::string& guid) {
        auto t = std::make_shared<Base::GuildTask>();
        t->Id = id;
        t->guid = guid;
        return t;
    };
    tasks = {task(7, ""), task(9, "linked")};
    // Each entry is a task guid, a task id and a start time. The start times 1 to 5 are all
    // different and serve as marks: after the repair 3 and 4 are left, in that order.
    countdowns = {{"", 7, 1}, {"", 7, 2}, {"", 7, 3}, {"linked", 9, 4}, {"", 5, 5}};
    GameSettingPanel::FixedTask(player());
    // Task 7: the two first countdowns go, the third carries the task's new guid; the linked one
    // stays; the countdown of a task that does not exist goes.
    ASSERT_EQ(countdowns.size(), 2u);
    EXPECT_EQ(countdowns[0].StartTime, 3);
    // Task 7 came in with an empty guid; the repair gives it a new one of 32 characters, and the
    // countdown must carry the same.
    EXPECT_EQ(tasks[0]->guid.size(), 32u);
    EXPECT_EQ(countdowns[0].TaskGuid, tasks[0]->guid);
    EXPECT_EQ(countdowns[1].TaskGuid, "linked");
    EXPECT_EQ(tasks[1]->guid, "linked");
}

TEST_P(OnlineScreens, TheBackupSavesFirstAndQuittingSavesBeforeItQuits) {
    Open(UIPanelType::GameSettingPanel);
    EXPECT_FALSE(driver.IsVisible("GameSettingPanel/Box/SaveManager"));
    ASSERT_TRUE(driver.Click("SaveManagerBtn"));
    ASSERT_TRUE(driver.Click("BackupBtn"));
    driver.Frames(1);
    EXPECT_EQ(saver->saves, 1);
    EXPECT_EQ(LastHint(), "备份完毕");
    // Told not to throw, the parser gives a discarded value for bad text, which is no object, so
    // the next line fails the test in place of an exception.
    const auto backup = nlohmann::json::parse(Clipboard(), nullptr, false);
    ASSERT_TRUE(backup.is_object());
    EXPECT_EQ(backup["accountId"], player().accountId);

    Settle();
    ASSERT_TRUE(driver.Click("GameSettingPanel/Box/QuitBtn"));
    driver.Frames(1);
    ASSERT_NE(Box(), nullptr);
    // The first press only asks. Until it is confirmed, nothing is saved beyond the backup's one
    // save and the engine is not told to quit.
    EXPECT_FALSE(driver.engine().quitRequested());
    EXPECT_EQ(saver->saves, 1);
    ASSERT_TRUE(driver.Click("Confirm1Btn"));
    driver.Frames(1);
    // One save from the backup and one from quitting.
    EXPECT_EQ(saver->saves, 2);
    EXPECT_TRUE(driver.engine().quitRequested());
}

TEST_P(OnlineScreens, TheTransferCodeShowsOnlyWhenAskedAndIsNeverLogged) {
    Open(UIPanelType::GameSettingPanel);
    ASSERT_TRUE(driver.Click("SaveManagerBtn"));
    ASSERT_TRUE(driver.Click("ShowCodeBtn"));
    driver.Frames(1);
    // No account yet, so the press gives a hint and the transfer box stays hidden.
    EXPECT_EQ(LastHint(), "尚无账号，无法生成转移码!");
    EXPECT_FALSE(driver.IsVisible("GameSettingPanel/Box/SaveManager/Transfer"));
    ui().ClosePanel("GameSettingPanel");

    const int32_t id = SignUp("船长");
    Open(UIPanelType::GameSettingPanel);
    Answered();  // the play time
    ASSERT_TRUE(driver.Click("SaveManagerBtn"));
    EXPECT_FALSE(driver.IsVisible("GameSettingPanel/Box/SaveManager/Transfer"));
    ASSERT_TRUE(driver.Click("ShowCodeBtn"));
    // Built here from the same id and token, to compare with both forms: the label shows the code
    // in its spaced form, while the copy button gives it without the spaces.
    const std::string code = MakeTransferCode(id, AccountToken());
    ASSERT_FALSE(code.empty());
    EXPECT_TRUE(driver.IsVisible("GameSettingPanel/Box/SaveManager/Transfer"));
    EXPECT_EQ(driver.TextOf("GameSettingPanel/Box/SaveManager/Transfer/Code"), ShownTransferCode(code));
    ASSERT_TRUE(driver.Click("CopyCodeBtn"));
    EXPECT_EQ(Clipboard(), code);
    ASSERT_TRUE(driver.Click("CopyIdBtn"));
    EXPECT_EQ(Clipboard(), std::to_string(id));
    ui().ClosePanel("GameSettingPanel");
    Open(UIPanelType::GameSettingPanel);
    EXPECT_FALSE(driver.IsVisible("GameSettingPanel/Box/SaveManager/Transfer")) << "hidden again at the next opening";
    Answered();
    // Looks for the token alone, so a line holding it without the code's prefix and id is caught
    // too.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.message.find(AccountToken()), std::string::npos) << line.message;
}

TEST(TransferCodes, OnlyTheExactFormReads) {
    const std::string token(64, 'a');
    const std::string code = MakeTransferCode(12, token);
    EXPECT_EQ(code, "VK-12-" + token);
    // The 64 characters of the token are shown as eight groups of eight.
    EXPECT_EQ(ShownTransferCode(code), "VK-12-aaaaaaaa aaaaaaaa aaaaaaaa aaaaaaaa aaaaaaaa aaaaaaaa aaaaaaaa aaaaaaaa");
    // Blanks around the code and the spaces between the groups are both accepted, so a player can
    // type it as it is shown.
    for (const std::string& typed : {"  " + code + "\n", ShownTransferCode(code)}) {
        auto read = ReadTransferCode(typed);
        ASSERT_TRUE(read) << typed;
        EXPECT_EQ(read->accountId, 12);
        EXPECT_EQ(read->token, token);
    }
    // In order: nothing at all, no prefix, no id, an id with a leading zero, an id with a letter,
    // an id beyond 32 bits, a token that is too short, one with a character that is not allowed,
    // and one of 129 characters.
    for (const std::string& bad : std::vector<std::string>{std::string(""), "12-" + token, "VK--" + token, "VK-012-" + token, "VK-1x-" + token,
                                  "VK-99999999999-" + token, std::string("VK-12-short"), "VK-12-" + token + "!", "VK-12-" + std::string(129, 'a')})
        EXPECT_FALSE(ReadTransferCode(bad)) << bad;
    EXPECT_EQ(MakeTransferCode(0, token), "");
    EXPECT_EQ(MakeTransferCode(12, ""), "");
}

// ---------------- mail ----------------

TEST_P(OnlineScreens, TheMailListSyncsOnOpeningShowsTextAsTextAndClosesWhenEmpty) {
    ASSERT_GT(SignUp("船长"), 0);
    Open(UIPanelType::EmailPanel);
    Answered();
    EXPECT_FALSE(Opened(UIPanelType::EmailPanel)) << "no mail: the list closes";

    Mail("<color=red>补偿</color>", 10);
    Mail(std::string(60, 'x'), 20);
    Open(UIPanelType::EmailPanel);
    Answered();
    ASSERT_TRUE(Opened(UIPanelType::EmailPanel));
    ASSERT_EQ(player().mailLst.size(), 2u);
    std::vector<std::string> titles;
    for (int i = 0; i < 2; ++i) titles.push_back(driver.TextOf("Mails/View/Content/Mail[" + std::to_string(i) + "]/Title"));
    // The order of the two mails is not part of this check. Sorted, the title starting with '<'
    // comes before the one of x's.
    std::sort(titles.begin(), titles.end());
    EXPECT_EQ(titles[0], "<color=red>补偿</color>");
    // The title of 60 characters is cut to kServiceTitleLength and gets an ellipsis.
    EXPECT_EQ(titles[1], std::string(kServiceTitleLength, 'x') + "…");
    auto* title = driver.Find("Mails/View/Content/Mail[0]/Title");
    ASSERT_NE(title, nullptr);
    // The text read back could hold the tags even if they were drawn as colour, so the flag itself
    // is checked.
    EXPECT_FALSE(title->GetComponent<Engine::Text>()->richText);
}

TEST(MailItems, DaysLeftAreCutTowardZeroAndTheMarkShowsForZero) {
    const int64_t hour = Common::DateTime::TicksPerSecond * 3600;
    const int64_t now = 1000 * Common::DateTime::TicksPerDay;
    struct Case {
        int64_t expiresIn;
        int64_t days;
    };
    // In days these are 0.96, -0.83, -1.25 and 2.04, cut to 0, 0, -1 and 2. Rounding down would
    // give -1 and -2 for the two that are past, so a mail that expired 20 hours ago still counts
    // as 0 days.
    for (const Case& c : {Case{23 * hour, 0}, Case{-20 * hour, 0}, Case{-30 * hour, -1}, Case{49 * hour, 2}})
        EXPECT_EQ(MailItem::DaysLeft(now + c.expiresIn, now), c.days) << c.expiresIn / hour;
}

TEST_P(OnlineScreens, AClaimGoesOutOnceGrantsOnceAndSaves) {
    ASSERT_GT(SignUp("船长"), 0);
    Mail("补给", 100);
    Open(UIPanelType::EmailPanel);
    Answered();
    ASSERT_TRUE(driver.Click("Mails/View/Content/Mail[0]"));
    driver.Frames(1);
    ASSERT_TRUE(Opened(UIPanelType::MailDetailPanel));
    EXPECT_EQ(driver.TextOf("MailDetailPanel/Box/MailTitle"), "补给");
    const int32_t gold = Held(kGold);
    ASSERT_TRUE(driver.Click("GetRewardBtn"));
    // Calls the handler itself, so the second press arrives whatever state the button is in. The
    // checks below, 100 gold and not 200, and a single save, show that it had no effect.
    ui().GetCachedPanel<MailDetailPanel>(UIPanelType::MailDetailPanel)->ClickGetReward();  // a second press while out
    Answered();
    EXPECT_FALSE(Opened(UIPanelType::MailDetailPanel));
    EXPECT_EQ(Held(kGold), gold + 100);
    EXPECT_EQ(saver->saves, 1);
    EXPECT_NE(LastHint(), "领取失败!");
    EXPECT_TRUE(player().mailLst.empty());
    EXPECT_FALSE(Opened(UIPanelType::EmailPanel)) << "the last mail taken, the list closes";
}

TEST_P(OnlineScreens, AClaimAnsweredAfterTheScreenClosedStillGrantsAndSavesButOpensNothing) {
    ASSERT_GT(SignUp("船长"), 0);
    Mail("补给", 100);
    Mail("第二封", 5);
    std::optional<std::vector<Base::MailPtr>> mails;
    // The mails are fetched by hand and not by opening the mail list, so the check at the end that
    // this list is closed speaks of the claim alone.
    NetClientHelper::SyncMailLst(player().accountId, [&](const std::vector<Base::MailPtr>& m) { mails = m; });
    ASSERT_TRUE(Until([&] { return mails.has_value(); }));
    player().SetMailLst(*mails);
    ASSERT_EQ(mails->size(), 2u);
    const auto mail = mails->front();
    ui().OpenPanel(UIPanelType::MailDetailPanel, mail);
    driver.Frames(1);
    const int32_t gold = Held(kGold);
    ASSERT_TRUE(driver.Click("GetRewardBtn"));
    // Closed before Answered runs the frames that bring the reply in.
    ui().ClosePanel("MailDetailPanel");
    Answered();
    // Either mail may come first, so the expected gold, 100 or 5, is read from the one that was
    // claimed.
    EXPECT_EQ(Held(kGold), gold + mail->reward->items.at(0).count);
    EXPECT_EQ(saver->saves, 1);
    // Only the claimed mail leaves the player's list; the other stays.
    EXPECT_EQ(player().mailLst.size(), 1u);
    EXPECT_FALSE(Opened(UIPanelType::MailDetailPanel));
    EXPECT_FALSE(Opened(UIPanelType::EmailPanel));
}

// ---------------- gift codes ----------------

TEST_P(OnlineScreens, AGiftCodeIsCheckedInOrderAndRedeemedOnceAlsoAfterALoad) {
    core().code2RewardDic = {{"GIFT2026", 44}};
    // With the flag off the panel says that the reward list has not been fetched, though the table
    // above already holds a code.
    core().syncRewardCodeFlag = false;
    Open(UIPanelType::RewardCodePanel);
    EXPECT_EQ(ui().GetCachedPanel<RewardCodePanel>(UIPanelType::RewardCodePanel)->stateText->text(),
              "已拉取奖励列表:<color=red>【否】</color>");
    auto* input = driver.Find("RewardCodePanel/Box/Input")->GetComponent<Engine::InputField>();
    // The text is set on the field itself, which replaces the code left there by the attempt
    // before.
    auto redeem = [&](const std::string& code) {
        input->SetText(code);
        ASSERT_TRUE(driver.Click("ConfirmBtn"));
        driver.Frames(1);
    };
    redeem("");
    EXPECT_EQ(LastHint(), "请输入激活码！");
    redeem("gift2026");
    EXPECT_EQ(LastHint(), "该激活码不存在或已失效！") << "codes match exactly";
    // Neither the empty nor the unknown code has caused a save.
    EXPECT_EQ(saver->saves, 0);
    redeem("GIFT2026");
    EXPECT_TRUE(player().IsRewardCodeUsed("GIFT2026"));
    EXPECT_EQ(saver->saves, 1);
    EXPECT_EQ(driver.TextOf("RewardCodePanel/Box/Input/Text"), "GIFT2026") << "the input keeps the code";
    redeem("GIFT2026");
    EXPECT_EQ(LastHint(), "该激活码已使用！");
    EXPECT_EQ(saver->saves, 1);

    auto current = Base::CurrentPlayerSlot();
    auto reloaded = Base::SaveStore::FromSaveText(Base::SaveStore::SaveText(*current));
    // Puts the running game's player back in the slot after the load, so the teardown and the
    // helpers work on that one whatever the load left there.
    Base::CurrentPlayerSlot() = current;
    EXPECT_TRUE(reloaded->IsRewardCodeUsed("GIFT2026"));
}

// ---------------- ranking ----------------

TEST(RankRows, TheWatchCountKeepsItsFirstCharacter) {
    struct Case {
        int32_t watch;
        const char* shown;
    };
    // The first character stays and zeros follow: 1234 gives "1000" and 56789 gives "50000". For
    // -56 that character is the minus sign, hence "-0".
    for (const Case& c : {Case{7, "7"}, Case{1234, "1000"}, Case{56789, "50000"}, Case{0, "0"}, Case{-56, "-0"}})
        EXPECT_EQ(ContributionPlayerRankItem::RoundedWatch(c.watch), c.shown) << c.watch;
}

TEST_P(OnlineScreens, TheRankingShowsTheServiceRowsFromRankOneWithNamesAsText) {
    const int32_t id = SignUp("<b>船长</b>");
    ASSERT_GT(id, 0);
    Open(UIPanelType::RankListPanel);
    Answered();
    ASSERT_TRUE(driver.IsVisible("Ranks/View/Content/Row[0]"));
    // Rows are counted from 0 and ranks from 1.
    EXPECT_EQ(driver.TextOf("Ranks/View/Content/Row[0]/Rank"), "1");
    EXPECT_EQ(driver.TextOf("Ranks/View/Content/Row[0]/Name"), "<b>船长</b>");
    EXPECT_EQ(driver.TextOf("Ranks/View/Content/Row[0]/Id"), std::to_string(id));
    // A new account has watched nothing: the rounded count "0" is followed by the plus sign.
    EXPECT_EQ(driver.TextOf("Ranks/View/Content/Row[0]/Watch"), "贡献次数:0+");
}

// ---------------- advert status ----------------

TEST_P(OnlineScreens, TheAdvertTestsAreForDevelopersAndTheStatusFollowsTheLoadedVideo) {
    Open(UIPanelType::AdsStatusPanel);
    EXPECT_EQ(driver.TextOf("AdsStatusPanel/Box/State"), "准备就绪:False");
    EXPECT_FALSE(driver.IsVisible("AdsStatusPanel/Box/Tests"));
    const int32_t asked = player().requestAdsCount;
    // The test buttons are hidden here, so the handler is called directly: it has to refuse by
    // itself, and the request count must stay as it was.
    ui().GetCachedPanel<AdsStatusPanel>(UIPanelType::AdsStatusPanel)->ClickAdsTest();
    EXPECT_EQ(player().requestAdsCount, asked) << "refused outside a developer's game";
    ui().ClosePanel("AdsStatusPanel");

    // The setting is written and read again while the panel is closed; the next opening then shows
    // the test buttons.
    data.Write("settings.json", R"({"dev.testControls": "1"})");
    Common::Settings::Reload();
    Open(UIPanelType::AdsStatusPanel);
    ASSERT_TRUE(driver.IsVisible("AdsStatusPanel/Box/Tests"));
    ASSERT_TRUE(driver.Click("TestBtn"));
    // The request is counted at the press, before a video has loaded.
    EXPECT_EQ(player().requestAdsCount, asked + 1);
    EXPECT_TRUE(Until([&] { return driver.TextOf("AdsStatusPanel/Box/State") == "准备就绪:True"; }));
    ASSERT_TRUE(Until([&] { return driver.Find("AdvertOverlay/CloseBtn") != nullptr; }));
    ASSERT_TRUE(driver.Click("AdvertOverlay/CloseBtn"));
    driver.Frames(2);
    // Closing the advert uses up the loaded video, so the status goes back to not ready.
    EXPECT_EQ(driver.TextOf("AdsStatusPanel/Box/State"), "准备就绪:False");
}

// ---------------- the privacy policy ----------------

TEST_P(OnlineScreens, TheConsentBoxsPolicyLinkLeadsToAPolicyThatExists) {
    ui().ClearCanvas();
    Open(UIPanelType::PrivacyPanel);
    ASSERT_TRUE(driver.Click("LinkBtn"));
    const auto policy = Common::ReadAssetText(PrivacyPanel::kPolicyText);
    ASSERT_TRUE(policy);
    // The page on the service need not equal the game's text as a whole, so only the policy's
    // first line is looked for in it.
    const std::string firstLine = policy->substr(0, policy->find('\n'));
    if (GetParam() == "local") {
        // No service on the web: the game's own policy takes the summary's place.
        EXPECT_EQ(driver.TextOf("PrivacyPanel/Box/Text"), *policy);
        return;
    }
    auto& opened = driver.backend().openedUrls;
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], NetTransport().ServiceUrl(PrivacyPanel::kPolicyPage));
    // Fetches the very address the link opened, so a link to a page the service does not have
    // fails here.
    RawReply page = Await(NetTransport(), false, opened[0], {}, {});
    EXPECT_EQ(page.status, 200);
    EXPECT_NE(page.body.find(firstLine), std::string::npos);
}

// The first value, "local", gives the tests ending in /0 and "live" those ending in /1.
INSTANTIATE_TEST_SUITE_P(Service, OnlineScreens, ::testing::Values("local", "live"));

}  // namespace
}  // namespace Varnok::Testing
