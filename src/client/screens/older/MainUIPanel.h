// The old town of the older city game: the player's portrait, the day, the world level and the
// current story goal, and the ways to the town's management screens.
#pragma once

#include <cstdint>
#include <string>

#include "client/UIPanel.h"

namespace Varnok::Engine {
class Image;
class Text;
}  // namespace Varnok::Engine

namespace Varnok::Client {

// The day line of the town's header.
class HeadInfo : public Engine::Component {
public:
    Engine::Text* dateText = nullptr;
    Engine::Text* actionValueText = nullptr;  // not filled: the older game never had action points
    void RefreshDate();
};

class MainUIPanel : public UIPanel {
public:
    // The scene kind GameSceneChange carries when the game leaves for the town's street view.
    static constexpr int32_t kTownScene = 1;
    // The systems whose unlocking shows the rune and guild buttons.
    static constexpr int32_t kRuneSystem = 2;
    static constexpr int32_t kGuildSystem = 4;
    static constexpr const char* kNoGoal = "下一步的计划是?";

    HeadInfo* headInfo = nullptr;
    Engine::Text* worldLevel = nullptr;
    Engine::GameObject* infoRoot = nullptr;
    Engine::Image* playerImg = nullptr;
    Engine::Text* helpTipText = nullptr;
    Engine::GameObject* debugRoot = nullptr;  // the test controls, shown in a developer's game only

    void Awake() override;
    void OnOpen() override;
    void AddListeners() override;

    void ClickSetting();
    void ClickMember();
    void ClickSiegeConfig();
    void ClickMissionTeamConfig();
    void ClickTavern();
    void ClickRune();
    void ClickTrade();
    void ClickGuild();
    void ClickGuard();
    void ClickPlayerInfo();
    void ClickSave();
    void ClickTestBattle();
    void ClickLabScene();
    void ClickNothing() {}

    // The goal line of the player's story step, or kNoGoal when the step has no row.
    static std::string GoalText();

private:
    void RefreshGoal();
    void ShowSystemButton(int32_t system);
};

}  // namespace Varnok::Client
