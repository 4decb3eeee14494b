/*
 * Resolves what a skill does at a given level, through an index of level-up rows by skill id.
 * Lookups go through GetSkillLevelUpConfig, which makes sure the index is built first. Replacement
 * skills carry on to higher levels, while effect overrides apply to their exact level only.
 */
#include "config/SkillLevelUpConfig.h"

#include "config/ConfigLoader.h"

VARNOK_CONFIG_TABLE(Varnok::Config::SkillLevelUpConfig)

namespace Varnok::Config {

const SkillLevelUpOverride* SkillLevelUpItem::GetSkillLevelUpOverride(int32_t index) const {
    for (const SkillLevelUpOverride& o : overrideLst)
        if (o.index == index) return &o;
    return nullptr;
}

const SkillLevelUpItem* SkillLevelUpConfig::GetLevelItem(int32_t level) const {
    // Entry 0 is level 2, so level 4 reads entry 2. Testing for levels below 2 first keeps a
    // negative difference from wrapping to a huge size_t.
    if (level < 2 || static_cast<std::size_t>(level - 2) >= levelUpLst.size()) return nullptr;
    return &levelUpLst[static_cast<std::size_t>(level - 2)];
}

void SkillLevelUpConfigManager::EnsureIndex() {
    auto& manager = ConfigManager<SkillLevelUpConfig>::Instance();
    if (!skillId2ConfigDic.empty() && indexedManager == &manager) return;
    // Filled locally and moved in at the end, so a duplicate skill that throws leaves the previous
    // index untouched.
    std::map<int32_t, SkillLevelUpConfig> index;
    for (const SkillLevelUpConfig& row : manager.id2Table)
        if (!index.emplace(row.skillId, row).second)
            throw ConfigLoadError("SkillLevelUpConfig: two rows for skill " + std::to_string(row.skillId));
    skillId2ConfigDic = std::move(index);
    indexedManager = &manager;
}

const SkillLevelUpConfig* SkillLevelUpConfigManager::GetSkillLevelUpConfig(int32_t skillId) {
    EnsureIndex();
    auto it = skillId2ConfigDic.find(skillId);
    // The pointer leads into the index and must not be kept across a rebuild.
    return it == skillId2ConfigDic.end() ? nullptr : &it->second;
}

const SkillConfig* SkillLevelUpConfigManager::GetSkillConfigOverride(int32_t skillId, int32_t level) {
    const SkillLevelUpConfig* row = GetSkillLevelUpConfig(skillId);
    if (row) {
        // With replacements at levels 2 and 4, level 3 uses the one from level 2 and level 9 the
        // one from level 4; levels without a step are passed over.
        for (int32_t l = level; l >= 0; --l) {
            const SkillLevelUpItem* item = row->GetLevelItem(l);
            if (item && item->overrideSkillId != 0) return GetConfig<SkillConfig>(item->overrideSkillId);
        }
    }
    return GetConfig<SkillConfig>(skillId);
}

BaseSkillEffect SkillLevelUpConfigManager::GetSkillEffectOverride(int32_t skillId, int32_t level, int32_t index,
                                                                  const BaseSkillEffect& effect) {
    BaseSkillEffect result = effect;
    const SkillLevelUpConfig* row = GetSkillLevelUpConfig(skillId);
    // There is no walk down to lower levels here: an override listed only at level 2 has no effect
    // at level 3, which must list it again.
    const SkillLevelUpItem* item = row ? row->GetLevelItem(level) : nullptr;
    const SkillLevelUpOverride* o = item ? item->GetSkillLevelUpOverride(index) : nullptr;
    if (o) {
        result.value = o->overrideEffect.value;
        result.valueFloat = o->overrideEffect.valueFloat;
        result.buffDuration = o->overrideEffect.buffDuration;
        result.relativeAttr = o->overrideEffect.relativeAttr;
    }
    return result;
}

}  // namespace Varnok::Config
