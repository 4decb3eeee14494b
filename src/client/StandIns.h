// Small working versions of parts the later screens replace: the reward popup, and the component
// that starts the title scene.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "client/ClientCore.h"
#include "client/UIList.h"
#include "client/UIPanel.h"
#include "units/SerializableRoleData.h"

namespace Varnok::Base {
class Adventurer;
class CommonReward;
}

namespace Varnok::Client {

// The reward popup ("CommonReward"): the title and one line of what the reward holds.
class CommonRewardMessage : public Engine::Component {
public:
    Engine::Text* title = nullptr;
    Engine::Text* content = nullptr;
    std::function<void()> closeEvent;
    void Init(const std::shared_ptr<Base::CommonReward>& reward, const std::shared_ptr<Base::CommonReward>& extraReward);
    void InitTitle(const std::string& text);
    void ClickClose();
};

// The component that starts the title screen in "StartUp".
class StartUpSceneInitiator : public SceneBehaviour {
public:
    void Start() override;
};
}  // namespace Varnok::Client
