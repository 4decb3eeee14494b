/*
 * A claim goes from ClickGetReward to the service, and its answer comes back into the player's
 * data. ClaimsOut is shared by all openings, so a mail that is closed and reopened during the wait
 * still shows a waiting button. The session token and mailData_ decide only whether the answer may
 * touch the screen; the grant and the save do not depend on them.
 */
#include "client/screens/online/MailDetailPanel.h"

#include <algorithm>

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/NetClientHelper.h"
#include "client/ScreenRegistry.h"
#include "client/ServiceText.h"
#include "client/screens/common/CommonRewardItem.h"
#include "core/DebugInfo.h"
#include "platform/base/DateTime.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerData.h"
#include "units/CommonReward.h"

namespace Varnok::Client {

void MailDetailPanel::Awake() {
    UIPanel::Awake();
    rewardLst_ = UIList<std::shared_ptr<Base::CommonSingleReward>, CommonRewardItem>::Create(rewardLstRoot, false);
}

void MailDetailPanel::OnOpen() {
    // Made anew at each opening, so an answer to a claim from an earlier opening no longer counts
    // as belonging to this screen.
    session_ = std::make_shared<char>();
    mailData_ = args.mail;
    if (!mailData_) {
        Base::DebugInfo::Error("MailDetailPanel: 没有邮件");
        ClosePanel();
        return;
    }
    titleText->SetText(ShownServiceText(mailData_->title, kServiceTitleLength));
    contentText->SetText(ShownServiceText(mailData_->content, kServiceBodyLength, true));
    sendDateText->SetText("发件时间:" + Common::DateTime{mailData_->time}.ToString());
    expiredDateText->SetText("到期时间:" + Common::DateTime{mailData_->expiretime}.ToString());
    // Stays empty for a mail without a reward, and the list is still filled from it, so no rows of
    // the mail shown before remain.
    std::vector<std::shared_ptr<Base::CommonSingleReward>> rewards;
    if (mailData_->reward) rewards = mailData_->reward->GetSingleRewards();
    if (rewardLst_) rewardLst_->Init(rewards);
    // A claim still out for this very mail keeps the button waiting.
    if (getRewardBtn) getRewardBtn->interactable = ClaimsOut().count(mailData_->mailId) == 0;
}

// Ends only the link to the screen. A claim on its way goes on, and its answer can still grant the
// reward.
void MailDetailPanel::OnClose() { session_.reset(); }

// Keyed by mail id and static, so the marks outlast the panel and its mail.
std::set<int32_t>& MailDetailPanel::ClaimsOut() {
    static std::set<int32_t> out;
    return out;
}

void MailDetailPanel::ClickGetReward() {
    if (!mailData_ || ClaimsOut().count(mailData_->mailId)) return;
    // Marked before the request is sent: a second click stops at the test above, and the answer
    // finds a mark to erase.
    ClaimsOut().insert(mailData_->mailId);
    // The button is an optional field of the screen, hence the null check here and in OnOpen.
    if (getRewardBtn) getRewardBtn->interactable = false;
    std::weak_ptr<char> session = session_;
    // The mail is captured on its own because mailData_ may name another mail by the time the
    // answer comes; this copy also keeps the claimed mail alive until then.
    NetClientHelper::ConfirmReceiveMail(mailData_->mailId, [this, session, mail = mailData_](bool ok) {
        // Erased whatever the answer, so a refused claim can be made again once the mail is
        // reopened.
        ClaimsOut().erase(mail->mailId);
        // Only the screen still showing this mail closes (and hints); a later one is left alone.
        const bool shown = !session.expired() && IsOpen() && mailData_ == mail;
        // Closing ends the session, so the value of shown is worked out beforehand and used again
        // for the failure hint.
        if (shown) ClosePanel();
        if (!ok) {
            if (shown) GameHelper::ShowHint("领取失败!");
            return;
        }
        // Fetched at the time of the answer, as there may be no player any more; then nothing is
        // granted.
        auto player = Base::CurrentPlayerSlot();
        if (!player) return;
        // Granted once: a mail no longer in the list was taken already.
        if (std::find(player->mailLst.begin(), player->mailLst.end(), mail) == player->mailLst.end()) return;
        player->GetMailReward(mail);
        // Saved after the grant, so that the stored data already contains the reward.
        ClientCore::Instance().SavePlayerData();
    });
}

// The first mail of the mail list's preview, with a little gold.
static PanelArgs MailDetailPreview() {
    auto mail = std::make_shared<Base::MailData>();
    mail->mailId = 1;
    mail->title = "欢迎来到主基地";
    mail->content = "这是给新船长的补给，请查收。\n祝航行顺利！";
    // The device's clock when the game's is not set yet (no service time before the title).
    mail->time = std::max(GameHelper::GetCurrentTimeTick(), Common::DateTime::Now().ticks);
    // Counted from the mail's own time and not from a second reading of the clock, so the two
    // dates shown lie exactly 3 days apart.
    mail->expiretime = mail->time + 3 * Common::DateTime::TicksPerDay;
    mail->reward = std::make_shared<Base::CommonReward>();
    mail->reward->AddItem(1, 100);
    return PanelArgs{mail};
}

VARNOK_SCREEN(MailDetailPanel) {
    screen.Arg("mail", &MailDetailPanel::Args::mail).Required()
        .Field("titleText", &MailDetailPanel::titleText).Required()
        .Field("contentText", &MailDetailPanel::contentText).Required()
        .Field("sendDateText", &MailDetailPanel::sendDateText).Required()
        .Field("expiredDateText", &MailDetailPanel::expiredDateText).Required()
        .Field("rewardLstRoot", &MailDetailPanel::rewardLstRoot).Required()
        .Field("getRewardBtn", &MailDetailPanel::getRewardBtn)
        .Bind("ClickGetReward", &MailDetailPanel::ClickGetReward)
        .Preview(MailDetailPreview);
}

}  // namespace Varnok::Client
