// The first screen of a new game: the leader wakes up after the opening sequence, gathers three
// memory fragments, gives a name (checked here, then by the web service) and picks a face, and
// "wake up" registers the account and sends the new leader on the first expedition.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/UIPanel.h"

namespace Varnok::Engine {
class Button;
class Image;
class InputField;
class PlayableDirector;
class Text;
}  // namespace Varnok::Engine

namespace Varnok::Base {
struct AccountInfo;
}

namespace Varnok::Client {

class CreateRolePanel;

// What a debug path opens the screen with: jumpStory leaves out the opening sequence.
struct CreateRoleOption {
    bool jumpStory = false;
};

// One face of the picker; its index is the portrait number the save keeps.
class PortraitSelectItem : public Engine::Component {
public:
    Engine::Image* image = nullptr;
    int32_t index = 0;
    CreateRolePanel* panel = nullptr;
    void Init(CreateRolePanel* owner) { panel = owner; }
    void ClickItem();
    void RefreshSelect(int32_t selected);
};

class CreateRolePanel : public UIPanel {
public:
    struct Args {
        CreateRoleOption option;
    };
    Args args;

    // The story events of the creation, each the answer to one of the leader's questions.
    static constexpr int32_t kWakeStory = 82;
    static constexpr int32_t kNameStory = 83;
    static constexpr int32_t kPortraitStory = 84;
    static constexpr int32_t kProfessionStory = 85;
    // The first expedition a new leader goes on.
    static constexpr int32_t kTutorialArea = -2;
    static constexpr int32_t kFragmentCount = 3;

    Engine::PlayableDirector* director = nullptr;
    Engine::GameObject* openingRoot = nullptr;
    Engine::GameObject* memoryRoot = nullptr;
    Engine::GameObject* questionRoot = nullptr;
    Engine::GameObject* nameInputRoot = nullptr;
    Engine::InputField* nameInput = nullptr;
    Engine::GameObject* portraitSelectRoot = nullptr;
    Engine::GameObject* portraitLstRoot = nullptr;
    Engine::GameObject* wakeupBtnRoot = nullptr;
    Engine::Button* wakeupBtn = nullptr;
    Engine::GameObject* memoryBtnRoot = nullptr;
    Engine::Text* nameText = nullptr;    // the name given so far
    Engine::Text* reasonText = nullptr;  // why the last wake-up failed

    int32_t selectedIdx = -1;
    std::vector<PortraitSelectItem*> selectLst;
    int32_t collectMemoryCount = 0;

    void Awake() override;
    void OnOpen() override;
    void AddListeners() override;
    void OnClose() override;
    void Update() override;
    void OnDestroy() override;

    void StartCreateRole();
    void ClickSkipOpening();
    void ClickMemoryFragment(Engine::GameObject* fragment);
    // The layout's fragment buttons name their fragment under memoryRoot.
    void ClickMemoryFragmentNamed(const std::string& fragmentName);
    void ClickRecall();
    void ClickMyName();
    void OnConfirmName();
    void ClickCloseName();
    void ClickMyPortrait();
    void ChangePortrait(int32_t index);
    void OnConfirmPortrait();
    void ClickMyProfession();
    void ClickWakeUp();

    // Whether a name check or the wake-up's login is waiting for the web service.
    bool NameCheckWaiting() const { return nameWaiting_; }
    bool LoginWaiting() const { return loginWaiting_; }

private:
    void NameChecked(const std::string& name, bool accepted);
    void LoggedIn(const Base::AccountInfo& account);
    void LoginRefused(const std::string& reason);
    void RefreshNameText();
    bool creationStarted_ = false;
    bool nameWaiting_ = false;
    bool loginWaiting_ = false;
    // Replies that come back after the screen is gone find this expired.
    std::shared_ptr<CreateRolePanel*> alive_ = std::make_shared<CreateRolePanel*>(this);
};

}  // namespace Varnok::Client
