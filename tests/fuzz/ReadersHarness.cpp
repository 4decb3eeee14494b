// The table reader and the record reader: a document or record that reads must write and read
// back to the same text; one that does not read is refused with the JSON library's exceptions
// (the reader's own ReadError among them) or a table's load error, which the callers fall back on.
#include <memory>
#include <string>

#include "battle/BattleInitInfo.h"
#include "battle/MissionData.h"
#include "config/BuildingConfig.h"
#include "config/CardConfig.h"
#include "config/ConfigLoader.h"
#include "config/EquipConfig.h"
#include "config/ItemConfig.h"
#include "config/MonsterConfig.h"
#include "config/SkillConfig.h"
#include "fuzz/Harnesses.h"
#include "platform/base/Json.h"
#include "player/EquipData.h"
#include "player/SerializableRoleData.h"
#include "player/Warehouse.h"

namespace Varnok::Fuzz {

namespace {

template <class T>
void ReadsBackTheSame(const T& value) {
    const std::string once = Json::ToJson(value);
    T again{};
    Json::FromJson(once, again);
    VARNOK_FUZZ_CHECK(Json::ToJson(again) == once);
}

template <class T>
void Table(std::string_view text) {
    try {
        Config::ConfigTable<T> table = Config::ParseConfigTable<T>(text);
        for (const T& row : table) ReadsBackTheSame(row);
    } catch (const nlohmann::json::exception&) {
    } catch (const Config::ConfigLoadError&) {
    }
}

template <class T>
void Record(std::string_view text) {
    try {
        T value{};
        Json::FromJson(text, value);
        ReadsBackTheSame(value);
    } catch (const nlohmann::json::exception&) {
    }
}

}  // namespace

// The first byte picks the table ('0' to '5' pick them in order), the rest is the document.
int TableReader(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text = Text(data + 1, size - 1);
    switch (data[0] % 6) {
        case 0: Table<Config::CardConfig>(text); break;
        case 1: Table<Config::ItemConfig>(text); break;
        case 2: Table<Config::BuildingConfig>(text); break;
        case 3: Table<Config::SkillConfig>(text); break;
        case 4: Table<Config::MonsterConfig>(text); break;
        case 5: Table<Config::EquipConfig>(text); break;
    }
    return 0;
}

// The first byte picks the record: a unit, an item store, a piece of equipment, a battle's
// settings, a battle replay, a mission.
int RecordReader(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text = Text(data + 1, size - 1);
    switch (data[0] % 6) {
        case 0: Record<Base::SerializableRoleData>(text); break;
        case 1: Record<Base::Warehouse>(text); break;
        case 2: Record<Base::EquipData>(text); break;
        case 3: Record<Base::BattleInitInfo>(text); break;
        case 4: Record<Base::BattleReplayInfo>(text); break;
        case 5: Record<Base::MissionData>(text); break;
    }
    return 0;
}

}  // namespace Varnok::Fuzz
