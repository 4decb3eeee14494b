// The player-facing description texts of cards, effects, skills, buffs, equipment, weather,
// technologies and careers, made from the configuration rows when they are shown, so that the
// numbers on screen are those of the unit that holds the card. Every text is Simplified Chinese
// rich text with the colour tags of the text widgets.
//
// A row that names a row the tables do not have (a skill, a buff, a card ...) never stops a screen
// from drawing: the text says what is missing, as "[缺少Buff:12]", and the log gets a warning.
//
// GameHelper's other functions (popups, costs, formats) live elsewhere in the client and reopen
// this namespace.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "defs/BattleEnums.h"
#include "battle/SkillEffectInfo.h"
#include "defs/UnitEnums.h"
#include "units/UnitRecords.h"
#include "client/texts/CreatureDataProxy.h"
#include "client/texts/GameTerm.h"
#include "config/CardConfig.h"
#include "config/CreatureConfig.h"
#include "config/SkillConfig.h"
#include "defs/ItemEnums.h"

namespace Varnok::Config {
struct BuffConfig;
}

namespace Varnok::Base {
class BattleActor;
class BattleCardScenario;
class BattleBuilding;
class Creature;
class EquipData;
struct EquipAttrData;
struct EquipGem;
}  // namespace Varnok::Base

