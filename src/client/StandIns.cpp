#include "client/StandIns.h"

#include <algorithm>

#include "client/GameHelper.h"
#include "client/UIManager.h"
#include "platform/base/Format.h"
#include "platform/base/Preferences.h"
#include "units/CommonReward.h"

namespace Varnok::Client {
namespace {

Engine::Engine& E() { return Engine::Engine::Get(); }


}  // namespace

void CommonRewardMessage::Init(const std::shared_ptr<Base::CommonReward>& reward,
                               const std::shared_ptr<Base::CommonReward>& extraReward) {
    InitTitle("——·获得奖励·——");
    std::string text = reward ? reward->GetRewardStr() : std::string();
    if (extraReward && !extraReward->IsEmpty()) text += "\n" + extraReward->GetRewardStr();
    if (content) content->SetText(text);
}

void CommonRewardMessage::InitTitle(const std::string& text) {
    if (title) title->SetText(text);
}

void CommonRewardMessage::ClickClose() {
    auto done = std::move(closeEvent);
    E().Destroy(gameObject());
    if (done) done();
}


// The privacy screen until the player has agreed once, then the title screen.
void StartUpSceneInitiator::Start() {
    if (Common::Preferences::GetInt("Privacy", 0) == 1) UIManager::Instance().OpenPanel(UIPanelType::StartUpPanel);
    else UIManager::Instance().OpenPanel(UIPanelType::PrivacyPanel);
}

}  // namespace Varnok::Client
