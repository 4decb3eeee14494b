// settings.json, prefs.json and the save file, read from the data folder as the game reads them.
#include <filesystem>
#include <string>

#include "core/Encryptor.h"
#include "fuzz/Harnesses.h"
#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/base/Paths.h"
#include "platform/base/Preferences.h"
#include "platform/base/Settings.h"

namespace Varnok::Fuzz {

namespace fs = std::filesystem;

namespace {
void ClearFolder() {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(Common::PersistentDataPath(), ec)) fs::remove_all(entry.path(), ec);
}
}  // namespace

// Whatever the file holds, every setting has a value: the save key in particular is never empty.
int SettingsFile(const uint8_t* data, std::size_t size) {
    UseScratchDataFolder();
    Common::WriteFileAtomic(Common::PersistentDataPath() / "settings.json", Text(data, size));
    Common::Settings::Reload();
    VARNOK_FUZZ_CHECK(!Common::Settings::Get("saveKey").empty());
    Common::Settings::Get("AdsConst.GemGet");
    return 0;
}

// Whatever the file holds, the preferences answer, a change is written and reads back, and a file
// that did not read whole is kept aside unchanged.
int PrefsFile(const uint8_t* data, std::size_t size) {
    UseScratchDataFolder();
    ClearFolder();
    const fs::path file = Common::PersistentDataPath() / "prefs.json";
    Common::WriteFileAtomic(file, Text(data, size));
    Common::Preferences::Reload();
    Common::Preferences::GetInt("BGM", 100);
    Common::Preferences::SetInt("fuzz", 7);
    Common::Preferences::Reload();
    VARNOK_FUZZ_CHECK(Common::Preferences::GetInt("fuzz") == 7);
    for (const auto& entry : fs::directory_iterator(Common::PersistentDataPath()))
        if (entry.path().filename().string().starts_with("prefs.json.broken-"))
            VARNOK_FUZZ_CHECK(Common::ReadFileText(entry.path()) == std::string(Text(data, size)));
    return 0;
}

// The save: {"dataLst":[bytes]} whose bytes, deciphered, are the player's record as JSON. A save
// that does not read gives way to the backup its last write kept.
int SaveFile(const uint8_t* data, std::size_t size) {
    UseScratchDataFolder();
    static const Base::Utils::Encryptor cipher("Pirol", 1024);
    auto readable = [](const std::string& text) {
        try {
            const auto bytes = Json::FromJson<Base::ByteData>(text);
            Json::ParseText(cipher.DecodeByte(bytes.dataLst));
            return true;
        } catch (const nlohmann::json::exception&) {
            return false;
        }
    };
    const std::string good = Json::ToJson(Base::ByteData(cipher.EncodeStringIntoByte(R"({"gold":1})")));
    const fs::path save = Common::PersistentDataPath() / "Data" / "SaveGame.txt";
    Common::WriteFileAtomic(save, good);
    Common::WriteFileAtomic(save, Text(data, size), {.keepBackup = true});
    bool fromBackup = false;
    const auto text = Common::ReadFileOrBackup(save, readable, &fromBackup);
    VARNOK_FUZZ_CHECK(text.has_value());
    VARNOK_FUZZ_CHECK(fromBackup == !readable(std::string(Text(data, size))));
    if (!fromBackup) {
        const auto bytes = Json::FromJson<Base::ByteData>(*text);
        VARNOK_FUZZ_CHECK(Json::FromJson<Base::ByteData>(Json::ToJson(bytes)).dataLst == bytes.dataLst);
    }
    return 0;
}

}  // namespace Varnok::Fuzz
