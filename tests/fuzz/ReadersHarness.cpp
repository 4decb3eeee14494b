// The table reader and the record reader: a document or record that reads must write and read
// back to the same text; one that does not read is refused with the JSON library's exceptions
// (the reader's own ReadError among them) or a table's load error, which the callers fall back on.
#include <algorithm>
#include <cmath>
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
#include "units/EquipData.h"
#include "units/SerializableRoleData.h"
#include "player/Warehouse.h"

namespace Varnok::Fuzz {

namespace {

// Whether what was written keeps every value the input gave (nothing read silently as something
// else): members and elements compared where both have them, integers exactly, fractions to single
// precision; a null input is a default kept and compares with anything.
bool Keeps(const Json::Node& in, const Json::Node& out) {
    if (in.is_null()) return true;
    if (in.is_number()) {
        if (!out.is_number()) return false;
        if (in.is_number_integer() && out.is_number_integer()) return in == out;  // signed and unsigned alike
        const double a = in.get<double>(), b = out.get<double>();
        return std::fabs(a - b) <= 1e-6 * std::max(1.0, std::fabs(a)) || std::fabs(a - b) < 1e-37;
    }
    if (in.is_array()) {
        if (!out.is_array() || out.size() < in.size()) return false;
        for (std::size_t i = 0; i < in.size(); ++i)
            if (!Keeps(in[i], out[i])) return false;
        return true;
    }
    if (in.is_object()) {
        if (!out.is_object()) return false;
        for (auto it = in.begin(); it != in.end(); ++it) {
            auto there = out.find(it.key());
            if (there != out.end() && !Keeps(it.value(), *there)) return false;
        }
        return true;
    }
    return in == out;
}

// A value read from `in` writes out what it read, and reads back to the same text.
template <class T>
void ReadsBackTheSame(const Json::Node& in, const T& value) {
    const std::string once = Json::ToJson(value);
    VARNOK_FUZZ_CHECK(Keeps(in, Json::ParseText(once)));
    T again{};
    Json::FromJson(once, again);
    VARNOK_FUZZ_CHECK(Json::ToJson(again) == once);
}

template <class T>
void Table(std::string_view text) {
    try {
        Config::ConfigTable<T> table = Config::ParseConfigTable<T>(text);
        const Json::Node doc = Json::ParseText(text);
        std::size_t i = 0;
        for (const T& row : table) ReadsBackTheSame(doc["data"][i++], row);
    } catch (const nlohmann::json::exception&) {
    } catch (const Config::ConfigLoadError&) {
    }
}

template <class T>
void Record(std::string_view text) {
    try {
        const Json::Node in = Json::ParseText(text);
        T value{};
        Json::ReadAs(in, value, Json::RecordName<T>());
        ReadsBackTheSame(in, value);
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
