#include "app/Services.h"

#include "client/ClientServices.h"
#include "player/PlayerServices.h"
#include "world/MainGame.h"
#include "world/TaskManager.h"
#include "world/WorldServices.h"
#include "world/older/OlderModeServices.h"

namespace Varnok::App {

void RegisterServices() {
    Base::MainGame::InitGame();
    Base::RegisterPlayerServices();
    // The world's part of the seams, over the same player data (its battle services replace the
    // player data's with the stage's share of the write-back).
    Base::RegisterWorldServices();
    Base::TaskManager::Instance().SetTaskListSource(Base::CurrentTaskList);
    Base::RegisterOlderModeServices();
}

void RegisterClientServices() { Client::RegisterClientServices(); }

}  // namespace Varnok::App
