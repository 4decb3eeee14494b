/*
 * Turns the player data into enciphered text on disk and back, and decides what to load when the
 * save is missing or broken. Saving goes through SaveText to an atomic write; loading deciphers
 * the text, checks that its JSON looks like player data, fills a new object and runs its
 * LoadDatas. Both loading and starting a new game put the new object in the current player slot
 * first and restore the previous one if they fail. Read reports through its result which file was
 * used and which were moved aside.
 */
#include "player/SaveStore.h"

#include <chrono>
#include <ctime>
#include <stdexcept>

#include "core/DebugInfo.h"
#include "core/Encryptor.h"
#include "units/EquipData.h"
#include "player/PlayerData.h"
#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/base/Paths.h"

namespace Varnok::Base {

namespace fs = std::filesystem;

namespace {


// UTC to the second, 15 characters, so it fits buf. Two calls within one second give the same
// text, which is why SetAside also counts.
std::string TimeStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// Moves a broken file aside under a name that no other file has; returns the new name.
std::string SetAside(const fs::path& file) {
    // The suffix is added to the full path, so the file stays in its folder and the rename is a
    // plain one. If the name is taken, the next tries end in "-2", "-3" and so on. A failed rename
    // throws fs::filesystem_error, which also leaves Read, since attempt calls this from its catch
    // block.
    fs::path aside = file;
    aside += ".broken-" + TimeStamp();
    for (int i = 2; fs::exists(aside); ++i) {
        aside = file;
        aside += ".broken-" + TimeStamp() + "-" + std::to_string(i);
    }
    fs::rename(file, aside);
    return aside.filename().string();
}

bool HasSave(const fs::path& file) {
    // With the error_code overloads a missing file or folder gives false instead of an exception.
    std::error_code ec;
    return fs::is_regular_file(file, ec) && fs::file_size(file, ec) > 0;
}

}  // namespace

SaveStore::SaveStore() : SaveStore(Common::PersistentDataPath()) {}
SaveStore::SaveStore(fs::path dataFolder) : folder_(std::move(dataFolder)) {}

fs::path SaveStore::SavePath() const { return folder_ / "Data" / "SaveGame.txt"; }

fs::path SaveStore::BackupPath() const { return Common::BackupPath(SavePath()); }

bool SaveStore::Exists() const { return HasSave(SavePath()); }

std::string SaveStore::SaveText(PlayerData& player) {
    player.SaveDatas();
    const std::vector<uint8_t> bytes = Utils::SaveCipher().EncodeStringIntoByte(Json::ToJson(player));
    return ByteDataText(bytes.data(), bytes.size());
}

// SaveText finishes before the writer is called, so an exception while storing or enciphering
// leaves the files on disk untouched.
void SaveStore::Write(PlayerData& player) const {
    // The platform's writer puts the new text whole beside the save, links the save it replaces to
    // the backup, and only then renames the new file over it: some whole save exists at every moment.
    // Written as every data file is: the text, then one line break.
    Common::WriteFileAtomic(SavePath(), SaveText(player) + "\n", {.keepBackup = true});
}

std::shared_ptr<PlayerData> SaveStore::FromSaveText(const std::string& text) {
    std::string json;
    try {
        ByteData bytes;
        // The plain form is tried first; text it does not accept goes to the general JSON reader,
        // whose failure ends in the catch below.
        if (auto plain = PlainByteDataBytes(text))
            bytes.dataLst = std::move(*plain);
        else
            Json::FromJson(text, bytes);
        json = Utils::SaveCipher().DecodeByte(bytes.dataLst);
    } catch (const std::exception&) {
        throw std::invalid_argument("not a save (no enciphered player data in it)");
    }
    auto player = std::make_shared<PlayerData>();
    // Demands a JSON object with at least one member named like a PlayerData field, so {} or an
    // unrelated object is refused before reading begins. The search stops looking after the first
    // match.
    auto read = [&player](const auto& doc) {
        bool known = doc.kind() == Json::Kind::Object;
        if (known) {
            known = false;
            auto member = doc;
            PlayerData::VisitFields(*player, [&](const char* name, const auto&) { known = known || doc.Find(name, member); });
        }
        if (!known) throw std::invalid_argument("not a save (the document is not a player data)");
        try {
            Json::Read(doc, *player);
        } catch (const std::exception& e) {
            throw std::invalid_argument(std::string("the player data does not read: ") + e.what());
        }
    };
    try {
        Json::WithDocument(json, read);
    } catch (const std::invalid_argument&) {
        // Must stand before the std::exception handler, its base class, or the precise messages
        // thrown in read would be replaced by the general one.
        throw;
    } catch (const std::exception&) {
        throw std::invalid_argument("not a save (no enciphered player data in it)");
    }
    // A copy, not a reference, so it still holds the old player after the assignment. The slot is
    // switched before LoadDatas so that anything asking for the current player during loading
    // finds the new one.
    auto previous = CurrentPlayerSlot();
    CurrentPlayerSlot() = player;
    try {
        player->LoadDatas();
    } catch (const std::exception& e) {
        CurrentPlayerSlot() = previous;
        throw std::invalid_argument(std::string("the player data does not load: ") + e.what());
    }
    return player;
}

SaveLoadResult SaveStore::Read() const {
    SaveLoadResult result;
    if (!Exists()) {
        // Nothing saved, unless the save itself went missing and its backup is still there.
        if (HasSave(BackupPath())) {
            try {
                result.player = FromSaveText(*Common::ReadFileText(BackupPath()));
                result.outcome = SaveLoadResult::Outcome::LoadedBackup;
                result.skipped = result.player->SkippedOnLoad();
                result.message = "the save was missing; loaded its backup";
                DebugInfo::Warning(result.message);
                return result;
            } catch (const std::exception& e) {
                DebugInfo::Error(std::string("the save was missing and its backup does not load: ") + e.what());
            }
        }
        result.message = "no saved game";
        return result;
    }
    // Tries one file and fills the result. On failure the file is moved aside and its line is
    // joined to the message, so two broken files give two entries in setAside and two parts
    // separated by "; ".
    auto attempt = [&](const fs::path& file) -> bool {
        auto text = Common::ReadFileText(file);
        try {
            // Thrown inside the try so that an unreadable file is set aside just like a broken
            // one.
            if (!text) throw std::invalid_argument("cannot be read");
            result.player = FromSaveText(*text);
            result.skipped = result.player->SkippedOnLoad();
            return true;
        } catch (const std::exception& e) {
            std::string aside = SetAside(file);
            result.setAside.push_back(aside);
            std::string line = file.filename().string() + " is broken (" + e.what() + "); kept as " + aside;
            DebugInfo::Error(line);
            result.message += (result.message.empty() ? "" : "; ") + line;
            return false;
        }
    };
    // The message can be overwritten here because a successful first attempt has added nothing to
    // it; the backup branch appends instead, to keep the line about the broken save.
    if (attempt(SavePath())) {
        result.outcome = SaveLoadResult::Outcome::Loaded;
        result.message = "loaded the saved game";
    } else if (HasSave(BackupPath()) && attempt(BackupPath())) {
        result.outcome = SaveLoadResult::Outcome::LoadedBackup;
        result.message += "; loaded the backup instead";
    } else {
        result.outcome = SaveLoadResult::Outcome::Broken;
    }
    if (!result.skipped.empty())
        result.message += "; left out " + std::to_string(result.skipped.size()) + " saved entries whose rows are gone";
    return result;
}

SaveLoadResult SaveStore::Open() const {
    auto result = Read();
    if (result.outcome == SaveLoadResult::Outcome::NoSave) {
        result.player = StartNewGame();
        result.message = "no saved game: a new game";
    }
    return result;
}

std::shared_ptr<PlayerData> StartNewGame() {
    auto previous = CurrentPlayerSlot();
    auto player = std::make_shared<PlayerData>();
    // Set before the data is filled, so lookups of the current player see the new game. On any
    // exception the previous player returns to the slot and the exception goes on to the caller.
    CurrentPlayerSlot() = player;
    try {
        player->NewPlayerData();
        player->FixShipData();
    } catch (...) {
        CurrentPlayerSlot() = previous;
        throw;
    }
    return player;
}

}  // namespace Varnok::Base
