/*
 * Looks up config rows by id and returns their names, with Missing as the common fallback that
 * logs a warning and yields a printable text. The unit helpers use the same warning but fall back
 * to null, since a text cannot stand in for a unit.
 */
#include "client/texts/TextRows.h"

#include "units/Adventurer.h"
#include "units/UnitGeneration.h"
#include "config/AdventureSkillConfig.h"
#include "config/BuffConfig.h"
#include "config/CardConfig.h"
#include "config/ConfigManager.h"
#include "config/ProfessionConfig.h"
#include "config/WeatherConfig.h"
#include "core/DebugInfo.h"

namespace Varnok::Client::TextRows {

// Builds the log line and the returned text from the same kind and id, so a text seen on screen
// can be searched for in the log. Kind "Buff" with id 7 returns "[缺少Buff:7]".
std::string Missing(std::string_view kind, int32_t id) {
    std::string idText = std::to_string(id);
    Base::DebugInfo::Warning("描述文本缺少" + std::string(kind) + ":" + idText);
    return "[缺少" + std::string(kind) + ":" + idText + "]";
}

std::string BuffName(int32_t buffId) {
    const auto* row = Config::GetConfig<Config::BuffConfig>(buffId);
    return row ? row->GetBuffName() : Missing("Buff", buffId);
}

std::string ProfessionName(int32_t professionId) {
    const auto* row = Config::ProfessionConfigManager::Instance().GetConfig(professionId);
    return row ? row->Name : Missing("职业", professionId);
}

std::string WeatherName(int32_t weatherId) {
    const auto* row = Config::GetConfig<Config::WeatherConfig>(weatherId);
    return row ? row->Name : Missing("神祇", weatherId);
}

std::string CardName(int32_t cardId) {
    const auto* row = Config::GetConfig<Config::CardConfig>(cardId);
    return row ? row->Name : Missing("卡牌", cardId);
}

std::string AdventureSkillName(int32_t adventureSkillId) {
    const auto* row = Config::GetConfig<Config::AdventureSkillConfig>(adventureSkillId);
    return row ? row->GetDisplayName() : Missing("冒险技能", adventureSkillId);
}

std::shared_ptr<Base::Creature> DummyUnit() {
    const auto* row = Config::ProfessionConfigManager::Instance().GetDummyProfessionConfig();
    if (!row) {
        // Called for its warning alone; the returned text is dropped.
        Missing("职业", Config::ProfessionConfigManager::DummyID);
        return nullptr;
    }
    return Base::Utils::GetAdventurer(*row, 1, 1, true);
}

// The result can still be null when the placeholder row is absent, so callers have to check it.
// Without a creature, each call builds a new dummy.
std::shared_ptr<Base::Creature> UnitOrDummy(const std::shared_ptr<Base::Creature>& creature) {
    return creature ? creature : DummyUnit();
}

}  // namespace Varnok::Client::TextRows
