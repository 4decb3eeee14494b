// One trap described for a choice: what sets it off, what it does, how it charges and its price.
#pragma once

#include <memory>

#include "client/UIList.h"

namespace Varnok::Base {
struct TrapData;
}

namespace Varnok::Engine {
class Text;
}

namespace Varnok::Client {

class TrapSelectItem : public UIListItem<std::shared_ptr<Base::TrapData>> {
public:
    Engine::GameObject* selectObj = nullptr;
    Engine::Text* triggleDesc = nullptr;
    Engine::Text* coreDesc = nullptr;
    Engine::Text* chargeDesc = nullptr;
    Engine::Text* costRes = nullptr;
    void Awake() override;
    void DrawToDo(const std::shared_ptr<Base::TrapData>& trap) override;
};

}  // namespace Varnok::Client
