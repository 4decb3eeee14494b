// A traveller who reached the ship: a messenger with a task or with goods, or an adventurer the
// party freed. The player takes them up, sends them away, or entertains them once with food in
// the hope that they stay at the tavern.
#pragma once

#include <memory>
#include <string>

#include "client/UIPanel.h"

namespace Varnok::Base {
struct TravellerData;
}

namespace Varnok::Engine {
class Image;
class Text;
}  // namespace Varnok::Engine

namespace Varnok::Client {

class TravellerInfoPanel : public UIPanel {
public:
    struct Args {
        std::shared_ptr<Base::TravellerData> travellerData;
    };
    Args args;
    Engine::Image* portrait = nullptr;
    Engine::Text* contentText = nullptr;
    Engine::GameObject* refuseObj = nullptr;
    Engine::GameObject* hireObj = nullptr;

    void OnOpen() override;
    static std::string GetContentText(const Base::TravellerData& traveller);
    void OnAccept();
    void OnRefuse();
    void OnHire();
    void OnClickRole();
    void ClickClose() { ClosePanel(); }
};

}  // namespace Varnok::Client
