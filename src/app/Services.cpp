#include "app/Services.h"

#include "world/MainGame.h"
#include "player/PlayerServices.h"
#include "world/OlderModeServices.h"
#include "world/TaskManager.h"

namespace Varnok::App {

void RegisterServices() {
    Base::MainGame::InitGame();
    Base::RegisterPlayerServices();
    Base::TaskManager::Instance().SetTaskListSource(Base::CurrentTaskList);
    Base::RegisterOlderModeServices();
}

}  // namespace Varnok::App
