// Equipment texts: a piece's attributes grouped by who may use them, its gem sockets, gems and
// shop entries.
#include <utility>

#include "units/Creature.h"
#include "client/texts/GameHelperTexts.h"
#include "client/texts/TextPlayerServices.h"
#include "client/texts/TextRows.h"
#include "config/AdventureSkillConfig.h"
#include "config/ConfigManager.h"
#include "config/EquipConfig.h"
#include "config/ItemConfig.h"
#include "config/SkillLevelUpConfig.h"
#include "units/EquipData.h"
#include "platform/base/Format.h"

namespace Varnok::Client::GameHelper {

using Base::AbilityType;
using Base::EEquipAttrLimitAreaType;
using Base::EEquipAttrType;

namespace {

// The equipment whose only gift is a passive skill the unit learns.
constexpr int32_t LearnPassiveEquipId = 93;

// "+5", "+0", "-5".
std::string SignedValue(int32_t v) {
    // The value is widened to 64 bits before it is negated, because -2147483648 has no positive
    // counterpart in 32 bits; this way it prints as "-2147483648".
    return v >= 0 ? "+" + std::to_string(v) : "-" + std::to_string(-static_cast<int64_t>(v));
}

// The format is picked by sub type and the sign comes from SignedValue, so Speed with -5 reads
// "幸运-5%". A sub type without a case returns the empty text before StrFormat, which keeps the null
// format from reaching it.
std::string AbilityAttrStr(int32_t subType, int32_t value) {
    const char* format = nullptr;
    switch (static_cast<AbilityType>(subType)) {
        case AbilityType::Strength: format = "攻击{0}"; break;
        case AbilityType::Magic: format = "装备数量{0}"; break;
        case AbilityType::Armor: format = "护甲{0}"; break;
        case AbilityType::Physique: format = "HP{0}"; break;
        case AbilityType::Speed: format = "幸运{0}%"; break;
        case AbilityType::CriticalEffect: format = "暴击效果{0}"; break;
        case AbilityType::Technique: format = "技巧{0}"; break;
        default: return {};
    }
    return Common::StrFormat(format, SignedValue(value));
}

// Both halves come from the same card id: {0} takes the name and {1} the strategy text.
// GetStrategyDesc takes no unit, so the creature given to GetAttrStr has no influence on these
// lines.
std::string CardAttrStr(const char* format, int32_t cardId) {
    return Common::StrFormat(format, TextRows::CardName(cardId), GetStrategyDesc(cardId));
}

}  // namespace

// What attr.subType means depends on attr.type: an ability, a skill id, a card id, an adventure
// skill id or a special attribute. The level matters just for the two skill effects, and
// attr.value just for abilities, adventure skills and special attributes. Types or sub types
// without a text give an empty string, so callers must cope with that.
std::string GetAttrStr(const Base::EquipAttrData& attr, const std::shared_ptr<Base::Creature>& creature,
                       int32_t level) {
    switch (attr.type) {
        case EEquipAttrType::Ability: return AbilityAttrStr(attr.subType, attr.value);
        case EEquipAttrType::AttackEffect: {
            const auto* skill = Config::SkillLevelUpConfigManager::GetSkillConfigOverride(attr.subType, level);
            if (!skill) return TextRows::Missing("技能", attr.subType);
            // GetGemStr and GetGoodStr come here without a creature, so UnitOrDummy supplies a
            // unit to describe the skill for. The level must be on the proxy before
            // GetAutoSkillDesc runs, since that function describes the skill at the proxy's level.
            CreatureDataProxy proxy(TextRows::UnitOrDummy(creature));
            proxy.skillLevel = level;
            // GetAutoSkillDesc reports through this argument whether the effect has a target. This
            // line has no target clause, so the result is discarded.
            std::string dropped;
            return Common::StrFormat("获得攻击效果【{0}】", skill->Name) + "\r\n" +
                   GetAutoSkillDesc(attr.subType, proxy, dropped);
        }
        case EEquipAttrType::PassiveEffect: {
            const auto* skill = Config::SkillLevelUpConfigManager::GetSkillConfigOverride(attr.subType, level);
            if (!skill) return TextRows::Missing("技能", attr.subType);
            return "获得被动【" + skill->Name + "】" + skill->GetPassiveSkillLevel(level) + "\r\n" +
                   GetPassiveSkillDesc(skill->ID, TextRows::UnitOrDummy(creature), level);
        }
        case EEquipAttrType::ExtraCard: return CardAttrStr("获得技能【{0}】{1}", attr.subType);
        case EEquipAttrType::ChargeCard: return CardAttrStr("获得蓄力技【{0}】{1}", attr.subType);
        case EEquipAttrType::DeathCard: return CardAttrStr("获得亡语【{0}】{1}", attr.subType);
        case EEquipAttrType::AdSkill: {
            const auto* skill = Config::GetConfig<Config::AdventureSkillConfig>(attr.subType);
            // The plus sign is part of the format here, so the value goes in without SignedValue:
            // 2 reads "等级+2". A missing row keeps the sentence and puts the missing marker where
            // the name would stand.
            return Common::StrFormat("冒险技能【{0}】等级+{1}",
                                     skill ? skill->Name : TextRows::Missing("冒险技能", attr.subType), attr.value);
        }
        case EEquipAttrType::SpecialAttr:
            if (attr.subType == static_cast<int32_t>(Base::ESpecialAttribute::ExtraMoveDamageRate))
                return Common::StrFormat("撕裂倍率{0}%", SignedValue(attr.value));
            if (attr.subType == static_cast<int32_t>(Base::ESpecialAttribute::ExtraActionDamageRate))
                return Common::StrFormat("剧毒倍率{0}%", SignedValue(attr.value));
            return {};
    }
    return {};
}

// The number is cast to the enum unchecked, so a value outside the three cases falls through to
// the empty text. GetEquipAttrStr takes an empty limit text as "print no bracket".
std::string GetArmorStr(int32_t armorType) {
    switch (static_cast<Base::EActorArmorType>(armorType)) {
        case Base::EActorArmorType::Light: return "轻甲";
        case Base::EActorArmorType::Middle: return "中甲";
        case Base::EActorArmorType::Heavy: return "重甲";
    }
    return {};
}

// The parameter is an armour type or a profession id depending on the limit type; Hero and None
// ignore it.
std::string GetAttrLimitStr(EEquipAttrLimitAreaType limitType, int32_t limitParam) {
    switch (limitType) {
        case EEquipAttrLimitAreaType::ArmorType: return GetArmorStr(limitParam);
        case EEquipAttrLimitAreaType::Profession: return TextRows::ProfessionName(limitParam);
        case EEquipAttrLimitAreaType::Hero: {
            // An id of 0 means there is no profession to name, so the general word for a hero is
            // shown instead.
            const int32_t heroId = TextPlayerServices().HeroProfessionId();
            return heroId == 0 ? "英雄" : TextRows::ProfessionName(heroId);
        }
        case EEquipAttrLimitAreaType::None: break;
    }
    return {};
}

// Builds the text from top to bottom: the learn-a-passive sentence, the profession limit, the
// attribute groups, then the sockets. A missing row does not end it, because the attributes are
// read from the piece itself; the parts that need the row test it first.
std::string GetEquipAttrStr(const Base::EquipData& equip, const std::shared_ptr<Base::Creature>& creature) {
    std::string text = equip.equipId == LearnPassiveEquipId ? "习得一个被动。" : "";
    const Config::EquipConfig* row = equip.GetEquipConfig();
    if (!row) text += TextRows::Missing("装备", equip.equipId) + "\r\n";
    if (row && row->limitProfession != 0) text += "[" + TextRows::ProfessionName(row->limitProfession) + "]\r\n";

    // Attributes grouped by their limit, the groups in the order they first appear.
    std::vector<std::pair<std::pair<EEquipAttrLimitAreaType, int32_t>, std::vector<Base::EquipAttrData>>> groups;
    // Plain vectors with a linear search keep the order of first appearance, which a sorted map
    // would lose. Limits A, B, A give two groups: A with the first and third attribute, then B
    // with the second.
    for (const Base::EquipAttrData& attr : equip.AllAttrLst()) {
        // Type and parameter together form the key, so two professions make two groups although
        // their limit type is the same.
        const auto limit = std::make_pair(attr.limitType, attr.limitParam);
        auto it = groups.begin();
        while (it != groups.end() && it->first != limit) ++it;
        // Inserting may move the vector's storage, which would leave the old iterator dangling;
        // the one returned by insert points at the new group.
        if (it == groups.end()) it = groups.insert(groups.end(), {limit, {}});
        it->second.push_back(attr);
    }
    for (const auto& [limit, attrs] : groups) {
        const std::string limitText = GetAttrLimitStr(limit.first, limit.second);
        if (!limitText.empty()) text += "[" + limitText + "]";
        for (const Base::EquipAttrData& attr : attrs) text += GetAttrStr(attr, creature, equip.level) + "\r\n";
        // The last attribute has already ended its line, so this extra break leaves a blank line
        // after the group.
        text += "\n";
    }

    if (row && row->modifyType == Base::EModifyType::EquipTemp) {
        // The loop runs over the socket count, not the gem list, which may be shorter. With 3
        // sockets and a list of one gem and one kEmptyGemSlotId entry, the text shows one gem and
        // two open sockets. Gems stored past the socket count are not shown.
        const int32_t sockets = equip.GetCraftCount();
        for (int32_t i = 0; i < sockets; ++i) {
            // The size test must come first: it stops the evaluation before an index past the end
            // of the list is read.
            if (static_cast<std::size_t>(i) >= equip.extraGemLst.size() ||
                equip.extraGemLst[static_cast<std::size_t>(i)].gemId == kEmptyGemSlotId) {
                text += "[空的镶嵌孔]\r\n";
                continue;
            }
            text += "[※]";
            // Gem attributes are described at level 1, whatever the level of the piece that holds
            // the gem; GetGemStr does the same.
            for (const Base::EquipAttrData& attr : equip.extraGemLst[static_cast<std::size_t>(i)].attrLst)
                text += GetAttrStr(attr, creature, 1) + "\r\n";
        }
    }
    return text;
}

std::string GetGemStr(const Base::EquipGem& gem) {
    std::string text;
    for (const Base::EquipAttrData& attr : gem.attrLst) {
        // The test is on the text so far, not on the position, so attributes with an empty text at
        // the start add no leading space.
        if (!text.empty()) text += " ";
        text += GetAttrStr(attr, nullptr, 1);
    }
    return text;
}

// Lists the piece's abilities first, then those of its gems, without adding them up: strength 5 on
// the piece and 3 on a gem read "攻击+5 攻击+3". Ability texts need no unit, so nullptr is enough
// here.
std::string GetAllAbilityAttrStr(const Base::EquipData& equip) {
    std::vector<std::string> parts;
    for (const Base::EquipAttrData& attr : equip.AllAttrLst())
        if (attr.type == EEquipAttrType::Ability) parts.push_back(GetAttrStr(attr, nullptr, equip.level));
    for (const Base::EquipGem& gem : equip.extraGemLst)
        for (const Base::EquipAttrData& attr : gem.attrLst)
            if (attr.type == EEquipAttrType::Ability) parts.push_back(GetAttrStr(attr, nullptr, 1));
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : " ") + part;
    return text;
}

