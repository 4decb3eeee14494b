// Gift codes: a code of the list the game downloads gives its reward pool's draw once per player
// (the used codes are part of the save).
#pragma once

#include <string>

#include "client/UIPanel.h"

namespace Varnok::Engine {
class InputField;
class Text;
}

namespace Varnok::Client {

class RewardCodePanel : public UIPanel {
public:
    Engine::InputField* inputField = nullptr;
    Engine::Text* stateText = nullptr;

    void OnOpen() override;
    void SyncRewardCode();
    void Confirm();
    static std::string GetBoolStr(bool flag);
};

}  // namespace Varnok::Client
