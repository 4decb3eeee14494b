// The team template list and page over a new game: apply only one's own, delete after asking,
// share codes through the clipboard, and pasted codes that are only ever shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/UIManager.h"
#include "client/UIPanelType.h"
#include "client/screens/online/TeamTemplatePanel.h"
#include "core/EEvent.h"
#include "core/MsgManager.h"
#include "platform/engine/Engine.h"
#include "onlinescreens/OnlineScreensFixture.h"

namespace Varnok::Testing {
namespace {

using namespace Varnok::Client;

// Runs the template list, its detail page and the code import for a player who owns one template,
// and reads the results from widgets, hints, the clipboard and the save counter. The constructor
// makes that template under account 7; tests then change the account id or add a copy to play
// another owner. Sharing puts a code on the clipboard, and watching a code builds a separate
// template for the detail page, so the player's list must stay as it was.
class TeamTemplates : public OnlineScreensTest {
protected:
    TeamTemplates() {
        player().accountId = 7;
        player().userName = "甲";
        // Added after the account id and name are set, because the template keeps those of its
        // maker: its page still shows Id:7 once the player has become account 8.
        player().AddNewTemplate("先锋队", *player().GetHeroLst().front(), {});
    }
    TeamTemplatePanel* OpenList() {
        ui().OpenPanel(UIPanelType::TeamTemplatePanel, player().teamTemplateLst);
        driver.Frames(1);
        return ui().GetCachedPanel<TeamTemplatePanel>(UIPanelType::TeamTemplatePanel);
    }
    std::string Clipboard() { return driver.engine().backend().Services().GetClipboard(); }
    bool Opened(UIPanelType type) { return ui().IsPanelOpening(type); }
};

TEST_F(TeamTemplates, OnlyOwnTemplatesApplyAndApplyingClosesTheList) {
    // A copy, so the new owner and name leave the player's first template as it is. It is added
    // before the list opens and so becomes row 1.
    auto foreign = std::make_shared<Base::TeamTemplate>(*player().teamTemplateLst[0]);
    foreign->accountId = 99;
    foreign->name = "别人的队";
    player().teamTemplateLst.push_back(foreign);
    int applied = 0;
    // The callback holds a reference to the local counter, so it must be removed before this test
    // returns. The same owner and event are used to remove it at the end.
    Base::MsgManager::Instance().AddListener(this, Base::EEvent::ApplyTeamTemplate, [&](const Base::MsgParam& p) {
        // The pointer form of any_cast gives null for another payload type, so a wrong message
        // leaves the count at 0 instead of throwing.
        const auto* t = std::any_cast<Base::TeamTemplatePtr>(&p.p1());
        // Pointers are compared: the event has to carry the stored template itself, and an equal
        // copy would not count.
        if (t && *t == player().teamTemplateLst[0]) ++applied;
    }, -1, false);
    ASSERT_NE(OpenList(), nullptr);
    EXPECT_EQ(driver.TextOf("TemplateLst/Content/TemplateRow[0]/Name"), "先锋队");
    EXPECT_TRUE(driver.IsVisible("TemplateLst/Content/TemplateRow[0]/Buttons/ApplyBtn"));
    EXPECT_FALSE(driver.IsVisible("TemplateLst/Content/TemplateRow[1]/Buttons/ApplyBtn"));
    // The hero's card is on the row.
    EXPECT_TRUE(driver.IsVisible("TemplateLst/Content/TemplateRow[0]/Units/UnitPrefab[0]"));
    EXPECT_TRUE(driver.Click("TemplateLst/Content/TemplateRow[0]/Buttons/ApplyBtn"));
    driver.Frames(1);
    EXPECT_EQ(applied, 1);
    EXPECT_FALSE(Opened(UIPanelType::TeamTemplatePanel));
    Base::MsgManager::Instance().RemoveListener(this, Base::EEvent::ApplyTeamTemplate);
}

TEST_F(TeamTemplates, DeletingAsksFirstThenEmptiesTheOpenListAndSaves) {
    ASSERT_NE(OpenList(), nullptr);
    // Two rounds follow: the first is cancelled and must change nothing, the second is confirmed.
    EXPECT_TRUE(driver.Click("TemplateLst/Content/TemplateRow[0]/Buttons/DeleteBtn"));
    driver.Frames(1);
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(player().teamTemplateLst.size(), 1u);  // nothing gone before the answer
    EXPECT_TRUE(driver.Click("ConfirmMessageBox/Box/CancelBtn"));
    driver.Frames(2);
    EXPECT_EQ(player().teamTemplateLst.size(), 1u);
    EXPECT_TRUE(driver.Click("TemplateLst/Content/TemplateRow[0]/Buttons/DeleteBtn"));
    driver.Frames(1);
    EXPECT_TRUE(driver.Click("ConfirmMessageBox/Box/Confirm1Btn"));
    driver.Frames(2);
    EXPECT_TRUE(player().teamTemplateLst.empty());
    EXPECT_FALSE(driver.IsVisible("TemplateLst/Content/TemplateRow[0]"));
    EXPECT_TRUE(Opened(UIPanelType::TeamTemplatePanel));
    // One save for both rounds, so the cancelled one wrote nothing.
    EXPECT_EQ(saver->saves, 1);
}

TEST_F(TeamTemplates, ASharedCodeWatchedBackShowsTheSameTeamAndAddsNothing) {
    ASSERT_NE(OpenList(), nullptr);
    EXPECT_TRUE(driver.Click("TemplateLst/Content/TemplateRow[0]/Buttons/DetailBtn"));
    driver.Frames(1);
    ASSERT_TRUE(Opened(UIPanelType::TeamTemplateDetailPanel));
    EXPECT_EQ(driver.TextOf("TeamTemplateDetailPanel/Box/Name"), "队伍名:先锋队");
    EXPECT_EQ(driver.TextOf("TeamTemplateDetailPanel/Box/PlayerName"), "军团长:甲");
    EXPECT_EQ(driver.TextOf("TeamTemplateDetailPanel/Box/Id"), "Id:7");
    EXPECT_TRUE(driver.Click("ShareBtn"));
    driver.Frames(1);
    EXPECT_EQ(LastHint(), "复制队伍模板成功！");
    const std::string code = Clipboard();
    ASSERT_FALSE(code.empty());
    // The page is removed first, so finding it open later proves that the import opened it.
    ui().ClearPanel("TeamTemplateDetailPanel");
    driver.Frames(1);

    // The import field starts with what was copied; another account's view of it shows the same team.
    player().accountId = 8;
    EXPECT_TRUE(driver.Click("WatchBtn"));
    driver.Frames(1);
    ASSERT_TRUE(Opened(UIPanelType::InputTextPanel));
    EXPECT_EQ(driver.TextOf("InputTextPanel/Box/Input"), code);
    EXPECT_TRUE(driver.Click("InputTextPanel/Box/ConfirmBtn"));
    driver.Frames(2);
    ASSERT_TRUE(Opened(UIPanelType::TeamTemplateDetailPanel));
    auto* page = ui().GetCachedPanel<TeamTemplateDetailPanel>(UIPanelType::TeamTemplateDetailPanel);
    ASSERT_NE(page, nullptr);
    // A different object with the same guid: the team was read from the code and not looked up in
    // the player's list.
    EXPECT_NE(page->_template, player().teamTemplateLst[0]);
    EXPECT_EQ(page->_template->guid, player().teamTemplateLst[0]->guid);
    EXPECT_EQ(driver.TextOf("TeamTemplateDetailPanel/Box/Id"), "Id:7");
    EXPECT_EQ(driver.TextOf("TeamTemplateDetailPanel/Box/PlayerName"), "军团长:甲");
    EXPECT_TRUE(driver.IsVisible("TeamTemplateDetailPanel/Box/RoleLst/Content/Review[0]"));
    EXPECT_EQ(player().teamTemplateLst.size(), 1u);
    EXPECT_EQ(saver->saves, 0);
}

TEST_F(TeamTemplates, ACodeThatDoesNotReadIsRefusedWithOneHintAndOpensNothing) {
    auto spoiled = std::make_shared<Base::TeamTemplate>(*player().teamTemplateLst[0]);
    // Copying a template copies only the pointer to its hero. Without this second copy the changed
    // profession would land in the player's own template too.
    spoiled->heroRole = std::make_shared<Base::SerializableRoleData>(*spoiled->heroRole);
    spoiled->heroRole->profession = 77777;
    // The third code comes from the regular encoder and is refused only for its hero's profession,
    // so a well-formed code is not enough. The last one is 307200 characters long.
    const std::vector<std::string> codes = {
        "", "not a code", Base::PlayerData::ToShareCode(*spoiled), std::string(300 * 1024, 'A'),
    };
    for (const auto& code : codes) {
        // Cut to 40 characters to keep a failure message readable with the longest code. An empty
        // code is fine here, since position 0 is valid for substr.
        SCOPED_TRACE(code.substr(0, 40));
        EXPECT_FALSE(WatchTeamTemplateCode(code));
        driver.Frames(1);
        EXPECT_EQ(LastHint(), "解析失败!请使用正确的代码!");
        EXPECT_FALSE(Opened(UIPanelType::TeamTemplateDetailPanel));
    }
    EXPECT_EQ(player().teamTemplateLst.size(), 1u);
}

TEST_F(TeamTemplates, NamesFromOtherPlayersAreShownAsTextAndCut) {
    auto t = std::make_shared<Base::TeamTemplate>(*player().teamTemplateLst[0]);
    // The tag has 11 characters, so the name is 211 long before it is cut.
    t->name = "<color=red>" + std::string(200, 'x');
    t->accountName = "名\n字";
    ui().OpenPanel(UIPanelType::TeamTemplateDetailPanel, t);
    driver.Frames(1);
    auto* name = driver.Find("TeamTemplateDetailPanel/Box/Name")->GetComponent<Engine::Text>();
    // With rich text off the tag is drawn as plain letters and cannot colour the label.
    EXPECT_FALSE(name->richText);
    EXPECT_EQ(name->text().rfind("队伍名:<color=red>", 0), 0u);
    // The size is in bytes. In UTF-8 the label takes 10 and the tag 11, so at most 58 of the 200
    // x's may remain.
    EXPECT_LT(name->text().size(), 80u);
    // The line break inside the account name is dropped, which keeps the label on one line.
    EXPECT_EQ(driver.TextOf("TeamTemplateDetailPanel/Box/PlayerName"), "军团长:名字");
}

}  // namespace
}  // namespace Varnok::Testing
