// Level steps of a skill: from level 2 on, a skill may be replaced by another skill, or some of its
// effects may take other values.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "config/BaseConfig.h"
#include "config/SkillConfig.h"

namespace Varnok::Config {

// New values for the effect at one position of the skill's effect list.
struct SkillLevelUpOverride {
    int32_t index = 0;
    BaseSkillEffect overrideEffect;

    VARNOK_REFLECT(SkillLevelUpOverride, Varnok::Reflect::NoBase, index, overrideEffect)
};

// One level step.
struct SkillLevelUpItem {
    int32_t overrideSkillId = 0;  // from this level on the skill is replaced by this one; 0 = none
    std::vector<SkillLevelUpOverride> overrideLst;

    // The first override of that effect position, or nullptr.
    const SkillLevelUpOverride* GetSkillLevelUpOverride(int32_t index) const;

    VARNOK_REFLECT(SkillLevelUpItem, Varnok::Reflect::NoBase, overrideSkillId, overrideLst)
};

struct SkillLevelUpConfig : BaseConfig {
    int32_t skillId = 0;  // the skill it upgrades; one row per skill
    std::vector<SkillLevelUpItem> levelUpLst;  // levels 2, 3, ...

    // The step of that level, or nullptr (level 1 is the skill as written).
    const SkillLevelUpItem* GetLevelItem(int32_t level) const;

    VARNOK_REFLECT(SkillLevelUpConfig, BaseConfig, skillId, levelUpLst)
};

class SkillLevelUpConfigManager {
public:
    // Level-up rows by skill id, built from the table at the first lookup and kept. It holds copies
    // of the rows, so it stays valid whatever happens to the table. It is built again when it is
    // empty or the table's manager was made anew (test fixtures swap it).
    static inline std::map<int32_t, SkillLevelUpConfig> skillId2ConfigDic;

    // The row of that skill, or nullptr. The first call fails when two rows name one skill.
    static const SkillLevelUpConfig* GetSkillLevelUpConfig(int32_t skillId);
    // The skill that a skill performs at a level: the nearest replacement at or below that level,
    // else the skill itself; nullptr when that skill has no row.
    static const SkillConfig* GetSkillConfigOverride(int32_t skillId, int32_t level);
    // The effect at a position of the skill's list at a level: the level's override values in
    // place of the amounts, the kind, subject and parameter kept.
    static BaseSkillEffect GetSkillEffectOverride(int32_t skillId, int32_t level, int32_t index,
                                                  const BaseSkillEffect& effect);

private:
    static void EnsureIndex();
    static inline const void* indexedManager = nullptr;
};

}  // namespace Varnok::Config
