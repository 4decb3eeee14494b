// The root of the game model: the current player data and the device-wide settings record; its
// start-up builds the save cipher (Utils::SaveCipher). InitGame() runs once per process.
#pragma once

#include <memory>

#include "player/CurrentPlayer.h"
#include "platform/base/Reflect.h"

namespace Varnok::Base {

// The device-wide settings file "Data/Global.txt".
struct GlobalSaveData {
    bool jumpGuide = false;  // the opening expedition has been completed on this device

    VARNOK_REFLECT(GlobalSaveData, Varnok::Reflect::NoBase, jumpGuide)
};

class MainGame {
public:
    MainGame() = delete;

    // The current player data; the player layer keeps it (CurrentPlayerSlot), so its rules reach it.
    static inline std::shared_ptr<PlayerData>& playerData = CurrentPlayerSlot();
    static inline std::shared_ptr<GlobalSaveData> globalData;
    static inline bool initFlag = false;
    static inline bool isTestBattle = false;

    // Starts the queue, name, configuration, task and world managers (each Init runs once) and
    // builds the save cipher from the save key setting. Later calls do nothing.
    static void InitGame();

    // The name of the save key setting.
    static constexpr const char* SaveKeySetting = "saveKey";

private:
    static void initModules();
};

}  // namespace Varnok::Base
