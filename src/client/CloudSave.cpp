#include "client/CloudSave.h"

#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "client/ClientCore.h"
#include "client/GameHelper.h"
#include "client/NetClientHelper.h"
#include "platform/base/Crypto.h"
#include "player/CurrentPlayer.h"
#include "player/PlayerData.h"
#include "player/SaveStore.h"

namespace Varnok::Client {

namespace fs = std::filesystem;

namespace {

// The downloaded game's save text, checked whole; none (with the message shown) when it is no save.
std::optional<std::string> CheckedSaveText(const std::string& data) {
    try {
        nlohmann::json doc = nlohmann::json::parse(data);
        auto decoded = Common::Base64Decode(doc.at("savedata").get<std::string>());
        std::string saveText(decoded.begin(), decoded.end());
        auto previous = Base::CurrentPlayerSlot();
        Base::SaveStore::FromSaveText(saveText);  // throws when it is no save of a player data
        Base::CurrentPlayerSlot() = previous;
        return saveText;
    } catch (const std::exception& e) {
        GameHelper::ShowMessageBox(std::string("云存档无法读取，本地存档未改动: ") + e.what());
        return std::nullopt;
    }
}

// The local save backed up, then the downloaded one in its place under that account.
void ReplaceLocalSave(const std::string& saveText, int32_t accountId, const std::function<void()>& onReplaced) {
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
    auto player = Base::SaveStore::FromSaveText(saveText);
    player->accountId = accountId;
    ClientCore::Instance().SavePlayerData();
    GameHelper::ShowHint("读取存档成功!");
    if (onReplaced) onReplaced();
}

constexpr const char* kReplaceQuestion = "用云存档替换本地存档吗？本地存档将先备份。";

}  // namespace

void LoadCloudSave(const std::string& data, std::function<void()> onReplaced) {
    // The downloaded game is checked whole before the player is asked; the local game changes
    // only after the player confirms, and its save is kept as a backup first.
    auto saveText = CheckedSaveText(data);
    if (!saveText) return;
    GameHelper::ShowConfirmMessageBox(kReplaceQuestion, [saveText = *saveText, onReplaced] {
        const int32_t accountId = Base::CurrentPlayerSlot() ? Base::CurrentPlayerSlot()->accountId : 0;
        ReplaceLocalSave(saveText, accountId, onReplaced);
    });
}

void LoadCloudSave(const std::string& data, std::function<void()> onReplaced, const TransferCode& moving) {
    auto saveText = CheckedSaveText(data);
    if (!saveText) return;
    GameHelper::ShowConfirmMessageBox(kReplaceQuestion, [saveText = *saveText, onReplaced, moving] {
        NetClientHelper::MoveAccountHere(moving, [saveText, onReplaced, id = moving.accountId](bool moved) {
            if (!moved) {
                GameHelper::ShowHint("账号转移失败，本地存档未改动!");
                return;
            }
            ReplaceLocalSave(saveText, id, onReplaced);
        });
    });
}

}  // namespace Varnok::Client
