/*
 * Sets a monster's level and magic when it is made, and answers drops, AI type, model and cards
 * from its row at each call. The row is kept as a pointer, so it must outlive the monster.
 */
#include "units/Monster.h"

#include <algorithm>

#include "config/MonsterConfig.h"
#include "core/Random.h"
#include "units/RewardDrop.h"

namespace Varnok::Base {

Monster::Monster(int32_t level, const Config::MonsterConfig* row, int32_t rare) : Creature(row) {
    Rare = rare;
    CurCreatureType = CreatureType::Monster;
    Level = level;
    // Monsters grow by their full level, not level - 1.
    int32_t base = row->Abilitys.size() > 1 ? row->Abilitys[1] : 0;
    float grow = row->Grows.size() > 1 ? row->Grows[1] : 0.0f;
    // The growth part is cut to a whole number before it is added: base 10, growth 1.5 and level 3
    // give 10 + 4 = 14.
    Magic = base + static_cast<int32_t>(grow * static_cast<float>(level));
    SetCommonConfig(row);
    MonsterID = row->ID;
}

const Config::MonsterConfig* Monster::GetConfig() const {
    return static_cast<const Config::MonsterConfig*>(GetCreatureConfig());
}

std::map<int32_t, int32_t> Monster::DropItems() {
    const Config::MonsterConfig& row = *GetConfig();
    std::map<int32_t, int32_t> drops;
    // The three lists are read in parallel, so entries past the end of the shortest are ignored.
    std::size_t n = std::min({row.DropItems.size(), row.DropItemCount.size(), row.DropRate.size()});
    for (std::size_t i = 0; i < n; ++i) {
        // A rate of 0 never drops and a rate r drops r times in 10000.
        if (!Utils::DropRateHit(row.DropRate[i])) continue;
        int32_t most = row.DropItemCount[i];
        // The upper bound is exclusive, hence the + 1: a maximum of 3 draws 1, 2 or 3.
        int32_t count = most < 2 ? 1 : Utils::RandomTool::GetRandom(1, most + 1);
        // An item listed twice adds up under one key.
        drops[row.DropItems[i]] += count;
    }
    return drops;
}

EBattleAIType Monster::getAIType() const { return GetConfig()->GroupType; }

std::string Monster::getModelName() const {
    const auto& avatars = GetConfig()->MapAvators;
    return avatars.empty() ? std::string() : avatars.front();
}

std::vector<int32_t> Monster::getAttackSkills() const { return GetConfig()->BaseCards; }
int32_t Monster::getCounterAttackSkill() const { return GetConfig()->CounterattackSkill; }
int32_t Monster::getDeathCard() const { return GetConfig()->DeathCard; }
int32_t Monster::getKillCard() const { return GetConfig()->KillCard; }

}  // namespace Varnok::Base