namespace Varnok::Client::GameHelper {

// ---- small texts ----

// value x 100 in single precision, rounded to reserveCount decimals (ties to even), shortest form.
std::string GetPercentStr(float value, int32_t reserveCount = 0);
// The number, or the empty text for 0.
std::string GetNotZeroStr(int32_t number);
// "+n" for n > 0, else n.
std::string GetChangeStr(int32_t n);
// paramStr for a factor of 1, else "0.5x" + paramStr.
std::string GetShortParamStr(const std::string& paramStr, float valueFloat);
// paramStr for a factor of 1, else "50x" + paramStr.
std::string GetShortPercentParamStr(const std::string& paramStr, float valueFloat);
// "(base" + link + "param)", or whichever of the two is not empty.
std::string MixParamStr(const std::string& baseStr, const std::string& paramStr, const std::string& linkStr);
std::string GetAttrTypeStr(Base::AbilityType type);
// "平衡", "[光n]" or "[暗n]" in their colours.
std::string GetElementStr(int32_t balance);
// A change of the light-against-dark balance: "光强度+n", "无变化" or "暗强度+n".
std::string GetSignStr(int32_t value);
std::string GetTargetStrategyStr(Base::ESkillTargetStrategy strategy);

// ---- cards and effects ----

// One of a skill's effect lists with its parameter. May empty targetStr (an effect that has no
// target) and set criticalStr (a parameter that changes the critical chance).
std::string GetEffectLstDesc(CreatureDataProxy& proxy, const std::vector<Config::BaseSkillEffect>& effectList,
                             const Config::BaseSkillEffect& paramSkillEffect, Base::ESkillEffectParamType paramType,
                             std::string& targetStr, std::string& criticalStr);
// A whole skill at the proxy's skill level.
std::string GetAutoSkillDesc(int32_t skillId, CreatureDataProxy& proxy, std::string& targetStr);
// The target clause of a card step: targetType 0 aims at an actor, 1 an empty cell, 2 a cell.
std::string GetTargetDesc(int32_t targetType, Base::ESkillTargetStrategy skillTargetStrategy,
                          const Config::SkillScenarioInfo& skillScenarioInfo);
// The whole card text.
std::string GetCardConfigDesc(const Config::CardConfig& cardConfig, CreatureDataProxy& proxy,
                              const std::string& extraEffect);
// The card text for the unit, with the unit's extra attack effects when the card carries them.
std::string GetCardConfigDesc(const Config::CardConfig& cardConfig, CreatureDataProxy& proxy);
std::string GetCardConfigDesc(const Config::CardConfig& cardConfig, const std::shared_ptr<Base::BattleActor>& actor,
                              const std::shared_ptr<Base::BattleActor>& target);
std::string GetCardConfigDesc(const Config::CardConfig& cardConfig, const std::shared_ptr<Base::Creature>& creature);
// The card text of a strategy card for the player's headquarters unit.
std::string GetStrategyDesc(int32_t strategyId);
// "若" + every condition + "\r\n"; empty for no conditions.
std::string GetConditionStr(const std::vector<Config::ConditionData>& conditionLst);
// One condition: "30%概率", "无要求", "目标带有X", "自身" ...
std::string GetConditionStr(const Config::ConditionData& condition);

// The glossary of a card and of a skill. Triggered cards are followed once each, so cards that
// trigger each other are described once.
std::vector<GameTerm> GetCardConfigTerms(const Config::CardConfig& cardConfig);
std::vector<GameTerm> GetSkillConfigTerms(const Config::SkillConfig& skillConfig);
// Adds the term unless a term of the same text is listed already (the first one stays).
void AddTerms(std::vector<GameTerm>& list, const GameTerm& term);
void AddTerms(std::vector<GameTerm>& list, const std::vector<GameTerm>& terms);

// The numbers of the battle's card preview; empty for a card of several groups or without a skill.
Base::CardEffectSimpleInfo GetCardEffectSimpleInfo(const Config::CardConfig& cardConfig,
                                                   const std::shared_ptr<Base::BattleActor>& actor,
                                                   const std::shared_ptr<Base::BattleActor>& target);
// The prefix of a triggered card: "突袭", "蓄力", "击杀", "亡语", "反击", "被动" or the skill's name.
std::string GetSpCardPrefix(int32_t useCardIndex, int32_t sourceSkillId, bool hiddenSkillName);
// GetSpCardPrefix of a played card with the name hidden, in brackets when not empty.
std::string GetScenarioPrefix(const Base::BattleCardScenario& cardScenario);
std::string GetSingleEffectStr(const std::shared_ptr<Base::BattleActor>& actor, int32_t skillId,
                               Base::ESkillTargetStrategy strategy);

// ---- passive skills and buffs ----

// "被敌人攻击", "自身获得【X】时" ... for the trigger an AddTrigger effect sets up.
std::string GetTriggerStr(const Config::BaseSkillEffect& triggerEffect);
std::string GetPassiveSkillDesc(int32_t skillId, const std::shared_ptr<Base::Creature>& creature, int32_t level);
std::string GetPassiveSkillDesc(int32_t skillId, const std::shared_ptr<Base::BattleActor>& actor);
std::string GetPassiveSkillDesc(int32_t skillId, CreatureDataProxy& proxy);
// One line per trigger of the skill: when it fires, and the card it plays.
std::string GetAutoPassiveSkillDesc(const Config::SkillConfig& skillConfig, CreatureDataProxy& proxy);
std::string GetBuffConfigDesc(const Config::BuffConfig& buffRow);

// ---- equipment ----

// One attribute of a piece or gem; skills are described for the unit (the dummy unit for none).
std::string GetAttrStr(const Base::EquipAttrData& attr, const std::shared_ptr<Base::Creature>& creature,
                       int32_t level);
std::string GetArmorStr(int32_t armorType);
std::string GetAttrLimitStr(Base::EEquipAttrLimitAreaType limitType, int32_t limitParam);
std::string GetEquipAttrStr(const Base::EquipData& equip, const std::shared_ptr<Base::Creature>& creature);
std::string GetGemStr(const Base::EquipGem& gem);
// The gem id of an open slot kept in a piece's gem list so that a gem set into a later slot stays
// in the slot the player chose; it carries no attributes.
inline constexpr int32_t kEmptyGemSlotId = -1;
std::string GetAllAbilityAttrStr(const Base::EquipData& equip);
// A shop entry: 0 an item, 1 a strategy card, 2 a piece of equipment; the fields of the entry.
std::string GetGoodStr(int32_t goodsType, int32_t itemId, int32_t strategyId, const Base::EquipData* equipData);
template <class Goods>
    requires requires(const Goods& g) {
        g.goodsType;
        g.itemId;
        g.strategyId;
        g.equipData;
    }
std::string GetGoodStr(const Goods& goodsData) {
    return GetGoodStr(static_cast<int32_t>(goodsData.goodsType), goodsData.itemId, goodsData.strategyId,
                      goodsData.equipData ? &*goodsData.equipData : nullptr);
}
std::string GetEquipTypeName(int32_t equipType);

// ---- other texts ----

// Every adventure skill the team has, "【name】lv.n desc" a line.
std::string GetAdventureSkillStr();
std::string GetWeatherDesc(int32_t weatherId);
// The room's description filled with the values of the player's technology (level 0 unbuilt).
std::string GetTechnologyDesc(int32_t techId);
// A home-base building row's name and the descriptions of its technologies.
std::string GetHQBuildingDesc(int32_t buildingId);
std::string GetCareerStr(const Base::RoleCareer& career);
std::string GetBuildingName(const Base::BattleBuilding& building);
// What the player knows of a building's other roles at a scouted level (a building of the player's
// side counts as scouted to level 3).
std::string GetBuildingInfo(const Base::BattleBuilding& cellBuilding, int32_t scoutedLevel);
std::string GetNPCName(const std::string& name);
std::string GetAreaTypeName(int32_t type);
SPSkillIconInfo GetLockedSpSkillIconInfo(const Config::MaterSkillData& skillData, bool isProfession,
                                         int32_t unlockLevel);

}  // namespace Varnok::Client::GameHelper
