// Gives one unit a new name (the roster's rename); the next save carries it.
#pragma once

#include <memory>

#include "client/UIPanel.h"

namespace Varnok::Engine {
class InputField;
}

namespace Varnok::Base {
class Adventurer;
}

namespace Varnok::Client {

class ChangeNamePanel : public UIPanel {
public:
    struct Args {
        std::shared_ptr<Base::Adventurer> adventurer;
    };
    Args args;
    Engine::InputField* inputField = nullptr;
    std::shared_ptr<Base::Adventurer> adventurer;

    void OnOpen() override;
    void ConfirmName();
    void ClickClose() { ClosePanel(); }
};

}  // namespace Varnok::Client
