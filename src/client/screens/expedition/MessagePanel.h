// One message of the message table: a note found at a building, a letter.
#pragma once

#include <cstdint>

#include "client/UIPanel.h"

namespace Varnok::Config {
struct MessageConfig;
}

namespace Varnok::Client {

class MessagePanel : public UIPanel {
public:
    struct Args {
        int32_t messageId = 0;
    };
    Args args;
    Engine::Text* content = nullptr;
    const Config::MessageConfig* _config = nullptr;

    void OnOpen() override;
    void ClickClose() { ClosePanel(); }
};

}  // namespace Varnok::Client
