// The inn's recruit draws: one or ten paid with the global store's goods, and the gem ten, free
// every two days or at once for 1000 gems. The shopkeeper greets, today's favoured professions
// show in a strip, recruits who found the barracks full are named when the result is closed, and
// a one-time offer gives a strong soldier after its story and an advert.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/UIList.h"
#include "client/UIPanel.h"

namespace Varnok::Config {
struct ProfessionConfig;
}

namespace Varnok::Base {
class CommonSingleReward;
}

namespace Varnok::Engine {
class Text;
}

namespace Varnok::Client {

class CommonRewardItem;
class CounterDownItem;
class ResBarRoot;
class RolePoolUpItem;
class ShadowPortrait;
class UISelect;

class DrawCardPanel : public UIPanel {
public:
    static constexpr int32_t kGateStoryTask = 5;
    static constexpr int32_t kGateAdverts = 100;
    static constexpr int32_t kShopkeeperRole = 1005;
    static constexpr int32_t kGemTenDays = 2;
    static constexpr int32_t kGemTenPrice = 1000;
    static constexpr int32_t kOfferStory = 108;
    static constexpr int32_t kOfferStoryTask = 29;

    UIListRoot* rewardLstRoot = nullptr;
    UIListRoot* rolePoolUpLstRoot = nullptr;
    ShadowPortrait* shopkeeper = nullptr;
    Engine::Text* dialogText = nullptr;
    ResBarRoot* resBarRoot = nullptr;
    CounterDownItem* counterDownItem = nullptr;
    UISelect* gemPriceSelect = nullptr;
    Engine::GameObject* newbieRoleBtn = nullptr;
    Engine::GameObject* resultRoot = nullptr;   // the result and its close button
    Engine::GameObject* drawButtons = nullptr;  // hidden while a result shows

    std::vector<std::shared_ptr<Base::CommonSingleReward>> curRewardLst;
    std::vector<std::string> nameStrLst;

    void OnOpen() override;
    void AddListeners() override;

    void OnClickDrawOne();
    void OnClickDrawTen();
    void OnClickDrawTenGem();
    void OnClickCloseDrawResult();
    void PlayDrawCardResultAnim();
    void ShopkeeperDrawResult();
    void OnClickRank();
    void ClickNewbieRole();
    void ClickClose() { ClosePanel(); }

    void ShopkeeperWelcome();
    void RefreshResult();
    void RefreshCounterDown();
    static std::string GetWelcomName(int32_t watchAdsCount);
    // Today's favoured professions: the first member entry of the weekday's reward row.
    static std::vector<const Config::ProfessionConfig*> RaisedProfessions();
    bool OfferPending() const { return offerPending_; }

private:
    void ShowResult(std::vector<std::shared_ptr<Base::CommonSingleReward>> result);
    void AskForOfferAdvert();
    std::unique_ptr<UIList<std::shared_ptr<Base::CommonSingleReward>, CommonRewardItem>> rewardLst_;
    std::unique_ptr<UIList<const Config::ProfessionConfig*, RolePoolUpItem>> rolePoolUpLst_;
    bool offerPending_ = false;
};

}  // namespace Varnok::Client
