// Screens the game names but gives no content yet: each shows its box and closes. The old town
// opens the guard tasks; the others have no opener.
#pragma once

#include <memory>

#include "client/UIPanel.h"

namespace Varnok::Base {
class Task;
}

namespace Varnok::Engine {
class Text;
}

namespace Varnok::Client {

class GMPanel : public UIPanel {};

// Its texts stay as the layout has them until guard tasks exist.
class GuardTaskPanel : public UIPanel {
public:
    Engine::Text* taskName = nullptr;
    Engine::Text* leftDay = nullptr;
    Engine::Text* content = nullptr;
    std::shared_ptr<Base::Task> curTask;

    void DoTask() {}
};

class CraftPanel : public UIPanel {};

class TempRewardPanel : public UIPanel {};

class UnitUnlockPanel : public UIPanel {};

}  // namespace Varnok::Client
