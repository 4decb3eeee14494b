// The replay list: the player's own battle and the service's replays, the version check before a
// replay plays, and uploading the own battle under a name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/UIManager.h"
#include "client/UIPanelType.h"
#include "client/screens/online/BattleReplayLstPanel.h"
#include "onlinescreens/OnlineScreensFixture.h"
#include "platform/engine/Ui.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

// Opens the replay list on hand-made entries, then checks the rows it draws and how it answers a
// click on the watch button. The whole list travels as the panel's opening argument, so a second
// Open replaces the rows of the first. The entries hold titles, ids and flags but no battle, which
// the second test relies on.
class BattleReplays : public OnlineScreensTest {
protected:
    // The version defaults to the running one, so an entry gets past the version check unless the
    // caller passes another.
    static BattleReplayDataPtr Entry(const std::string& title, const std::string& id, bool uploaded,
                                     const std::string& version = ReplayVersion()) {
        auto e = std::make_shared<BattleReplayData>();
        e->info = std::make_shared<Base::BattleReplayInfo>();
        e->info->version = version;
        e->info->uploadFlag = uploaded;
        e->title = title;
        e->accountId = id;
        return e;
    }
    void Open(const std::vector<BattleReplayDataPtr>& list) {
        ui().OpenPanel(UIPanelType::BattleReplayLstPanel, list);
        driver.Frames(1);
    }
    static std::string Row(int i) { return "ReplayLst/Content/ReplayRow[" + std::to_string(i) + "]"; }
};

TEST_F(BattleReplays, OwnBattleOffersUploadDownloadedOnesShowTheirUploaderAndReopeningRedraws) {
    // The two entries differ in title, id and upload flag at once, so the test does not tell which
    // of them decides the upload button.
    Open({Entry("风暴突围", "12", true), Entry(kOwnReplayTitle, "", false)});
    EXPECT_EQ(driver.TextOf(Row(0) + "/Title"), "风暴突围");
    EXPECT_EQ(driver.TextOf(Row(0) + "/Id"), "12");
    EXPECT_FALSE(driver.IsVisible(Row(0) + "/UploadBtn"));
    EXPECT_EQ(driver.TextOf(Row(1) + "/Title"), "【我的回忆】");
    EXPECT_EQ(driver.TextOf(Row(1) + "/Id"), "");
    EXPECT_TRUE(driver.IsVisible(Row(1) + "/UploadBtn"));
    Open({Entry("<b>黑石</b>\n" + std::string(40, 'x'), "7", true)});
    EXPECT_FALSE(driver.IsVisible(Row(1)));
    auto* title = driver.Find(Row(0) + "/Title")->GetComponent<Engine::Text>();
    // With rich text off, the tags in a title show as plain characters and cannot style the row.
    EXPECT_FALSE(title->richText);
    // The tags count towards the limit: 3 + 2 + 4 characters and seven x make 16, and the line
    // break is dropped without being counted.
    EXPECT_EQ(title->text(), "<b>黑石</b>xxxxxxx…");  // 16 characters, then the cut
}

TEST_F(BattleReplays, AReplayOfAnotherVersionOrABrokenOneNeverPlays) {
    struct Case {
        std::string version;
        std::string hint;
    };
    // Neither entry holds a battle, yet the first gets the version hint, so the version is checked
    // before the data.
    const std::vector<Case> cases = {{"0.0.1-old", "该回放来自其他版本，无法播放!"}, {ReplayVersion(), "回放数据已损坏，无法播放"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        Open({Entry("旧战", "3", true, c.version)});
        EXPECT_TRUE(driver.Click(Row(0) + "/WatchBtn"));
        driver.Frames(2);
        EXPECT_EQ(LastHint(), c.hint);
        EXPECT_FALSE(core().IsChangingScene());
        EXPECT_TRUE(ui().IsPanelOpening(UIPanelType::BattleReplayLstPanel));
    }
}

}  // namespace
}  // namespace Varnok::Testing
