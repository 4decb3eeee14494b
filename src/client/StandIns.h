// Small working versions of parts the later screens replace: the reward popup, and the components
// that start the title scene and the battle scene.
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

// The components that start the title screen in "StartUp" and the battle screen in "BattleScene".
class StartUpSceneInitiator : public SceneBehaviour {
public:
    void Start() override;
};
class BattleSceneStandIn : public SceneBehaviour, public ISceneManager {
public:
    void Start() override;
    void OnDestroy() override;
};
}  // namespace Varnok::Client
