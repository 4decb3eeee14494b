// Professions: the unit kinds of heroes, soldiers, recruits, enemies, gods and the ship. Guild 10
// is the player's guild (recruitable), 3 the toolsmen; guild 0 is never offered by guild queries.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "defs/UnitEnums.h"
#include "config/ConfigTable.h"
#include "config/CreatureConfig.h"
#include "config/TalentSkillPoolConfig.h"
#include "core/Singleton.h"

namespace Varnok::Config {

struct MemberRewardPoolItem;

struct ProfessionConfig : CreatureConfig {
    int32_t ProfessionItem = 0;  // item of which one is spent to change a unit to this profession
    int32_t CityKind = 0;
    int32_t ProfessionType = 0;  // battle actor kind of its units, an EActorType value
    int32_t Rank = 0;
    std::vector<int32_t> AdvancedProfessions;
    int32_t Cost = 0;  // power at level 0
    int32_t CostAdd = 0;  // power added per level
    bool Special = false;
    int32_t GuildId = 0;
    bool isMelee = false;  // stands in the front row of the formation
    Base::EProfessionTagType tagType = Base::EProfessionTagType::Dps;
    int32_t talentSkillPoolOverride = 0;
    std::vector<TalentSkillPoolKVP> talentSkillPoolLst;  // added to the sets of the profession's pool

    // The first map sprite, or the empty text.
    std::string GetMapAvator() const;
    // The multiplier of resource costs (the soldier break cost) by rank.
    int32_t GetResourceMultiRate() const;
    // The profession's talent skill pool: its override, else the default pool 1.
    int32_t GetTalentSkillPoolId() const { return talentSkillPoolOverride != 0 ? talentSkillPoolOverride : 1; }

    VARNOK_REFLECT(ProfessionConfig, CreatureConfig, ProfessionItem, CityKind, ProfessionType, Rank,
                   AdvancedProfessions, Cost, CostAdd, Special, GuildId, isMelee, tagType, talentSkillPoolOverride,
                   talentSkillPoolLst)
};

// Every list it returns is built fresh, in table order.
class ProfessionConfigManager : public Base::Singleton<ProfessionConfigManager> {
public:
    // The placeholder profession of units that only fill a cell.
    static constexpr int32_t DummyID = 1011;

    // The manager, its table loaded (again, when the last attempt failed).
    static ProfessionConfigManager& Instance();

    void Init() override;

    const ProfessionConfig* GetConfig(int32_t id) const { return id2ConfigTable.Get(id); }

    // Rows of a guild other than 0: of guildId (any guild for -1) and of rank (any rank for -1).
    std::vector<const ProfessionConfig*> GetConfigsByGuild(int32_t guildId, int32_t rank) const;
    // The recruitable professions (guild 10), shown in the profession book.
    std::vector<const ProfessionConfig*> GetBookProfessionConfigLst() const;
    // Every row outside guild 10.
    std::vector<const ProfessionConfig*> GetEnemyProfessionConfigLst() const;
    // The recruitable professions with that role tag.
    std::vector<const ProfessionConfig*> GetTestProfessionConfigLst(Base::EProfessionTagType tagType) const;
    // The recruitable professions that no room technology has to unlock.
    std::vector<const ProfessionConfig*> GetCampRandomProfessionLst() const;
    // The profession candidates of a member reward.
    std::vector<const ProfessionConfig*> GetConfigsByConfig(const MemberRewardPoolItem& m) const;
    const ProfessionConfig* GetDummyProfessionConfig() const { return GetConfig(DummyID); }
    // Ids of the rows of that city kind and rank.
    std::vector<int32_t> GetCityType(int32_t city, int32_t rank) const;
    // The id of a row drawn uniformly from the shared generator. Throws on an empty table.
    int32_t GetRandomProfessionType() const;

    ConfigTable<ProfessionConfig> id2ConfigTable;
    bool loaded = false;
};

}  // namespace Varnok::Config