// The goods type decides which of the other arguments is read; the rest are ignored. An unknown
// type gives the empty text.
std::string GetGoodStr(int32_t goodsType, int32_t itemId, int32_t strategyId, const Base::EquipData* equipData) {
    switch (goodsType) {
        case 0: {
            const auto* item = Config::ItemConfigManager::GetConfig(itemId);
            return item ? item->desc : TextRows::Missing("道具", itemId);
        }
        case 1: return GetStrategyDesc(strategyId);
        case 2: {
            // An entry of this type may come without a piece, as the Goods template passes nullptr
            // for an empty equipData; it must be caught before the dereference below.
            if (!equipData) return {};
            std::string attrs = GetEquipAttrStr(*equipData, nullptr);
            const Config::EquipConfig* row = equipData->GetEquipConfig();
            const std::string desc = row ? row->Desc : std::string();
            if (attrs.empty()) return desc;
            // The line break is added just when both parts have text, so neither a leading nor a
            // trailing break comes from an empty half.
            return desc.empty() ? attrs : attrs + "\r\n" + desc;
        }
        default: return {};
    }
}

std::string GetEquipTypeName(int32_t equipType) {
    switch (static_cast<Base::EEquipType>(equipType)) {
        case Base::EEquipType::Weapon: return "武器";
        case Base::EEquipType::Armor: return "护甲";
        case Base::EEquipType::Trinket: return "饰品";
    }
    return {};
}

}  // namespace Varnok::Client::GameHelper
