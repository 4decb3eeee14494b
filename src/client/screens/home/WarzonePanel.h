// One warzone: its name, the areas winning it opens and its story, and the attack on its
// stronghold, fought as a headquarters battle.
#pragma once

#include "client/UIPanel.h"

namespace Varnok::Config {
struct WarzoneConfig;
}

namespace Varnok::Engine {
class GameObject;
class Text;
}  // namespace Varnok::Engine

namespace Varnok::Client {

enum class EWarzoneInfoType : int32_t { Attack = 0, Info = 1 };

class WarzonePanel : public UIPanel {
public:
    struct Args {
        int32_t warzoneId = 0;
        int32_t infoType = static_cast<int32_t>(EWarzoneInfoType::Attack);
    };
    Args args;
    Engine::Text* warzoneText = nullptr;
    Engine::Text* descText = nullptr;
    Engine::GameObject* attackBtnObj = nullptr;  // hidden for a warzone with no stronghold to fight
    const Config::WarzoneConfig* warzoneConfig = nullptr;

    void OnOpen() override;
    void OnConfirmAttack();
    void ClickClose() { ClosePanel(); }

    // "解锁区域:[a],[b]\n" before the warzone's story, or the story alone.
    static std::string Description(const Config::WarzoneConfig& row);
};

}  // namespace Varnok::Client
