/*
 * Rolls the attributes of equipment pieces and answers what a given unit gets from them. A piece
 * holds three groups: base attributes, attributes from the row's configured list, and gems, each
 * entry rolled from a configuration row when it is made. Readers pass through ForEachUsableAttr,
 * which drops entries whose limit the unit fails and fixes the order base, configured, gem. That
 * order decides the result where a reader keeps a single entry. Level-ups change the base group
 * alone, while crafting changes the slot count, the rank and the gem list.
 */
#include "units/EquipData.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "units/Creature.h"
#include "config/EquipConfig.h"
#include "config/ProfessionConfig.h"
#include "config/WeaponCardPoolConfig.h"
#include "core/DebugInfo.h"
#include "config/GameConsts.h"
#include "core/Guid.h"
#include "core/Random.h"

namespace Varnok::Base {

using Utils::RandomTool;

namespace {

// Ranks an EquipTemp piece may roll, by requested rank, with their weights.
struct RankRollTable {
    std::vector<int32_t> ranks;
    std::vector<float> weights;
};

// The request is a negative code: -2 and -3 have their own tables, and any other value falls back
// to the common one. For example, -3 draws rank 2 with weight 0.4 or rank 3 with weight 0.6.
const RankRollTable& RankTableFor(int32_t requestedRank) {
    static const RankRollTable common{{1, 2}, {0.95f, 0.05f}};
    static const RankRollTable better{{1, 2, 3}, {0.35f, 0.6f, 0.05f}};
    static const RankRollTable best{{2, 3}, {0.4f, 0.6f}};
    if (requestedRank == -2) return better;
    if (requestedRank == -3) return best;
    return common;
}

// A card attribute made the way the rolling constructor makes one from a bare entry.
EquipAttrData CardAttr(EEquipAttrType type, int32_t cardId) {
    Config::EquipLevelAttrKvp entry;
    entry.AttrType = type;
    entry.SubType = cardId;
    // Card types take neither value branch of the rolling constructor, so the value is 0 and the
    // card id in subType carries the meaning.
    return EquipAttrData(entry, 1);
}

std::string HexByte(float share) {
    // Clamping keeps the number within two hex digits, which with the terminator fill the buffer
    // exactly. A share of 0.5 gives 127.5, rounds to 128 and prints 80.
    float clamped = share < 0 ? 0.0f : (share > 1 ? 1.0f : share);
    char text[3];
    std::snprintf(text, sizeof text, "%02X", static_cast<unsigned>(std::lround(clamped * 255.0f)));
    return text;
}

}  // namespace

// --- EquipAttrData ---

EquipAttrData::EquipAttrData(EEquipAttrType type_, int32_t subType_, int32_t value_, int32_t levelGrowValue_,
                             EEquipAttrLimitAreaType limitType_, int32_t limitParam_)
    : type(type_),
      subType(subType_),
      value(value_),
      levelGrowValue(levelGrowValue_),
      limitType(limitType_),
      limitParam(limitParam_) {}

EquipAttrData::EquipAttrData(const Config::EquipLevelAttrKvp& k, int32_t level) {
    type = k.AttrType;
    subType = k.SubType;
    limitType = k.Limit;
    // The parameter is kept for the two limits whose check compares it; for the others it is
    // stored as 0.
    limitParam = (k.Limit == EEquipAttrLimitAreaType::ArmorType || k.Limit == EEquipAttrLimitAreaType::Profession)
                     ? k.LimitParam
                     : 0;
    if (type == EEquipAttrType::Ability || type == EEquipAttrType::SpecialAttr) {
        int32_t steps = level - 1;
        int32_t low = k.Value + k.ValueAddPerLevel * steps;
        // A Top of 0 means no separate upper bound, and a TopAddPerLevel of 0 makes the top grow
        // as fast as the bottom. With Value 10, growth 2 and both at 0, level 4 gives 16 for both
        // ends, so nothing is rolled.
        int32_t top = k.Top == 0 ? k.Value : k.Top;
        float grow = k.TopAddPerLevel == 0 ? static_cast<float>(k.ValueAddPerLevel) : k.TopAddPerLevel;
        float topGrowth = grow * static_cast<float>(steps);
        // The top's growth is cut to a whole number after multiplying: Top 15 with 1.5 per level
        // at level 4 adds 4, not 4.5, and ends at 19.
        int32_t high = top + static_cast<int32_t>(topGrowth);
        // A row that is valid at level 1 can fail higher up when its bottom grows faster than its
        // top. Value 10 with growth 3 against Top 12 with growth 1 gives 16 and 14 at level 3, and
        // the piece is not made.
        if (high < low) {
            std::string message = "装备属性范围错误：属性" + std::to_string(static_cast<int32_t>(type)) + "/" +
                                  std::to_string(subType) + " 下限" + std::to_string(low) + " 上限" +
                                  std::to_string(high);
            DebugInfo::Error(message);
            throw std::invalid_argument(message);
        }
        value = low == high ? low : RandomTool::GetRandom(low, high);
        levelGrowValue = k.ValueAddPerLevel;
    } else if (type == EEquipAttrType::AdSkill) {
        value = k.Value;
        levelGrowValue = 0;
    } else {
        value = 0;
        levelGrowValue = 0;
    }
}

bool EquipAttrData::CheckLimit(const Creature& unit) const {
    switch (limitType) {
        case EEquipAttrLimitAreaType::ArmorType: {
            // The unit's row id is looked up among the professions, so units outside the player's
            // team are turned away before their id is used there.
            if (!unit.isPlayerTeam || !unit.GetConfig()) return false;
            const Config::ProfessionConfig* row = Config::ProfessionConfigManager::Instance().GetConfig(unit.GetConfig()->ID);
            return row && static_cast<int32_t>(row->armorType) == limitParam;
        }
        case EEquipAttrLimitAreaType::Profession:
            return unit.GetConfig() && unit.GetConfig()->ID == limitParam;
        case EEquipAttrLimitAreaType::Hero:
            // Hired units fail this limit even while they fight in the player's team.
            return unit.isPlayerTeam && !unit.IsHire;
        default:
            return true;
    }
}

void EquipAttrData::LevelUp() {
    if (type == EEquipAttrType::Ability) value += levelGrowValue;
}

// --- EquipGem ---

EquipGem::EquipGem(const Config::EquipAttrConfig& gemRow) : gemId(gemRow.ID) {
    // Gem entries are rolled at level 1, whatever the level of the piece that holds them.
    for (const Config::EquipLevelAttrKvp& entry : gemRow.attrLst) attrLst.emplace_back(entry, 1);
}

// --- EquipData ---

EquipData::EquipData() : isLegacy(false) {}

EquipData::EquipData(int32_t equipId_, int32_t level_, int32_t rank)
    : guid(Utils::GetGuid()), isLegacy(false) {
    equipId = equipId_;
    // The id must be set before this lookup, and an unknown id throws before anything is rolled.
    const Config::EquipConfig* row = GetEquipConfig();
    if (!row) throw std::invalid_argument("EquipData: no equipment row " + std::to_string(equipId_));
    level = level_;

    bool temp = row->modifyType == EModifyType::EquipTemp;
    if (rank < 0) {
        if (temp) {
            // The negative rank picks the table first and is then overwritten by the rolled rank.
            // A rank of 0 or more skips the roll and is taken as given.
            const RankRollTable& table = RankTableFor(rank);
            rank = RandomTool::GetRoundTableRandomNoSync(table.ranks, table.weights);
        } else {
            rank = 0;
        }
    }
    equipRank = rank;

    baseAttrs.reserve(baseAttrs.size() + row->BaseAttrLst.size() + row->RareAttrPools.size());
    for (const Config::EquipLevelAttrKvp& entry : row->BaseAttrLst) baseAttrs.emplace_back(entry, level);
    for (const Config::EquipLevelAttrKvp& entry : row->RareAttrPools) baseAttrs.emplace_back(entry, level);

    extraGemLst.clear();
    craftCount = 0;
    if (temp && equipRank >= 0) {
        // The rank fixes both slots and gem: rank 1 gets one slot and no gem, rank 3 two slots and
        // a gem of rarity 2, and rank 5 no slot but a gem of rarity 4. Rank 0 gets neither.
        int32_t gemRare = 0;
        if (equipRank == 1) {
            craftCount = 1;
        } else if (equipRank == 2) {
            craftCount = 1;
            gemRare = 1;
        } else if (equipRank == 3) {
            craftCount = 2;
            gemRare = 2;
        } else if (equipRank >= 4) {
            gemRare = equipRank - 1;
        }
        if (gemRare > 0) extraGemLst.emplace_back(*Config::EquipConfigManager::GetRandomEquipAttr(gemRare));
    }

    // Rolled now, with the rest, so that the piece keeps them across saves.
    ConfigAttrs();
}

const Config::EquipConfig* EquipData::GetEquipConfig() const {
    // Only a found row is kept, so a failed lookup is tried again at the next call.
    if (!equipConfig && equipId != 0) equipConfig = Config::EquipConfigManager::GetEquipConfig(equipId);
    return equipConfig;
}

int32_t EquipData::GetEquipRank() const {
    const Config::EquipConfig* row = GetEquipConfig();
    // The piece's own rank counts for EquipTemp pieces or when there is no row; otherwise the
    // row's rank wins.
    if (!row || row->modifyType == EModifyType::EquipTemp) return equipRank;
    return row->Rank;
}

int32_t EquipData::GetMultiRate() const {
    int32_t rank = GetEquipRank();
    return rank < 0 ? 1 : rank + 1;
}

int32_t EquipData::GetCraftCount() const {
    // Reaching MaxLevel grants one slot on top of the stored count, so a craftCount of 2 reads as
    // 3. Legacy pieces ignore the stored count and have at most this one.
    int32_t maxLevelSlot = level >= MaxLevel ? 1 : 0;
    return isLegacy ? maxLevelSlot : craftCount + maxLevelSlot;
}

const std::vector<EquipAttrData>& EquipData::ConfigAttrs() const {
    // The list is rolled once, at the level the piece has at that moment, and later reads return
    // the same values. An empty result also counts as rolled, so a read before the id is set would
    // fix the list as empty.
    if (!_configAttrs) {
        std::vector<EquipAttrData> rolled;
        if (const Config::EquipConfig* row = GetEquipConfig())
            for (const Config::EquipLevelAttrKvp& entry : row->configAttrLst) rolled.emplace_back(entry, level);
        _configAttrs = std::move(rolled);
    }
    return *_configAttrs;
}

std::vector<EquipAttrData> EquipData::AllAttrLst() const {
    std::vector<EquipAttrData> all = baseAttrs;
    const std::vector<EquipAttrData>& configured = ConfigAttrs();
    all.insert(all.end(), configured.begin(), configured.end());
    return all;
}

// The base and configured entries come from a temporary copy, so the callback must not keep a
// reference to what it receives.
template <class F>
void EquipData::ForEachUsableAttr(const Creature& unit, F&& f) const {
    for (const EquipAttrData& attr : AllAttrLst())
        if (attr.CheckLimit(unit)) f(attr);
    for (const EquipGem& gem : extraGemLst)
        for (const EquipAttrData& attr : gem.attrLst)
            if (attr.CheckLimit(unit)) f(attr);
}

int32_t EquipData::GetTotalAbility(AbilityType t, const Creature& unit) const {
    int32_t total = 0;
    ForEachUsableAttr(unit, [&](const EquipAttrData& attr) {
        if (attr.type == EEquipAttrType::Ability && attr.subType == static_cast<int32_t>(t)) total += attr.value;
    });
    return total;
}

std::vector<int32_t> EquipData::UsableSubTypes(const Creature& unit, EEquipAttrType type) const {
    std::vector<int32_t> ids;
    ForEachUsableAttr(unit, [&](const EquipAttrData& attr) {
        if (attr.type == type) ids.push_back(attr.subType);
    });
    return ids;
}

std::vector<int32_t> EquipData::GetEquipSkillLst(const Creature& unit, EEquipAttrType type) const {
    if (equipId == 0) return {};
    return UsableSubTypes(unit, type);
}

std::vector<int32_t> EquipData::GetAttackEffect(const Creature& unit) const {
    return UsableSubTypes(unit, EEquipAttrType::AttackEffect);
}

std::vector<int32_t> EquipData::GetAttackSkill(const Creature& unit) const {
    return UsableSubTypes(unit, EEquipAttrType::ExtraCard);
}

std::vector<int32_t> EquipData::GetPassiveSkill(const Creature& unit) const {
    return GetEquipSkillLst(unit, EEquipAttrType::PassiveEffect);
}

int32_t EquipData::GetDeathSkill(const Creature& unit) const {
    std::vector<int32_t> ids = GetEquipSkillLst(unit, EEquipAttrType::DeathCard);
    // The last usable entry wins, so a gem's card beats a configured one, which beats a base one.
    // 0 means no card.
    return ids.empty() ? 0 : ids.back();
}

int32_t EquipData::GetEnterSkill(const Creature& unit) const {
    std::vector<int32_t> ids = GetEquipSkillLst(unit, EEquipAttrType::ChargeCard);
    // A card added by GenerateDynamicCharge sits at the end of the base group: it beats earlier
    // base cards but yields to configured and gem ones.
    return ids.empty() ? 0 : ids.back();
}

int32_t EquipData::GetCounterAttackSkill(const Creature&) const { return 0; }

int32_t EquipData::GetKillSkill(const Creature&) const { return 0; }

std::map<ESpecialAttribute, int32_t> EquipData::GetSpecialAttributeDic(const Creature& unit) const {
    std::map<ESpecialAttribute, int32_t> dic;
    ForEachUsableAttr(unit, [&](const EquipAttrData& attr) {
        // emplace keeps the first value of each attribute, so repeats are not summed and a base
        // entry takes precedence over configured and gem ones, the reverse of the card readers.
        if (attr.type == EEquipAttrType::SpecialAttr)
            dic.emplace(static_cast<ESpecialAttribute>(attr.subType), attr.value);
    });
    return dic;
}

std::string EquipData::GetNameStr() const {
    Color c = Utils::GetRankColor(GetEquipRank());
    const Config::EquipConfig* row = GetEquipConfig();
    return "<color=#" + HexByte(c.r) + HexByte(c.g) + HexByte(c.b) + ">" + (row ? row->Name : std::string()) +
           "</color>";
}

void EquipData::LevelUp() {
    if (level >= MaxLevel) return;
    level += 1;
    // Growth is added to the rolled value instead of rolling again: a 10 with growth 2 becomes 16
    // after three levels. Configured and gem entries keep their values.
    for (EquipAttrData& attr : baseAttrs) attr.LevelUp();
}

void EquipData::OpenSlot() {
    // The rank follows from the count before the increase: the first slot gives rank 2, the second
    // rank 3, and further ones leave the rank alone.
    if (craftCount == 0)
        equipRank = 2;
    else if (craftCount == 1)
        equipRank = 3;
    craftCount += 1;
}

void EquipData::SetupGem(int32_t slotIndex, const Config::EquipAttrConfig& gemRow) {
    EquipGem gem(gemRow);
    // An index inside the list replaces that gem, and any other index appends. With two gems,
    // index 5 puts the new one at position 2.
    if (slotIndex >= 0 && static_cast<std::size_t>(slotIndex) < extraGemLst.size())
        extraGemLst[static_cast<std::size_t>(slotIndex)] = std::move(gem);
    else
        extraGemLst.push_back(std::move(gem));
}

void EquipData::GenerateDynamicCharge(int32_t weaponCardPool) {
    // Pool 0 means the piece has no charge card to draw; any other id without a row throws before
    // the piece changes.
    if (weaponCardPool == 0) return;
    const auto* pool = Config::GetConfig<Config::WeaponCardPoolConfig>(weaponCardPool);
    if (!pool) throw std::invalid_argument("EquipData: no weapon card pool " + std::to_string(weaponCardPool));
    baseAttrs.push_back(CardAttr(EEquipAttrType::ChargeCard, RandomTool::GetRandomListItemNoSync(pool->cardLst)));
}

// The card joins the base group and is returned by GetAttackSkill.
void EquipData::GenerateExSkill(int32_t cardId) { baseAttrs.push_back(CardAttr(EEquipAttrType::ExtraCard, cardId)); }

}  // namespace Varnok::Base
