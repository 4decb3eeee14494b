// The save file of the player data: "Data/SaveGame.txt" under the data folder, the text of a
// ByteData document holding the cipher's byte form of the player data's JSON text.
//
// Saving never loses the game: the new text is written whole beside the save, the save it replaces
// is kept as "Data/SaveGame.txt.bak", and only then is the new file renamed over the old one. A save
// that cannot be read is moved aside as "Data/SaveGame.txt.broken-<time>" (never replaced by a new
// game unseen) and the backup is tried; the result says what happened.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Varnok::Base {

class PlayerData;

struct SaveLoadResult {
    enum class Outcome {
        NoSave,        // nothing saved: the caller starts a new game
        Loaded,        // the save loaded
        LoadedBackup,  // the save was broken and set aside; its backup loaded
        Broken,        // the save (and its backup, if any) were broken and set aside
    };
    Outcome outcome = Outcome::NoSave;
    std::shared_ptr<PlayerData> player;     // the loaded player data (also made current)
    std::vector<std::string> setAside;      // files moved aside as broken
    std::vector<std::string> skipped;       // saved rows gone from the tables, left out
    std::string message;                    // what happened, for the log and the player
};

class SaveStore {
public:
    // The store of the current data folder.
    SaveStore();
    explicit SaveStore(std::filesystem::path dataFolder);

    std::filesystem::path SavePath() const;
    std::filesystem::path BackupPath() const;

    // Whether a save is there (a missing or empty file is no save).
    bool Exists() const;
    // SaveDatas, then the file written as described above. Throws std::system_error when the folder
    // cannot be written; the save on disk is then the previous one.
    void Write(PlayerData& player) const;
    // The save's text for a player data (SaveDatas runs first).
    static std::string SaveText(PlayerData& player);
    // Reads the save (or its backup) into a new player data, makes it current and runs LoadDatas.
    SaveLoadResult Read() const;
    // Read, and a new game (made current) when nothing is saved: a missing save never leaves a
    // constructed, unfilled player data behind. A broken save gives no player data: the caller
    // tells the player before it starts anything new.
    SaveLoadResult Open() const;
    // A player data read from a save's text, made current, LoadDatas run. Throws
    // std::invalid_argument when the text is not a save of a player data.
    static std::shared_ptr<PlayerData> FromSaveText(const std::string& text);

private:
    std::filesystem::path folder_;
};

// A new game made current: NewPlayerData, then the home-base fix.
std::shared_ptr<PlayerData> StartNewGame();

}  // namespace Varnok::Base
