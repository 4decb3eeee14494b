// A unit built directly from a monster row, with random item drops. Only the battle
// headquarters' production makes them.
#pragma once

#include <cstdint>
#include <string>

#include "units/Creature.h"

namespace Varnok::Config {
struct MonsterConfig;
}

namespace Varnok::Base {

class Monster : public Creature {
public:
    Monster(int32_t level, const Config::MonsterConfig* row, int32_t rare);

    int32_t MonsterID = 0;

    // The row as a monster row.
    const Config::MonsterConfig* GetConfig() const;
    void Init(const std::string& name) { Name = name; }

    // For each drop entry: one draw in [0, 9999]; the entry drops when the draw is below its
    // rate (so a rate of 0 never drops, r drops with chance r/10000), with a count drawn in
    // [1, its maximum] when the maximum is 2 or more.
    std::map<int32_t, int32_t> DropItems() override;
    EBattleAIType getAIType() const override;
    std::string getModelName() const override;
    int32_t getFixedStrength() const override { return Strength; }
    int32_t getFixedMagic() const override { return Magic; }
    int32_t getFixedArmor() const override { return Armor; }
    int32_t getFixedPhysique() const override { return Physique; }
    int32_t getFixedBP() const override { return BP; }
    int32_t getFixedSpeed() const override { return Speed; }
    int32_t getFixedTechnique() const override { return 0; }
    int32_t getFixedCriticalEffect() const override { return 0; }
    std::vector<int32_t> getLPSkills() const override { return {}; }
    std::vector<int32_t> getAttackSkills() const override;
    std::vector<SkillStruct> getPassiveSkills() const override { return {}; }
    int32_t getCounterAttackSkill() const override;
    int32_t getDeathCard() const override;
    int32_t getKillCard() const override;
    int32_t getEnterCard() const override { return 0; }
    int32_t getStrikeCard() const override { return 0; }
};

}  // namespace Varnok::Base
