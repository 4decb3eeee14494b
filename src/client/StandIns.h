// Screens of the management panels and the missions that the client core's parts open, as small
// working versions until those screens are built: the text-input screen, the black screen, the
// reward popup, the title screen and the home base's and battle scene's starting components.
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

// Arguments: [0] the action on the text, [1] the limit (-1: none), [2] the title, [3] the initial text.
class InputTextPanel : public UIPanel {
public:
    Engine::Text* titleText = nullptr;
    Engine::InputField* inputField = nullptr;
    void OnOpen() override;
    void ClickConfirm();
    void ClickClose() { ClosePanel(); }
};

// Arguments: [0] the duration in seconds (float), [1] the action run when the screen is black.
class BlackScreenPanel : public UIPanel {
public:
    Engine::Image* black = nullptr;
    void OnOpen() override;
    void Update() override;

private:
    float duration_ = 1, elapsed_ = 0;
    bool ran_ = false;
    std::function<void()> action_;
};

using SelectRolesAction = std::function<void(const std::vector<std::shared_ptr<Base::Adventurer>>&)>;

// One row of the multi-role selection: the role's name and level; its "SingleSelected" mark shows
// it is chosen.
class SelectRoleItem : public UIListItem<Base::RoleDataPtr> {
public:
    void DrawToDo(const Base::RoleDataPtr& role) override;
};

// Arguments: [0] the role records, [1] how many may be chosen, [2] the action on the chosen units
// (SelectRolesAction), [3] an optional description. Confirming closes the screen and runs the
// action with the chosen units, which may be none.
class SelectMultiRolePanel : public UIPanel {
public:
    UIListRoot* listRoot = nullptr;
    Engine::Text* descText = nullptr;
    Engine::Text* countText = nullptr;
    std::vector<Base::RoleDataPtr> chosen;
    void OnOpen() override;
    void ClickConfirm();
    void ClickClose() { ClosePanel(); }

private:
    void Toggle(const Base::RoleDataPtr& role);
    void Redraw();
    std::unique_ptr<UIList<Base::RoleDataPtr, SelectRoleItem>> list_;
    std::vector<Base::RoleDataPtr> roles_;
};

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

// The components that start the stand-in scenes: the title screen in "StartUp" and the battle screen in "BattleScene" (whose button returns from the battle).
class StartUpSceneInitiator : public SceneBehaviour {
public:
    void Start() override;
};
class BattleSceneStandIn : public SceneBehaviour, public ISceneManager {
public:
    void Start() override;
    void OnDestroy() override;
};
class BattleStandInPanel : public UIPanel {
public:
    Engine::Text* info = nullptr;
    void OnOpen() override;
    void ClickBack();
};

}  // namespace Varnok::Client
