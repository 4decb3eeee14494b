/*
 * Gathers the sprite paths the client refers to by name, each with a note of where the name comes
 * from. NamedSpritePaths passes one Collector through three sources in turn: the config tables,
 * names fixed in code, and the JSON templates under the assets folder. The Collector drops
 * unusable and repeated paths, so a sprite named in several places is reported with its first
 * source. The small path functions at the top build the keys, and the table pass uses several of
 * them too, which keeps the list in step with them.
 */
#include "client/SpriteKeys.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "client/GameHelper.h"
#include "client/Resources.h"
#include "config/BuffConfig.h"
#include "config/BuildingConfig.h"
#include "config/CardConfig.h"
#include "config/EquipConfig.h"
#include "config/HQBuildingConfig.h"
#include "config/ItemConfig.h"
#include "config/LeaderConfig.h"
#include "config/WarUnitConfig.h"
#include "config/MonsterConfig.h"
#include "config/NPCConfig.h"
#include "config/ProfessionConfig.h"
#include "config/RoleLevelUpConfig.h"
#include "config/RoomConfig.h"
#include "config/SimpleBuildingConfig.h"
#include "config/WeatherConfig.h"
#include "defs/WorldEnums.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"

namespace Varnok::Client {

// Rooms have no icon column in this scheme: the row's ID is the file name, so room 3 gives
// "Sprite/Room/3". Weather works the same way.
std::string GetRoomSpritePath(int32_t roomId) { return "Sprite/Room/" + std::to_string(roomId); }
std::string GetRoomBuildingSpritePath(const std::string& icon) { return ResourceManager::GetBuildingPath(icon); }
std::string GetTrainingSpritePath(const std::string& icon) { return "Sprite/Training/" + icon; }
std::string GetWeatherSpritePath(int32_t weatherId) { return "Sprite/Weather/" + std::to_string(weatherId); }
std::string GetCellBuildingSpritePath(const std::string& path) { return "Sprite/Cell/" + path; }
std::string GetGlyphSpritePath(const std::string& name) { return "Sprite/UI/" + name; }

namespace {

// The building services whose names are sprite names ("Sprite/Building/<name>").
const std::pair<Base::EBuildingEvent, const char*> kBuildingEvents[] = {
    {Base::EBuildingEvent::Healer, "Healer"},   {Base::EBuildingEvent::Trader, "Trader"},
    {Base::EBuildingEvent::Blacksmith, "Blacksmith"}, {Base::EBuildingEvent::Divination, "Divination"},
    {Base::EBuildingEvent::Hire, "Hire"},       {Base::EBuildingEvent::Tavern, "Tavern"},
    {Base::EBuildingEvent::Upgrade, "Upgrade"}, {Base::EBuildingEvent::Advertisement, "Advertisement"},
    {Base::EBuildingEvent::HireEx, "HireEx"},   {Base::EBuildingEvent::GM, "GM"},
    {Base::EBuildingEvent::Ship, "Ship"},       {Base::EBuildingEvent::Train, "Train"},
    {Base::EBuildingEvent::HireSP, "HireSP"},   {Base::EBuildingEvent::Task, "Task"},
    {Base::EBuildingEvent::Completed, "Completed"}, {Base::EBuildingEvent::Gather, "Gather"},
    {Base::EBuildingEvent::HireOtherPlayer, "HireOtherPlayer"},
};

// CodeSprites asks for terrain sprites for the types listed here and no others, so a new cell type
// with a sprite of its own has to be added by hand.
const Base::CellType kCellTypes[] = {Base::CellType::Void, Base::CellType::Plain, Base::CellType::Sand, Base::CellType::Mountain,
                                     Base::CellType::Forest};

// Collects paths in the order they are added, without duplicates. The lower-case key serves only
// for comparing; the entry keeps the spelling it was first given.
class Collector {
public:
    void Add(const std::string& path, const std::string& where) {
        // A path ending in a slash is a folder prefix whose name was empty: a row without an icon
        // gives "Sprite/Training/", which names no sprite. Callers can therefore pass empty
        // columns without checking them first.
        if (path.empty() || path.back() == '/') return;
        std::string key = path;
        // The character goes through unsigned char because tolower is undefined for negative
        // values, which bytes above 0x7F would be where char is signed.
        std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // The insert reports whether the key is new, so after "Sprite/UI/Star" a later
        // "sprite/ui/star" is ignored along with its source.
        if (seen_.insert(key).second) out.push_back({path, where});
    }
    std::vector<NamedSprite> out;

private:
    std::set<std::string> seen_;  // assets are looked up without regard to case
};

// Builds the source note for a table cell: "ItemConfig", 12 and "Icon" give "ItemConfig 12 Icon".
std::string RowOf(const char* table, int32_t id, const char* member) {
    return std::string(table) + " " + std::to_string(id) + " " + member;
}

void Portraits(Collector& c, const std::vector<std::string>& portraits, const char* table, int32_t id) {
    for (const auto& portrait : portraits)
        // "Player" stands for the player's own portrait, named by the profession row of the leader.
        if (portrait != Config::LeaderConfig::PlayerModel) c.Add(ResourceManager::GetUnitPortraitPath(portrait), RowOf(table, id, "Portraits"));
}

// Works for any row type with ID, Portraits and Model, which lets professions, monsters and NPCs
// share it. The model check is needed here because the prefix alone would otherwise be left to the
// Collector's slash test.
template <class Row>
void CreatureImages(Collector& c, const Row& row, const char* table) {
    Portraits(c, row.Portraits, table, row.ID);
    if (!row.Model.empty()) c.Add("Sprite/Model/" + row.Model, RowOf(table, row.ID, "Model"));
}

// Walks the tables one after another, and the order decides the source note: a model shared by a
// profession and a monster is reported under ProfessionConfig.
void TableSprites(Collector& c) {
    for (const auto& row : Config::ProfessionConfigManager::Instance().id2ConfigTable) CreatureImages(c, row, "ProfessionConfig");
    for (const auto& row : Config::MonsterConfigManager::Instance().id2MonsterTable) CreatureImages(c, row, "MonsterConfig");
    for (const auto& row : Config::NPCConfigManager::Instance().id2ConfigTable) CreatureImages(c, row, "NPCConfig");
    Config::LeaderConfigManager::Instance().Foreach([&](const Config::LeaderConfig& row) {
        // The player marker is a placeholder and not a portrait name, so it is skipped here as it
        // is in Portraits.
        if (row.modelName != Config::LeaderConfig::PlayerModel)
            c.Add(ResourceManager::GetUnitPortraitPath(row.modelName), RowOf("LeaderConfig", row.ID, "modelName"));
    });
    Config::WarUnitConfigManager::Instance().Foreach([&](const Config::WarUnitConfig& row) {
        c.Add(ResourceManager::GetUnitPortraitPath(row.modelName), RowOf("WarUnitConfig", row.ID, "modelName"));
    });
    for (const auto& row : Config::ItemConfigManager::Instance().id2ItemTable)
        c.Add(ResourceManager::GetItemPath(row.Icon), RowOf("ItemConfig", row.ID, "Icon"));
    for (const auto& row : Config::EquipConfigManager::Instance().id2EquipmentTable)
        c.Add(ResourceManager::GetEquipPath(row.Icon), RowOf("EquipConfig", row.ID, "Icon"));
    Config::ConfigManager<Config::CardConfig>::Instance().Foreach([&](const Config::CardConfig& row) {
        c.Add(ResourceManager::GetSkillPath(row.icon), RowOf("CardConfig", row.ID, "icon"));
    });
    Config::ConfigManager<Config::BuffConfig>::Instance().Foreach([&](const Config::BuffConfig& row) {
        c.Add(ResourceManager::GetBuffPath(row.spritePath), RowOf("BuffConfig", row.ID, "spritePath"));
    });
    Config::HQBuildingConfigManager::Instance().Foreach([&](const Config::HQBuildingConfig& row) {
        c.Add("Sprite/HQBuilding/" + row.modelPath, RowOf("HQBuildingConfig", row.ID, "modelPath"));
    });
    Config::ConfigManager<Config::RoomConfig>::Instance().Foreach(
        [&](const Config::RoomConfig& row) { c.Add(GetRoomSpritePath(row.ID), RowOf("RoomConfig", row.ID, "ID")); });
    Config::ConfigManager<Config::SimpleBuildingConfig>::Instance().Foreach([&](const Config::SimpleBuildingConfig& row) {
        c.Add(GetRoomBuildingSpritePath(row.icon), RowOf("SimpleBuildingConfig", row.ID, "icon"));
    });
    Config::RoleLevelUpConfigManager::Instance().Foreach([&](const Config::RoleLevelUpConfig& row) {
        c.Add(GetTrainingSpritePath(row.icon), RowOf("RoleLevelUpConfig", row.ID, "icon"));
    });
    Config::BuildingConfigManager::Instance().Foreach([&](const Config::BuildingConfig& row) {
        c.Add(GetCellBuildingSpritePath(row.path), RowOf("BuildingConfig", row.ID, "path"));
    });
    Config::ConfigManager<Config::WeatherConfig>::Instance().Foreach(
        [&](const Config::WeatherConfig& row) { c.Add(GetWeatherSpritePath(row.ID), RowOf("WeatherConfig", row.ID, "ID")); });
}

// Covers sprites whose names stand in code and not in a table column, including the skill icon
// used when a card has none.
void CodeSprites(Collector& c) {
    c.Add(ResourceManager::GetSkillPath("Paladinskill_11"), "ResourceManager::GetSkillSprite (no icon)");
    for (const auto& [event, name] : kBuildingEvents) c.Add(ResourceManager::GetBuildingPath(name), "EBuildingEvent");
    for (auto type : kCellTypes) c.Add(GameHelper::GetTerrainSpritePath(static_cast<int32_t>(type)), "CellType");
}

// Walks a JSON tree to its full depth. A string under one of the two sprite keys is collected; a
// value of another kind under the same key is searched like the rest, and plain values end the
// walk.
void FindSprites(const nlohmann::json& node, const std::string& where, Collector& c) {
    if (node.is_object()) {
        for (const auto& [name, value] : node.items()) {
            if ((name == "sprite" || name == "placeholderSprite") && value.is_string()) c.Add(value.get<std::string>(), where);
            else FindSprites(value, where, c);
        }
    } else if (node.is_array()) {
        for (const auto& v : node) FindSprites(v, where, c);
    }
}

void TemplateSprites(Collector& c) {
    namespace fs = std::filesystem;
    const fs::path root = Common::AssetsPath();
    std::vector<fs::path> files;
    std::error_code ec;
    // The error-code forms keep a missing or unreadable folder from throwing here: the loop ends
    // and the files found so far are used, none if the folder is absent.
    for (auto it = fs::recursive_directory_iterator(root / "Prefab", ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
    // Directory order is unspecified, so sorting keeps the result and the first-source notes the
    // same from run to run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        auto text = Common::ReadFileText(file);
        if (!text) continue;
        // With exceptions turned off, malformed text gives a discarded value that is neither
        // object nor array, so FindSprites adds nothing for that file.
        auto doc = nlohmann::json::parse(*text, nullptr, false);
        // The note is the template's path below the assets folder without its extension:
        // "Prefab/A/B.json" becomes "Prefab/A/B".
        std::string where = fs::relative(file, root, ec).replace_extension().generic_string();
        FindSprites(doc, where, c);
    }
}

}  // namespace

std::vector<NamedSprite> NamedSpritePaths() {
    Collector c;
    TableSprites(c);
    CodeSprites(c);
    TemplateSprites(c);
    // A member of a local object is not moved implicitly on return, so without the explicit move
    // the whole list would be copied.
    return std::move(c.out);
}

}  // namespace Varnok::Client
