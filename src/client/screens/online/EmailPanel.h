// The player's mail from the web service: fetched at every opening, listed by title and days left;
// a mail opens its detail, where its reward is claimed. The list closes itself once it is empty.
// Everything a mail says comes from outside: it is shown as plain text, cut to the room it has.
#pragma once

#include <cstdint>
#include <memory>

#include "client/UIList.h"
#include "client/UIPanel.h"
#include "player/PlayerRecords.h"

namespace Varnok::Engine {
class Text;
}

namespace Varnok::Client {

class MailItem : public UIListItem<Base::MailPtr> {
public:
    Engine::Text* titleText = nullptr;
    Engine::Text* dateText = nullptr;
    // Shown when the mail expires within the day (or expired less than a day ago).
    Engine::GameObject* expiredRoot = nullptr;

    void DrawToDo(const Base::MailPtr& mail) override;
    void ClickMail();
    // Whole days from `now` to the expiry, cut toward zero (both in game-clock ticks).
    static int64_t DaysLeft(int64_t expireTicks, int64_t nowTicks);
};

class EmailPanel : public UIPanel {
public:
    UIListRoot* mailLstRoot = nullptr;

    void Awake() override;
    void OnOpen() override;
    void OnClose() override;
    void AddListeners() override;

private:
    void Bind(const std::vector<Base::MailPtr>& mails);
    std::unique_ptr<UIList<Base::MailPtr, MailItem>> mailLst_;
    // Lives while the screen is open: the list a late reply brings is kept, never drawn.
    std::shared_ptr<char> session_;
};

}  // namespace Varnok::Client
