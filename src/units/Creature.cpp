/*
 * Computes a unit's final stats, cards, levels and skills from several sources: its own values,
 * the answers of the derived kind, worn pieces, hero talents, talent pools and training. Totals
 * are worked out again on each read, so changing a list needs no separate update step; only the
 * generated hero talent pieces are cached. AllEquipDatas gathers talents, regular pieces and
 * mission pieces, and the equipment sums run over it. Training feeds back into this, as the summed
 * training levels decide which hero talents are unlocked. Changes to experience, equipment or
 * talent choice raise events for listeners, though not every mutator does so.
 */
#include "units/Creature.h"

#include <algorithm>
#include <utility>

#include "units/UnitGeneration.h"
#include "units/UnitPlayerServices.h"
#include "config/AdventureSkillConfig.h"
#include "config/CardConfig.h"
#include "config/ConfigManager.h"
#include "config/CreatureConfig.h"
#include "config/EquipConfig.h"
#include "config/HeroTalentUnlockConfig.h"
#include "config/ProfessionConfig.h"
#include "config/RoleLevelUpConfig.h"
#include "config/Formulas.h"
#include "config/GameConsts.h"
#include "core/MsgManager.h"
#include "units/EquipData.h"

namespace Varnok::Base {

namespace {

// The equipment lists may hold null pointers or pieces with id 0; both count as an empty place and
// must be skipped before a piece is read.
bool IsWorn(const EquipPtr& piece) { return piece && piece->equipId != 0; }


}  // namespace

// Gives the unit empty mission and buff lists from the start. Values copied from the row, such as
// Range and the growth rates, are not set here but in SetCommonConfig.
Creature::Creature(const Config::CreatureConfig* config)
    : InstanceObject(config),
      MissionEquipDatas(std::make_shared<EquipList>()),
      BuffDataLst(std::make_shared<BuffDataList>()) {}

Creature::~Creature() = default;

const Config::CreatureConfig* Creature::GetCreatureConfig() const {
    return static_cast<const Config::CreatureConfig*>(config_);
}

// Requires a non-null row. May be called again with another row: the copied values are
// overwritten, while adventure skills already acquired stay.
void Creature::SetCommonConfig(const Config::CreatureConfig* cc) {
    config_ = cc;
    Range = cc->Range;
    FlyEffect = cc->FlyEffect;
    AttackSoundEffect = cc->AttackSoundEffect;
    DefenseReduce = cc->DefenseReduceRate;
    MagicDefenseReduce = cc->MagicDefenseReduceRate;
    GrowsConfig = cc->Grows;
    for (std::size_t i = 0; i < cc->AdventureSkills.size(); ++i) {
        int32_t id = cc->AdventureSkills[i];
        // The level list may be shorter than the skill list: three skills with levels {2, 1} give
        // the third level 0.
        int32_t level = i < cc->AdventureSkillLevels.size() ? cc->AdventureSkillLevels[i] : 0;
        // A row set a second time (or a profession changed back) must not stack its skills again.
        bool known = std::any_of(AcquiredAdventureSkillDatas.begin(), AcquiredAdventureSkillDatas.end(),
                                 [&](const auto& e) { return e && e->skillId == id && e->level >= level; });
        // Only an entry at this level or above counts as known. A row with a higher level
        // therefore adds a second entry, and getAdventureSkills picks the higher one.
        if (!known) AcquiredAdventureSkillDatas.push_back(std::make_shared<AdventureSkillData>(id, level, 0, true));
    }
    // A new list rather than a cleared one, so anyone still holding the former list keeps its
    // contents.
    lootItems = std::make_shared<std::vector<int32_t>>();
}

bool Creature::HasOtherPart() const { return GetCreatureConfig()->hasOtherPart; }

// The order is positional and matches the one Adventurer::Init takes its abilities in; changing it
// would mix up the stats.
std::vector<int32_t> Creature::GetAbilityGroup() const { return {Strength, Magic, Armor, Physique, BP, Speed}; }

// Technique and CriticalEffect have no own value and fall through to 0.
int32_t Creature::OwnAbility(AbilityType t) const {
    switch (t) {
        case AbilityType::Strength: return Strength;
        case AbilityType::Magic: return Magic;
        case AbilityType::Armor: return Armor;
        case AbilityType::Physique: return Physique;
        case AbilityType::BP: return BP;
        case AbilityType::Speed: return Speed;
        default: return 0;
    }
}

// ---------------------------------------------------------------- fixed stats

int32_t Creature::FixedStrength() const {
    // Four independent parts add up: the kind's base value, worn pieces with talents, hero
    // equipment, and training. The other fixed stats follow the same pattern.
    return getFixedStrength() + getEquipAttr(AbilityType::Strength) + getHeroEquipStrength() +
           GetTrainDataAbility(AbilityType::Strength);
}
int32_t Creature::FixedMagic() const {
    return getFixedMagic() + getEquipAttr(AbilityType::Magic) + getHeroEquipMagic() +
           GetTrainDataAbility(AbilityType::Magic);
}
int32_t Creature::FixedArmor() const {
    return getFixedArmor() + getEquipAttr(AbilityType::Armor) + getHeroEquipArmor() +
           GetTrainDataAbility(AbilityType::Armor);
}
int32_t Creature::FixedPhysique() const {
    return getFixedPhysique() + getEquipAttr(AbilityType::Physique) + getHeroEquipPhysique() +
           GetTrainDataAbility(AbilityType::Physique);
}
int32_t Creature::FixedBP() const {
    return getFixedBP() + getEquipAttr(AbilityType::BP) + getHeroEquipBP() + GetTrainDataAbility(AbilityType::BP);
}
int32_t Creature::FixedSpeed() const {
    return getFixedSpeed() + getEquipAttr(AbilityType::Speed) + getHeroEquipSpeed() +
           GetTrainDataAbility(AbilityType::Speed);
}
int32_t Creature::FixedTechnique() const {
    // Hero equipment takes no part in technique or in the critical effect below.
    return getFixedTechnique() + getEquipAttr(AbilityType::Technique) + GetTrainDataAbility(AbilityType::Technique);
}
int32_t Creature::FixedCriticalEffect() const {
    // The constant is a floor under the other parts: with all of them at 0 the result is 150.
    return getFixedCriticalEffect() + getEquipAttr(AbilityType::CriticalEffect) +
           GetTrainDataAbility(AbilityType::CriticalEffect) + 150;
}

// Starts from the full physique, so equipment, talents and training raise the hit points too.
int32_t Creature::GetBaseMaxHp() const { return Formulas::GetHPByPhysique(FixedPhysique()); }

int32_t Creature::GetAbility(AbilityType t) const {
    switch (t) {
        case AbilityType::Strength: return FixedStrength();
        case AbilityType::Armor: return FixedArmor();
        case AbilityType::Physique: return FixedPhysique();
        case AbilityType::Technique: return FixedTechnique();
        default: return 0;
    }
}

int32_t Creature::GetGrowAbility(AbilityType t) const { return OwnAbility(t); }

float Creature::GetGrowConfigAbility(AbilityType t) const {
    // The enum value serves as index into the row's growth list. A short list yields no growth for
    // the abilities past its end, and a negative value turns into a huge index that is caught by
    // the same test.
    auto i = static_cast<std::size_t>(t);
    return i < GrowsConfig.size() ? GrowsConfig[i] : 0.0f;
}

std::map<ESpecialAttribute, int32_t> Creature::GetSpecialAttributeDic() const {
    std::map<ESpecialAttribute, int32_t> result;
    for (const EquipPtr& piece : AllEquipDatas()) {
        if (!IsWorn(piece)) continue;
        // A key not met before starts at 0, so pieces giving 5 and 3 of the same attribute end at
        // 8.
        for (const auto& [key, value] : piece->GetSpecialAttributeDic(*this)) result[key] += value;
    }
    return result;
}

// ---------------------------------------------------------------- cards

std::vector<int32_t> Creature::AttackSkills() const {
    // Own cards come before equipment cards, and the stable sort below keeps that order among
    // equals. Duplicates are not removed.
    std::vector<int32_t> cards = getAttackSkills();
    for (int32_t id : getEquipAttackSkills()) cards.push_back(id);
    // Cards without a row go last; the tables name existing cards.
    auto key = [](int32_t id) {
        const Config::CardConfig* row = Config::GetConfig<Config::CardConfig>(id);
        return row ? std::pair<int64_t, int>(row->rare, row->isDefaultAttack ? 0 : 1)
                   : std::pair<int64_t, int>(INT64_MAX, 1);
    };
    // Sorts by rarity first, then puts default attacks ahead. Cards of rarity 2 (other), 1 (other)
    // and 2 (default) come out as 1, 2 default, 2 other.
    std::stable_sort(cards.begin(), cards.end(), [&](int32_t a, int32_t b) { return key(a) < key(b); });
    return cards;
}

int32_t Creature::BPSkill() const {
    // Only the first LP skill is used; 0 stands for having none.
    std::vector<int32_t> lp = getLPSkills();
    return lp.empty() ? 0 : lp.front();
}

// ---------------------------------------------------------------- level and experience

int32_t Creature::GetMaxLevel() const { return soldierBreakCount <= 2 ? 3 + 3 * soldierBreakCount : 12; }

// The toolsman curve applies when either the flag is set or the profession row belongs to the
// toolman guild. The dynamic cast gives null for rows of other kinds, which then rely on the flag
// alone.
int32_t Creature::GetLevelMaxExp() const {
    bool toolsman = IsToolsman;
    if (const auto* row = dynamic_cast<const Config::ProfessionConfig*>(GetCreatureConfig()))
        toolsman = toolsman || row->GuildId == GameConsts::ToolmanGuild;
    return toolsman ? Formulas::CalcToolsmanMaxExp(Level) : Formulas::CalcCreatureMaxExp(Level);
}

bool Creature::IsExpFull() const { return CurExp >= GetLevelMaxExp(); }

void Creature::AddExp(int32_t exp) {
    // A full bar refuses the whole gain and raises no event. The gain that fills the bar is kept
    // entirely, so at the level cap CurExp may stand above the requirement.
    if (IsExpFull()) return;
    CurExp += exp;
    TryLevelUp();
    Raise(EEvent::RoleExpChanged);
}

void Creature::TryLevelUp() {
    // The cap follows the break count: 0, 1 and 2 breaks allow levels 3, 6 and 9, more allow 12.
    int32_t cap = GetMaxLevel();
    // Each level costs its own requirement, so gains over several levels are not undercharged.
    while (Level < cap) {
        // Must be read anew in each round because it depends on Level. With needs of 100 and 150
        // at levels 1 and 2, 260 experience leads to level 3 with 10 left.
        int32_t need = GetLevelMaxExp();
        if (CurExp < need) break;
        // The cost comes off first, so the level event goes out with CurExp already reduced.
        CurExp -= need;
        levelUp();
    }
}

// Raises one event per level, so a gain over two levels notifies twice.
void Creature::levelUp() {
    Level += 1;
    Raise(EEvent::RoleLevelUp);
}

// ---------------------------------------------------------------- equipment

EquipList Creature::AllEquipDatas() const {
    // The list is built for the caller, but the pieces in it are the live ones. Null and empty
    // pieces are passed through, so callers filter with IsWorn.
    EquipList all = GetHeroTalentData();
    all.insert(all.end(), EquipDatas.begin(), EquipDatas.end());
    if (MissionEquipDatas) all.insert(all.end(), MissionEquipDatas->begin(), MissionEquipDatas->end());
    return all;
}

// Appends without looking for a piece already in that place; a replacement has to take the old one
// out with Unequip first. The event follows the insertion, so listeners read the new state.
void Creature::AddModify(EquipPtr data, bool isMission) {
    if (isMission) {
        if (!MissionEquipDatas) MissionEquipDatas = std::make_shared<EquipList>();
        MissionEquipDatas->push_back(data);
    } else {
        EquipDatas.push_back(data);
    }
    Raise(EEvent::AdventurerEquipChange, MsgParam::Of(static_cast<Creature*>(this), data));
}

// Searches the regular pieces only, never the mission ones, and returns null when nothing matches.
// The removal raises no event.
EquipPtr Creature::Unequip(EModifyType modifyType, int32_t index) {
    auto rowOf = [](const EquipPtr& piece) -> const Config::EquipConfig* {
        return IsWorn(piece) ? piece->GetEquipConfig() : nullptr;
    };
    auto found = EquipDatas.end();
    // For toolsman pieces index names the toolsman slot type, not a position.
    if (modifyType == EModifyType::ToolsmanModify) {
        found = std::find_if(EquipDatas.begin(), EquipDatas.end(), [&](const EquipPtr& piece) {
            const Config::EquipConfig* row = rowOf(piece);
            return row && row->modifyType == EModifyType::ToolsmanModify &&
                   static_cast<int32_t>(row->toolsmanModifyType) == index;
        });
    } else {
        // For other types index counts only worn pieces of that type: in a list of A, an empty
        // place and B, both of the type, index 1 finds B. A negative index matches nothing.
        int32_t seen = 0;
        for (auto it = EquipDatas.begin(); it != EquipDatas.end(); ++it) {
            const Config::EquipConfig* row = rowOf(*it);
            if (!row || row->modifyType != modifyType) continue;
            if (seen++ == index) {
                found = it;
                break;
            }
        }
    }
    if (found == EquipDatas.end()) return nullptr;
    // The pointer is copied out first, because erasing ends the element the iterator refers to.
    EquipPtr piece = *found;
    EquipDatas.erase(found);
    return piece;
}

void Creature::SetEquipInfo(const EquipList* equipList, const EquipList* missionEquipLst) {
    // Without a regular list both lists are emptied, even if a mission list was passed.
    if (!equipList) {
        EquipDatas = {};
        MissionEquipDatas = std::make_shared<EquipList>();
        return;
    }
    EquipDatas = *equipList;
    // The list is copied but its pieces stay shared with the source. A missing mission list
    // becomes an empty one, so the pointer is never null after this call.
    MissionEquipDatas = std::make_shared<EquipList>(missionEquipLst ? *missionEquipLst : EquipList{});
}

int32_t Creature::getEquipAttr(AbilityType t) const {
    int32_t total = getEquipAbility(t);
    if (talentPoolLst) {
        for (const auto& pool : *talentPoolLst) {
            // The pool must hold a talent before the current one is asked for; locked pools add
            // nothing even when a talent is selected in them.
            if (!pool || !IsTalentPoolUnlocked(*pool) || pool->talentLst.empty()) continue;
            auto talent = pool->GetCurrentTalent();
            if (talent && talent->modify) total += talent->modify->GetTotalAbility(t, *this);
        }
    }
    return total;
}

int32_t Creature::getEquipAbility(AbilityType t) const {
    int32_t total = 0;
    for (const EquipPtr& piece : AllEquipDatas())
        if (IsWorn(piece)) total += piece->GetTotalAbility(t, *this);
    return total;
}

// Kept apart from getEquipAbility, since hero equipment comes from its own list and is not part of
// AllEquipDatas.
int32_t Creature::getHeroEquipAbility(AbilityType t) const {
    int32_t total = 0;
    for (const EquipPtr& piece : HeroEquipInForce())
        if (IsWorn(piece)) total += piece->GetTotalAbility(t, *this);
    return total;
}

std::vector<SkillStruct> Creature::getEquipAttackEffect() const {
    std::vector<SkillStruct> result;
    for (const EquipPtr& piece : AllEquipDatas()) {
        if (!IsWorn(piece)) continue;
        // An effect has no level of its own here; it takes the level of the piece that brings it.
        for (int32_t id : piece->GetAttackEffect(*this)) result.emplace_back(id, piece->level);
    }
    return result;
}

std::vector<int32_t> Creature::getEquipAttackSkills() const {
    std::vector<int32_t> result;
    for (const EquipPtr& piece : AllEquipDatas()) {
        if (!IsWorn(piece)) continue;
        for (int32_t id : piece->GetAttackSkill(*this)) result.push_back(id);
    }
    return result;
}

// ---------------------------------------------------------------- training

void Creature::SetRoleTrainDataLst(const TrainDataList* list) { trainDataLst = list ? *list : TrainDataList{}; }

// Several tracks may raise the same ability and their values add up. Entries whose id has no row
// are ignored.
int32_t Creature::GetTrainDataAbility(AbilityType t) const {
    int32_t total = 0;
    for (const auto& entry : trainDataLst) {
        if (!entry) continue;
        const auto* row = Config::GetConfig<Config::RoleLevelUpConfig>(entry->id);
        if (row && row->abilityType == t) total += row->LevelToValue(entry->level);
    }
    return total;
}

// Sums the levels over all tracks whatever they train: levels 2, 3 and 1 give 6, which is compared
// with the hero talent thresholds.
int32_t Creature::GetTrainLevel() const {
    int32_t total = 0;
    for (const auto& entry : trainDataLst)
        if (entry) total += entry->level;
    return total;
}

// ---------------------------------------------------------------- talents

std::shared_ptr<RoleTalentPool> Creature::GetRoleTalentPool(int32_t id) const {
    if (!talentPoolLst) return nullptr;
    for (const auto& pool : *talentPoolLst)
        if (pool && pool->id == id) return pool;
    return nullptr;
}

bool Creature::IsTalentPoolUnlocked(const RoleTalentPool& pool) const {
    // Pool n opens at profession level n. At level 2, pools 1 and 2 pass (0 < 2, 1 < 2) and pool 3
    // does not (2 < 2 fails).
    return pool.id >= 1 && pool.id <= 3 && pool.id - 1 < professionLevel;
}

void Creature::ChangeTalentPoolSelected(RoleTalentPool& pool, int32_t newIndex) {
    // An index out of range leaves the choice as it is and raises no event; for an empty pool that
    // is every index. The size is cast to signed so that the comparison stays signed.
    if (newIndex < 0 || newIndex >= static_cast<int32_t>(pool.talentLst.size())) return;
    pool.selectedIndex = newIndex;
    Raise(EEvent::AdventurerTalentSelectChanged);
}

// Keeps the order of the unlock table, which matters because GetHeroTalentData takes the first row
// of a type as its default. A missing row or unlock id gives an empty list.
std::vector<const Config::EquipConfig*> Creature::GetUnlockHeroTalentConfig() const {
    std::vector<const Config::EquipConfig*> rows;
    const Config::CreatureConfig* cc = GetCreatureConfig();
    if (!cc || cc->heroTalentUnlockId == 0) return rows;
    const auto* unlock = Config::GetConfig<Config::HeroTalentUnlockConfig>(cc->heroTalentUnlockId);
    if (!unlock) return rows;
    int32_t trainLevel = GetTrainLevel();
    for (const auto& entry : unlock->unlockDataLst) {
        if (entry.level > trainLevel) continue;
        if (const Config::EquipConfig* row = Config::EquipConfigManager::GetEquipConfig(entry.equipId))
            rows.push_back(row);
    }
    return rows;
}

// Chosen talents that are unlocked come first, followed by one default for each type without a
// choice. If types X and Y are unlocked and only X has a choice, the result is that choice and
// then the first row of Y.
EquipList Creature::GetHeroTalentData() const {
    std::vector<ETalentPoolType> selectedTypes;
    if (talentSelectInfoLst)
        for (const auto& info : *talentSelectInfoLst)
            if (info) selectedTypes.push_back(info->type);

    std::vector<const Config::EquipConfig*> unlocked = GetUnlockHeroTalentConfig();
    auto isUnlocked = [&](int32_t id) {
        return std::any_of(unlocked.begin(), unlocked.end(), [id](const auto* row) { return row->ID == id; });
    };
    // The first unlocked row of every talent type without a choice, types in order of appearance.
    std::vector<std::pair<ETalentPoolType, int32_t>> groups;
    for (const auto* row : unlocked) {
        // Having a choice is enough to skip the type, even when the chosen talent is not unlocked
        // yet; such a type adds no piece.
        if (std::find(selectedTypes.begin(), selectedTypes.end(), row->talentPoolType) != selectedTypes.end()) continue;
        bool seen = std::any_of(groups.begin(), groups.end(),
                                [&](const auto& g) { return g.first == row->talentPoolType; });
        if (!seen) groups.emplace_back(row->talentPoolType, row->ID);
    }

    // Made once per talent row and kept: a second read must not roll the attributes again.
    auto modifyOf = [this](int32_t id) {
        // A reference into the cache, so the assignment below stores the piece. The first access
        // creates a null entry, which marks the talent as not generated yet.
        EquipPtr& piece = heroTalentModifies_[id];
        if (!piece) piece = Utils::GenerateEquip(id, 1, -1);
        return piece;
    };
    EquipList result;
    if (talentSelectInfoLst)
        for (const auto& info : *talentSelectInfoLst)
            if (info && isUnlocked(info->id)) result.push_back(modifyOf(info->id));
    for (const auto& group : groups) result.push_back(modifyOf(group.second));
    return result;
}

// ---------------------------------------------------------------- adventure skills

void Creature::AddAdSkill(int32_t skillId, int32_t level) {
    AcquiredAdventureSkillDatas.push_back(std::make_shared<AdventureSkillData>(skillId, level, 0, true));
}

void Creature::AddAddSkillLst(const std::vector<SkillStruct>& list) {
    // Adds entries without checking for ones already held; repeated skills are sorted out on
    // reading, in getAdventureSkills.
    for (const SkillStruct& s : list) AddAdSkill(s.skillId, s.level);
}

// Acquired skills are reduced to the highest level per id, while levels from equipment are summed
// per id. Acquired levels 1 and 3 with pieces of +1 and +1 give two entries for that id, 3 and 2.
AdSkillList Creature::getAdventureSkills() const {
    AdSkillList result;
    for (const auto& entry : AcquiredAdventureSkillDatas) {
        if (!entry) continue;
        auto best = std::find_if(result.begin(), result.end(),
                                 [&](const auto& e) { return e->skillId == entry->skillId; });
        if (best == result.end())
            result.push_back(entry);
        else if (entry->level > (*best)->level)
            *best = entry;
    }
    std::vector<std::pair<int32_t, int32_t>> id2Level;
    // Only regular pieces are read, so mission pieces and hero talents give no adventure skills
    // this way.
    for (const EquipPtr& piece : EquipDatas) {
        if (!piece) continue;
        for (const auto& attr : piece->baseAttrs) {
            if (attr.type != EEquipAttrType::AdSkill) continue;
            auto it = std::find_if(id2Level.begin(), id2Level.end(),
                                   [&](const auto& e) { return e.first == attr.subType; });
            if (it == id2Level.end())
                id2Level.emplace_back(attr.subType, attr.value);
            else
                it->second += attr.value;
        }
    }
    // Equipment levels become temporary entries made on each call, placed after the acquired ones
    // and never stored in the unit.
    for (const auto& [id, level] : id2Level) result.push_back(std::make_shared<AdventureSkillData>(id, level, 0, false));
    return result;
}

// Acquired entries come first in the list, so for an acquired skill this returns the stored object
// itself, not a copy.
std::shared_ptr<AdventureSkillData> Creature::FindAdSkill(int32_t id) const {
    for (const auto& entry : getAdventureSkills())
        if (entry->skillId == id) return entry;
    return nullptr;
}

void Creature::AddAdSkillExp(int32_t id, int32_t exp) {
    auto entry = FindAdSkill(id);
    if (!entry) return;
    entry->AddExp(exp);
    Raise(EEvent::AdSkillExpChanged, MsgParam::Of(static_cast<Creature*>(this)));
}

bool Creature::HasAdventureSkill(int32_t id, int32_t level) const {
    // Each entry is compared on its own; acquired and equipment levels are not added together
    // here.
    for (const auto& entry : getAdventureSkills())
        if (entry->skillId == id && entry->level >= level) return true;
    return false;
}

int32_t Creature::GetAdventureSkillLevel(int32_t id) const {
    // An id can have both an acquired and an equipment entry, so levels 3 and 2 count as 5.
    int32_t total = 0;
    for (const auto& entry : getAdventureSkills())
        if (entry->skillId == id) total += entry->level;
    return total;
}

int32_t Creature::GetAdventureSkillLevel(ECityAttr attr) const {
    // Unlike the lookup by id, this stops at the first skill with that city attribute and adds
    // nothing up.
    for (const auto& entry : getAdventureSkills()) {
        const Config::AdventureSkillConfig* row = entry->GetSkillConfig();
        if (row && row->cityAttr == attr) return entry->level;
    }
    return 0;
}

}  // namespace Varnok::Base
