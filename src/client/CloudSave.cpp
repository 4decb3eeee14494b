#include "client/CloudSave.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "platform/base/Crypto.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerData.h"
#include "player/SaveStore.h"

namespace Varnok::Client {

namespace fs = std::filesystem;

void LoadCloudSave(const std::string& data, std::function<void()> onReplaced) {
    // The downloaded game is checked whole before the player is asked; the local game changes
    // only after the player confirms, and its save is kept as a backup first.
    std::string saveText;
    try {
        nlohmann::json doc = nlohmann::json::parse(data);
        auto decoded = Common::Base64Decode(doc.at("savedata").get<std::string>());
        saveText.assign(decoded.begin(), decoded.end());
        auto previous = Base::CurrentPlayerSlot();
        Base::SaveStore::FromSaveText(saveText);  // throws when it is no save of a player data
        Base::CurrentPlayerSlot() = previous;
    } catch (const std::exception& e) {
        GameHelper::ShowMessageBox(std::string("云存档无法读取，本地存档未改动: ") + e.what());
        return;
    }
    GameHelper::ShowConfirmMessageBox("用云存档替换本地存档吗？本地存档将先备份。", [saveText, onReplaced] {
        const fs::path save = Base::SaveStore().SavePath();
        std::error_code ec;
        if (fs::exists(save, ec)) {
            fs::path backup = save;
            backup += ".cloud-backup";
            fs::copy_file(save, backup, fs::copy_options::overwrite_existing, ec);
            if (ec) {
                GameHelper::ShowMessageBox("无法备份本地存档，已取消");
                return;
            }
        }
        const int32_t accountId = Base::CurrentPlayerSlot() ? Base::CurrentPlayerSlot()->accountId : 0;
        auto player = Base::SaveStore::FromSaveText(saveText);
        player->accountId = accountId;
        ClientCore::Instance().SavePlayerData();
        GameHelper::ShowHint("读取存档成功!");
        if (onReplaced) onReplaced();
    });
}

}  // namespace Varnok::Client
