// The reward popup ("CommonReward" of the client core's popups): a floating box on the top layer
// with a title and up to four lists of what a reward held (items, equipment, cards, members).
// It only shows: whoever granted the reward has granted and saved it before. It is no screen of
// the screen manager: each call makes one popup, and it lives until its close destroys it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "client/UIList.h"

namespace Varnok::Base {
class CommonReward;
class CommonSingleReward;
}  // namespace Varnok::Base

namespace Varnok::Client {

class CommonRewardItem;

class CommonRewardMessage : public Engine::Component {
public:
    static constexpr const char* kDefaultTitle = "——·获得奖励·——";
    static constexpr const char* kHomeBaseTitle = "主基地\r\n——·获得奖励·——";

    using SingleRewardList = UIList<std::shared_ptr<Base::CommonSingleReward>, CommonRewardItem>;

    Engine::Text* titleText = nullptr;
    UIListRoot* memberLstRoot = nullptr;
    UIListRoot* itemLstRoot = nullptr;
    UIListRoot* equipLstRoot = nullptr;
    UIListRoot* cardLstRoot = nullptr;
    std::unique_ptr<SingleRewardList> memberLst;
    std::unique_ptr<SingleRewardList> itemLst;
    std::unique_ptr<SingleRewardList> equipLst;
    std::unique_ptr<SingleRewardList> cardLst;
    Engine::GameObject* roleLevelUpComponent = nullptr;  // optional; never shown here
    std::function<void()> closeEvent;
    bool isLevelUp = false;

    void Awake() override;
    void Init(const std::shared_ptr<Base::CommonReward>& reward, const std::shared_ptr<Base::CommonReward>& extraReward);
    void InitTitle(const std::string& title);
    void CloseReward();

    // How the home base shows a reward just granted: nothing for a reward marked not to show or
    // an empty one, the redirect's own showing while one is set, else the popup, titled for the
    // home base when it went to the global store. The popup shown, or none.
    static CommonRewardMessage* ShowGrantedReward(const std::shared_ptr<Base::CommonReward>& reward, bool homeBase);

private:
    void Lists();
};

}  // namespace Varnok::Client
