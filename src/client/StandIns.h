// The component that starts the title scene (the reward popup, once here, is
// client/screens/common/CommonRewardMessage.h, included for the code that reached it here).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "client/ClientCore.h"
#include "client/UIList.h"
#include "client/UIPanel.h"
#include "client/screens/common/CommonRewardMessage.h"
#include "units/SerializableRoleData.h"

namespace Varnok::Base {
class Adventurer;
class CommonReward;
}

namespace Varnok::Client {

// The component that starts the title screen in "StartUp".
class StartUpSceneInitiator : public SceneBehaviour {
public:
    void Start() override;
};
}  // namespace Varnok::Client
