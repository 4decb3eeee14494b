#include "client/StandIns.h"

#include <algorithm>

#include "client/GameHelper.h"
#include "client/UIManager.h"
#include "platform/base/Format.h"
#include "platform/base/Preferences.h"
#include "units/CommonReward.h"

namespace Varnok::Client {
// The privacy screen until the player has agreed once, then the title screen.
void StartUpSceneInitiator::Start() {
    if (Common::Preferences::GetInt("Privacy", 0) == 1) UIManager::Instance().OpenPanel(UIPanelType::StartUpPanel);
    else UIManager::Instance().OpenPanel(UIPanelType::PrivacyPanel);
}

}  // namespace Varnok::Client
