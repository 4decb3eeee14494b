// Pieces of equipment and the modifies worn like equipment (blessings, temporary equipment, growth
// modifies, talents, expedition and toolsman modifies), with their rolled attributes and set gems.
//
// A piece's attributes are rolled once, when it is made, and saved with it: loading a save never
// rolls them again. Pieces saved before the configured attributes were kept roll those once, at
// their first read, and keep them from then on.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "defs/BattleEnums.h"
#include "defs/UnitEnums.h"
#include "defs/ItemEnums.h"
#include "platform/base/Reflect.h"
#include "defs/WorldEnums.h"

namespace Varnok::Config {
struct EquipConfig;
struct EquipAttrConfig;
struct EquipLevelAttrKvp;
}  // namespace Varnok::Config

namespace Varnok::Base {

class Creature;

// One attribute of a piece or a gem.
struct EquipAttrData {
    EEquipAttrType type = EEquipAttrType::Ability;
    // The AbilityType of an Ability, the skill of an AttackEffect or PassiveEffect, the card of an
    // ExtraCard, ChargeCard or DeathCard, the adventure skill of an AdSkill, the ESpecialAttribute
    // of a SpecialAttr.
    int32_t subType = 0;
    int32_t value = 0;           // 0 for the card and skill kinds
    int32_t levelGrowValue = 0;  // added to value per level the piece gains (Ability only)
    EEquipAttrLimitAreaType limitType = EEquipAttrLimitAreaType::None;
    int32_t limitParam = 0;  // armour type or profession of the limit; 0 otherwise

    EquipAttrData() = default;
    EquipAttrData(EEquipAttrType type, int32_t subType, int32_t value, int32_t levelGrowValue,
                  EEquipAttrLimitAreaType limitType, int32_t limitParam);
    // Rolls an attribute from a row's range at a piece level, drawing from the shared source.
    // Throws (after logging) when the range's top lies below its bottom.
    EquipAttrData(const Config::EquipLevelAttrKvp& k, int32_t level);

    // Whether the unit may use the attribute.
    bool CheckLimit(const Creature& unit) const;
    void LevelUp();

    friend bool operator==(const EquipAttrData&, const EquipAttrData&) = default;

    VARNOK_REFLECT(EquipAttrData, Varnok::Reflect::NoBase, type, subType, value, levelGrowValue, limitType,
                   limitParam)
};

// A gem set into a piece.
struct EquipGem {
    int32_t gemId = 0;  // the EquipAttrConfig row; 0 for a gem of an old save
    std::vector<EquipAttrData> attrLst;

    EquipGem() = default;
    // The gem of a row, its attributes rolled at level 1.
    explicit EquipGem(const Config::EquipAttrConfig& gemRow);

    friend bool operator==(const EquipGem&, const EquipGem&) = default;

    VARNOK_REFLECT(EquipGem, Varnok::Reflect::NoBase, gemId, attrLst)
};

class EquipData {
public:
    EModifyLifeType lifeType = EModifyLifeType::None;
    std::vector<EquipAttrData> baseAttrs;  // rolled when made, in row order, plus any added later
    std::vector<EquipGem> extraGemLst;     // by slot index
    int32_t equipId = 0;                   // 0: the empty piece (an empty hero-wide slot)
    std::string guid;
    int32_t level = 0;  // 1 to 5 for a made piece
    int32_t equipRank = 0;  // rolled rank; only EquipTemp pieces answer it (GetEquipRank)

private:
    mutable const Config::EquipConfig* equipConfig = nullptr;

public:
    bool isLegacy = true;  // an old piece whose craft count follows from its level alone
    int32_t craftCount = 0;  // gem slots opened

private:
    // The row's configured attributes, rolled with the piece and saved with it; absent from a
    // piece saved before they were kept, which rolls them at its first read.
    mutable std::optional<std::vector<EquipAttrData>> _configAttrs;

public:
    static constexpr int32_t MaxLevel = 5;

    // The empty piece.
    EquipData();
    // A new piece of a row at a level and rank; a negative rank lets an EquipTemp piece roll its
    // rank (-1, -2, -3 name the rank tables). The row must exist. Draws from the shared source.
    EquipData(int32_t equipId, int32_t level, int32_t rank);
    // An independent copy (same guid): its attributes and gems are new records.
    EquipData(const EquipData& other) = default;
    EquipData& operator=(const EquipData& other) = default;

    // The row, looked up at first use; nothing for the empty piece.
    const Config::EquipConfig* GetEquipConfig() const;
    // equipRank for EquipTemp pieces, else the row's Rank.
    int32_t GetEquipRank() const;
    int32_t GetMultiRate() const;
    int32_t GetCraftCount() const;

    // baseAttrs followed by the configured attributes (a new list).
    std::vector<EquipAttrData> AllAttrLst() const;
    std::vector<EquipAttrData> GetAllAttrLst() const { return AllAttrLst(); }

    // Sum of the Ability attributes of that ability the unit may use, the gems' included.
    int32_t GetTotalAbility(AbilityType t, const Creature& unit) const;
    std::vector<int32_t> GetAttackEffect(const Creature& unit) const;  // skill ids
    std::vector<int32_t> GetAttackSkill(const Creature& unit) const;   // card ids
    std::vector<int32_t> GetPassiveSkill(const Creature& unit) const;  // skill ids
    // The sub-types of the attributes of a kind the unit may use: the piece's, then each gem's.
    std::vector<int32_t> GetEquipSkillLst(const Creature& unit, EEquipAttrType type) const;
    int32_t GetDeathSkill(const Creature& unit) const;  // last death card, or 0
    int32_t GetEnterSkill(const Creature& unit) const;  // last charge card, or 0
    int32_t GetCounterAttackSkill(const Creature& unit) const;
    int32_t GetKillSkill(const Creature& unit) const;
    // Special attributes the unit may use; the first value of a key stays.
    std::map<ESpecialAttribute, int32_t> GetSpecialAttributeDic(const Creature& unit) const;
    // The row's name in the colour of the piece's rank.
    std::string GetNameStr() const;

    // One level up to MaxLevel; the base Ability attributes grow with it.
    void LevelUp();
    // Opens a gem slot; the first two openings raise the rank to 2 and then 3.
    void OpenSlot();
    // A new gem of the row replaces the gem at the slot index, or is appended past the last gem.
    void SetupGem(int32_t slotIndex, const Config::EquipAttrConfig& gemRow);
    // Adds a random charge card of a weapon card pool (0: none).
    void GenerateDynamicCharge(int32_t weaponCardPool);
    // Adds an extra attack card.
    void GenerateExSkill(int32_t cardId);

    VARNOK_REFLECT(EquipData, Varnok::Reflect::NoBase, lifeType, baseAttrs, extraGemLst, equipId, guid, level,
                   equipRank, isLegacy, craftCount, _configAttrs)

private:
    const std::vector<EquipAttrData>& ConfigAttrs() const;
    std::vector<int32_t> UsableSubTypes(const Creature& unit, EEquipAttrType type) const;
    template <class F>
    void ForEachUsableAttr(const Creature& unit, F&& f) const;
};

namespace Utils {

// The one way to make a new piece: row id, level and rank (a negative rank asks the piece to roll
// its rank). Draws from the shared source.
std::shared_ptr<EquipData> GenerateEquip(int32_t equipId, int32_t level, int32_t rank);

}  // namespace Utils

}  // namespace Varnok::Base
