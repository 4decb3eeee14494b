// One guild task: what it asks, the role slots of a dispatch with its success and injury chances,
// the reward, and the dispatch (or accept) button, or for a task that asks for items the items and
// the submit button.
#pragma once

#include <memory>
#include <vector>

#include "client/UIList.h"
#include "client/UIPanel.h"
#include "client/screens/common/ResBars.h"
#include "client/screens/common/RoleReviewItem.h"
#include "player/PlayerRecords.h"

namespace Varnok::Engine {
class Text;
}

namespace Varnok::Config {
struct GuildTaskConfig;
}

namespace Varnok::Client {

class UISelect;

// A reward pool's items, score items scaled by a rate (the best warzone's, for a task's reward).
class RewardPoolConfigResBar : public ResBarRoot {
public:
    const Config::RewardPoolConfig* rewardConfig = nullptr;
    float rate = 1;

    void RegisterEvent() override {}
    void Refresh() override;
    void SetConfig(int32_t rewardPoolId);
    void SetConfig(const Config::RewardPoolConfig* row);
    void SetRate(float value) { rate = value; }
    // Score items scaled by the rate, truncated toward zero; any other item as it is.
    static int32_t ApplyRewardRate(int32_t itemId, int32_t count, float rate);
};

class GuildTaskDetailPanel : public UIPanel {
public:
    struct Args {
        Base::GuildTaskPtr task;
    };
    Args args;

    Base::GuildTaskPtr taskInstance;
    std::vector<ChooseRoleData> dataLst;
    UIListRoot* chooseRoleLstRoot = nullptr;
    Engine::Text* titleText = nullptr;
    Engine::Text* contentText = nullptr;
    Engine::Text* ruleSkillText = nullptr;
    Engine::Text* btnText = nullptr;
    Engine::Text* successText = nullptr;
    Engine::Text* deathRateText = nullptr;
    RewardPoolConfigResBar* resBar = nullptr;
    ItemCostResBarRoot* costItemRoot = nullptr;
    Engine::GameObject* sendBtnObj = nullptr;
    Engine::GameObject* submitBtnObj = nullptr;
    UISelect* typeSelect = nullptr;

    void OnOpen() override;
    void AddListeners() override;
    void RefreshInfo();
    void HandleOnClickChoose(const ChooseRoleData& slot, ChooseRoleRoot* item);
    void ClickSend();
    void ClickSubmitItemLst();
    void ClickClose() { ClosePanel(); }

    // The two chances of a dispatch with these roles, in [0, 1].
    static float SuccessRate(const Config::GuildTaskConfig& row, const std::vector<ChooseRoleData>& slots);
    static float InjuryRate(const Config::GuildTaskConfig& row, const std::vector<ChooseRoleData>& slots);

private:
    const Config::GuildTaskConfig* Row() const;
    // The task is one of the player's own, not yet taken: only such a task can be sent out.
    bool CanDispatch() const;
    void DrawSlots();
    std::unique_ptr<UIList<ChooseRoleData, ChooseRoleRoot>> chooseRoleLst_;
};

}  // namespace Varnok::Client
