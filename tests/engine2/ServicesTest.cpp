// Outside services: the simulated rewarded video, local analytics and crash reports.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/base/Files.h"
#include "platform/base/Settings.h"
#include "platform/engine/Services.h"
#include "support/ScreenDriver.h"
#include "support/TestSupport.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Engine;

// The shared pointer keeps the loaded video alive after onLoaded has returned, so that a test can
// show it later. The listeners hold a reference to this log, so the log has to outlive the last
// callback of its video.
struct AdLog {
    std::vector<std::string> lines;
    std::shared_ptr<RewardedAd> ad;
};

// Loads a video for a placement; every callback of that video is written to its own log.
void Load(IAdvertService& ads, const std::string& placement, AdLog& log) {
    AdRequest r;
    r.placementId = placement;
    r.userId = "42";
    AdLoadListener l;
    l.onError = [&log](int code, const std::string& m) { log.lines.push_back("error " + std::to_string(code) + " " + m); };
    l.onLoaded = [&log](std::shared_ptr<RewardedAd> ad) {
        log.lines.push_back("loaded " + ad->request().placementId + " for " + ad->request().userId);
        // The interaction listener is set inside onLoaded, before the video is handed to the log.
        // No test can therefore show the video while nobody listens, which would lose the show
        // line.
        AdInteractionListener i;
        i.onShow = [&log] { log.lines.push_back("show"); };
        i.onSkip = [&log] { log.lines.push_back("skip"); };
        i.onComplete = [&log] { log.lines.push_back("complete"); };
        i.onReward = [&log](bool valid, const std::string&, const std::string&) { log.lines.push_back(valid ? "reward valid" : "reward invalid"); };
        i.onClose = [&log] { log.lines.push_back("close"); };
        ad->SetInteractionListener(i);
        log.ad = ad;
    };
    ads.LoadRewardVideo(r, l);
}

TEST(AdvertTest, TheSimulatedVideoPaysOnlyWhenWatchedToTheEndEachRequestItsOwnReward) {
    ScreenDriver d;
    OutsideServices::Reset();
    auto& ads = OutsideServices::Adverts();
    AdLog early;
    // Asked before Init, the request is answered through onError, and the log holds that one line
    // and no video.
    Load(ads, "730581236", early);
    d.Frames(1);
    EXPECT_EQ(early.lines, (std::vector<std::string>{"error -1 advert service not initialised"}));

    std::string init;
    ads.Init([&](bool ok, const std::string& m) { init = (ok ? "ok " : "failed ") + m; });
    d.Frames(1);
    EXPECT_EQ(init, "ok desktop simulation");
    AdLog first, second;
    Load(ads, "730581236", first);
    Load(ads, "521704186", second);  // asked while the first is still loading
    // Both requests are still open when this wait begins, so the check on the first log also
    // proves that the second answer did not land in it.
    d.Seconds(0.6);
    ASSERT_TRUE(first.ad && second.ad);
    EXPECT_EQ(first.lines, (std::vector<std::string>{"loaded 730581236 for 42"}));

    first.ad->Show();
    d.Frames(1);
    EXPECT_NE(d.Dump().find("广告（模拟）"), std::string::npos) << d.Dump();
    EXPECT_NE(d.TextOf("Countdown").find("5"), std::string::npos);
    // Two seconds leave the countdown unfinished. Closing now has to report skip, then an invalid
    // reward, then close, in exactly that order.
    d.Seconds(2);
    EXPECT_TRUE(d.Click("CloseBtn"));  // closed after two of five seconds
    EXPECT_EQ(first.lines, (std::vector<std::string>{"loaded 730581236 for 42", "show", "skip", "reward invalid", "close"}));
    EXPECT_FALSE(d.IsVisible("AdvertOverlay"));

    second.ad->Show();
    // A little over the five seconds of the video. Completion and the valid reward arrive without
    // a click, while close waits for the button below.
    d.Seconds(5.2);
    EXPECT_EQ(second.lines, (std::vector<std::string>{"loaded 521704186 for 42", "show", "complete", "reward valid"}));
    EXPECT_TRUE(d.Click("CloseBtn"));
    EXPECT_EQ(second.lines.back(), "close");
    // The first video's listeners heard nothing of the second.
    EXPECT_EQ(first.lines.size(), 5u);
    // The services are reached through static calls, so an initialised advert service would
    // otherwise carry over into the next test.
    OutsideServices::Reset();
}

std::string Slurp(const std::filesystem::path& p) { return Common::ReadFileText(p).value_or(""); }

TEST(AnalyticsAndCrashReportsTest, OffWithoutTheirSettingAndWritingLocalFilesWithIt) {
    TempDataDir data;
    Common::Settings::Reload();
    LogCapture log;
    LocalAnalytics off;
    EXPECT_FALSE(off.Init(Common::Settings::Get(kAnalyticsKeySetting), "android_all", ""));  // shipped empty
    // An event sent after a refused Init is dropped: not even an empty file may appear.
    off.CustomEvent("completeStory_1", 1, {});
    EXPECT_FALSE(std::filesystem::exists(LocalAnalytics::File()));
    EXPECT_FALSE(off.Init("not-a-key", "android_all", ""));
    EXPECT_FALSE(log.Contains("not-a-key"));  // the key itself is never logged

    // Thirty-two hexadecimal digits in mixed case are accepted, while the short text with dashes
    // above is refused.
    const std::string key = "0123456789abcdef0123456789ABCDEF";
    LocalAnalytics on;
    on.SetBackgroundSessions(true);
    ASSERT_TRUE(on.Init(key, "android_all", ""));
    on.CustomEvent("completeStory_3", 1, {{"主线名称", "序章"}, {"玩家id", "42"}});
    on.Pause();
    // The file is read while the analytics object still lives, so the events must be on disk by
    // the time Pause returns.
    std::string text = Slurp(LocalAnalytics::File());
    EXPECT_NE(text.find("\"event\":\"session_start\",\"channel\":\"android_all\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"event\":\"completeStory_3\",\"count\":1,\"params\":{\"主线名称\":\"序章\",\"玩家id\":\"42\"}"), std::string::npos) << text;
    EXPECT_NE(text.find("\"event\":\"pause\""), std::string::npos);
    EXPECT_EQ(text.find(key), std::string::npos);

    LocalCrashReports crashOff;
    EXPECT_FALSE(crashOff.Init(Common::Settings::Get(kCrashReportIdSetting)));
    // Without a successful Init a report writes nothing and answers an empty path.
    EXPECT_TRUE(crashOff.Report("std::runtime_error", "boom", "").empty());
    EXPECT_FALSE(crashOff.Init("0123456789a"));  // eleven characters
    LocalCrashReports crash;
    // Ten characters pass where eleven were refused just above.
    ASSERT_TRUE(crash.Init("0a1b2c3d4e"));
    auto file = crash.Report("std::runtime_error", "boom", "Battle.Update");
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(file.parent_path(), data.Path() / "CrashReports");
    std::string report = Slurp(file);
    EXPECT_NE(report.find("kind: std::runtime_error\nmessage: boom\ntrace:\nBattle.Update"), std::string::npos) << report;
    Common::Settings::Reload();
}

}  // namespace
}  // namespace Varnok::Testing
