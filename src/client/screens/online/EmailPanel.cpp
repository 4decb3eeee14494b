/*
 * Opening draws the mails the player already holds, then asks the service and stores its answer in
 * the player's list. After that the screen is redrawn by the reply itself or by MailChanged, whose
 * handler also closes the panel when there is no player or no mail. The token in session_ ties a
 * reply to the opening that asked for it.
 */
#include "client/screens/online/EmailPanel.h"

#include "client/GameHelper.h"
#include "client/NetClientHelper.h"
#include "client/ScreenRegistry.h"
#include "client/ServiceText.h"
#include "client/UIManager.h"
#include "core/EEvent.h"
#include "platform/base/DateTime.h"
#include "platform/base/Format.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Ui.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerData.h"

namespace Varnok::Client {

int64_t MailItem::DaysLeft(int64_t expireTicks, int64_t nowTicks) {
    // An expiry 3 days and one tick ahead gives 3, and one half a day ahead gives 0. Half a day
    // past also gives 0, since integer division drops the fraction on both sides of zero.
    return (expireTicks - nowTicks) / Common::DateTime::TicksPerDay;
}

void MailItem::DrawToDo(const Base::MailPtr& mail) {
    if (!mail) return;
    titleText->SetText(ShownServiceText(mail->title, kServiceTitleLength));
    const int64_t days = DaysLeft(mail->expiretime, GameHelper::GetCurrentTimeTick());
    dateText->SetText(Common::StrFormat("{0}天后过期", days));
    expiredRoot->SetActive(days == 0);
}

void MailItem::ClickMail() {
    if (data) UIManager::Instance().OpenPanel(UIPanelType::MailDetailPanel, data);
}

void EmailPanel::Awake() {
    UIPanel::Awake();
    mailLst_ = UIList<Base::MailPtr, MailItem>::Create(mailLstRoot, false);
}

void EmailPanel::Bind(const std::vector<Base::MailPtr>& mails) {
    // A click on a row is passed to the item's ClickMail, which opens the detail with the mail the
    // row holds.
    if (mailLst_) mailLst_->Init(mails, nullptr, [](const Base::MailPtr&, MailItem* item) { item->ClickMail(); });
}

void EmailPanel::OnOpen() {
    // A new token for each opening: a reply asked for by an earlier opening finds its token
    // expired, even though the panel is open again.
    session_ = std::make_shared<char>();
    auto player = Base::CurrentPlayerSlot();
    if (!player) return;
    Bind(player->mailLst);
    // The callback holds the token weakly; a strong copy would keep it alive after OnClose and the
    // test in the reply would never fail.
    std::weak_ptr<char> session = session_;
    NetClientHelper::SyncMailLst(player->accountId, [this, session](const std::vector<Base::MailPtr>& mails) {
        // The list is the player's whatever became of the screen; only an open screen draws it
        // (an empty one closes it through MailChanged).
        if (auto p = Base::CurrentPlayerSlot()) p->SetMailLst(mails);
        // The token is tested before IsOpen because it dies with the panel, and the short circuit
        // then keeps the callback from using a panel that is gone.
        if (!session.expired() && IsOpen()) Bind(mails);
    });
}

void EmailPanel::OnClose() { session_.reset(); }

void EmailPanel::AddListeners() {
    AddListener(Base::EEvent::MailChanged, [this](const Base::MsgParam&) {
        auto player = Base::CurrentPlayerSlot();
        if (!player || player->mailLst.empty()) {
            ClosePanel();
            return;
        }
        Bind(player->mailLst);
    });
}

// Two mails of a new game's account: one with a day left and a reward, one expiring today.
static PanelArgs EmailPreview() {
    auto player = Base::CurrentPlayerSlot();
    if (!player) return PanelArgs{};
    const int64_t now = GameHelper::GetCurrentTimeTick();
    auto first = std::make_shared<Base::MailData>();
    first->mailId = 1;
    first->title = "欢迎来到主基地";
    first->content = "这是给新船长的补给。";
    first->time = now;
    first->expiretime = now + 3 * Common::DateTime::TicksPerDay + 1;
    first->reward = std::make_shared<Base::CommonReward>();
    // Copying the mail copies its reward pointer, so both preview mails share one reward object.
    auto second = std::make_shared<Base::MailData>(*first);
    second->mailId = 2;
    second->title = "限时补偿";
    second->expiretime = now + Common::DateTime::TicksPerDay / 2;
    // Put into the current player's list, since OnOpen reads the mails from there; the panel takes
    // no arguments.
    player->mailLst = {first, second};
    return PanelArgs{};
}

VARNOK_CLASSES(EmailPanel) {
    Engine::Registry::Register<MailItem>("MailItem", "BaseUIItem")
        .Field("titleText", &MailItem::titleText).Required()
        .Field("dateText", &MailItem::dateText).Required()
        .Field("expiredRoot", &MailItem::expiredRoot).Required()
        .Bind("ClickMail", &MailItem::ClickMail);
}

VARNOK_SCREEN(EmailPanel) {
    screen.Field("mailLstRoot", &EmailPanel::mailLstRoot).Required().Preview(EmailPreview);
}

}  // namespace Varnok::Client
