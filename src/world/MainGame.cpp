/*
 * Starts the model's managers in a fixed order, then installs the save cipher built from the
 * configured key.
 */
#include "world/MainGame.h"

#include "config/GameConfigManager.h"
#include "core/DebugInfo.h"
#include "core/Encryptor.h"
#include "core/NameManager.h"
#include "platform/base/Settings.h"
#include "world/QueueManager.h"
#include "world/TaskManager.h"
#include "world/WorldManager.h"

namespace Varnok::Base {

void MainGame::InitGame() {
    if (initFlag) return;
    initModules();
    // Set only once every manager has started, so an exception from one leaves it false and a
    // later call runs the start-up again.
    initFlag = true;
    std::string key = Common::Settings::Get(SaveKeySetting);
    if (key.empty()) DebugInfo::Error("存档密钥未设置");
    Utils::SetSaveCipher(std::make_unique<Utils::Encryptor>(key, 1024));
}

// Taking each manager's Instance creates it and runs its Init once.
void MainGame::initModules() {
    QueueManager::Instance();
    NameManager::Instance();
    Config::GameConfigManager::Instance();
    TaskManager::Instance();
    WorldManager::Instance();
}

}  // namespace Varnok::Base
