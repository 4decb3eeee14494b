// One mail: its title, text, dates and rewards, and the claim. The service is asked once per
// claim (the button waits for the answer); the reward is granted and saved only when the service
// agreed, even when the answer comes after the screen closed.
#pragma once

#include <memory>
#include <set>

#include "client/UIList.h"
#include "client/UIPanel.h"
#include "player/PlayerRecords.h"

namespace Varnok::Base {
struct CommonSingleReward;
}

namespace Varnok::Engine {
class Button;
class Text;
}

namespace Varnok::Client {

class CommonRewardItem;

class MailDetailPanel : public UIPanel {
public:
    struct Args {
        Base::MailPtr mail;
    };
    Args args;

    Engine::Text* titleText = nullptr;
    Engine::Text* contentText = nullptr;
    Engine::Text* sendDateText = nullptr;
    Engine::Text* expiredDateText = nullptr;
    UIListRoot* rewardLstRoot = nullptr;
    Engine::Button* getRewardBtn = nullptr;

    void Awake() override;
    void OnOpen() override;
    void OnClose() override;
    void ClickGetReward();
    // The mails whose claim waits for the service's answer (one claim a mail at a time).
    static std::set<int32_t>& ClaimsOut();

private:
    Base::MailPtr mailData_;
    std::unique_ptr<UIList<std::shared_ptr<Base::CommonSingleReward>, CommonRewardItem>> rewardLst_;
    std::shared_ptr<char> session_;
};

}  // namespace Varnok::Client
