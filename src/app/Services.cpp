#include "app/Services.h"

#include "world/MainGame.h"
#include "player/PlayerServices.h"
#include "world/TaskManager.h"

namespace Varnok::App {

void RegisterServices() {
    Base::MainGame::InitGame();
    Base::RegisterPlayerServices();
    Base::TaskManager::Instance().SetTaskListSource(Base::CurrentTaskList);
}

}  // namespace Varnok::App
