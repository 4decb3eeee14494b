/*
 * Answers questions about ship rooms from their level rows: cost text, the contribution of a
 * level, and which professions or heroes rooms unlock. Since level rows hold increases, totals
 * come from adding rows up, while GetCurLevel returns a single row's increase.
 */
#include "config/RoomConfig.h"

#include <stdexcept>

#include "config/ConfigLoader.h"
#include "config/ItemConfig.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"

VARNOK_CONFIG_TABLE(Varnok::Config::RoomConfig)

namespace Varnok::Config {

// Two costs read like "【Wood】x3 【Iron】x1 ", with the trailing space kept; an empty cost list gives
// empty text.
std::string LevelUpData::GetInfoStr() const {
    std::string text;
    for (const ItemKVP& cost : items) {
        const ItemConfig* item = ItemConfigManager::GetConfig(cost.itemId);
        if (!item) throw std::runtime_error("level cost names item " + std::to_string(cost.itemId) + ", which does not exist");
        text += Common::StrFormat("【{0}】x{1} ", item->Name, cost.count);
    }
    return text;
}

// The room's type decides which field counts, so the caller passes it in; Unit and Hero rooms
// contribute 0 because their levels unlock things instead.
float TechnologyLevelData::GetAttrValue(Base::ETechnologyType kind) const {
    switch (kind) {
        case Base::ETechnologyType::Attr: return valueChange;
        case Base::ETechnologyType::AdSkill: return static_cast<float>(adSkillLevelChange);
        default: return 0.0f;
    }
}

const TechnologyLevelData& RoomConfig::GetCurLevel(int32_t level) const {
    // The size is cast to int32_t so that the comparison stays signed.
    if (level < 0 || level >= static_cast<int32_t>(levelLst.size())) {
        std::string message = "RoomConfig " + std::to_string(ID) + ": level " + std::to_string(level) +
                              " outside its " + std::to_string(levelLst.size()) + " level rows";
        // Logged before the throw, so the message is recorded even if a caller catches the
        // exception.
        Common::LogWrite(Common::LogLevel::Error, message);
        throw std::out_of_range(message);
    }
    return levelLst[static_cast<std::size_t>(level)];
}

float RoomConfig::GetAllLevelData(Base::ETechnologyAttr attr) const {
    if (attr != technologyAttr) return 0.0f;
    float sum = 0.0f;
    // Row 0 is included: rows of 5, 2 and 3 add up to 10.
    for (const TechnologyLevelData& level : levelLst) sum += level.valueChange;
    return sum;
}

std::vector<int32_t> RoomConfigManager::GetLockedProfession() {
    std::vector<int32_t> ids;
    for (const RoomConfig& room : ConfigManager<RoomConfig>::Instance().id2Table) {
        // Unlock lists on rooms of another type are ignored, even when they are filled in.
        if (room.type != Base::ETechnologyType::Unit) continue;
        for (const TechnologyLevelData& level : room.levelLst)
            ids.insert(ids.end(), level.unlockUnitLst.begin(), level.unlockUnitLst.end());
    }
    return ids;
}

std::vector<const RoomConfig*> RoomConfigManager::GetHeroUnlockLst() {
    std::vector<const RoomConfig*> rooms;
    for (const RoomConfig& room : ConfigManager<RoomConfig>::Instance().id2Table)
        if (room.type == Base::ETechnologyType::Hero && !room.isHidden) rooms.push_back(&room);
    return rooms;
}

}  // namespace Varnok::Config
