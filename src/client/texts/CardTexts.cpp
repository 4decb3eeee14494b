// Card, skill and effect texts: a card's rows turned into the lines shown on card details, battle
// tooltips, hero screens and shops.
#include <algorithm>
#include <set>

#include "battle/BaseSkill.h"
#include "battle/BattleActor.h"
#include "battle/CardScenario.h"
#include "units/Creature.h"
#include "client/texts/GameHelperTexts.h"
#include "client/texts/TextPlayerServices.h"
#include "client/texts/TextRows.h"
#include "config/BuffConfig.h"
#include "config/ConfigManager.h"
#include "config/ProfessionConfig.h"
#include "config/SkillLevelUpConfig.h"
#include "platform/base/Format.h"

namespace Varnok::Client::GameHelper {

using Base::EBaseSkillEffectType;
using Base::EBattleActionFlag;
using Base::ESkillEffectParamType;
using Base::ESkillTargetStrategy;
using Base::ETargetRedirect;
using Config::BaseSkillEffect;
using Config::CardConfig;
using Config::SkillConfig;

namespace {

// What a skill parameter sets (the key of its parameter effect).
namespace ParamSet {
// The values are the numbers stored in a parameter effect's key. GetEffectLstDesc picks the
// joining sign by them, and ParamJoins the effect types they belong to, so a new key needs an
// entry in both.
constexpr int32_t Damage = 0;
constexpr int32_t BuffLayer = 1;
constexpr int32_t BPDamage = 2;
constexpr int32_t MPChange = 3;
constexpr int32_t ExBuffLayer = 4;
constexpr int32_t Heal = 5;
// The one key that joins two effect types: ParamJoins accepts it for Damage and for Heal.
constexpr int32_t DamageRate = 6;
constexpr int32_t CriticalRate = 7;
}  // namespace ParamSet

// Layer counts that stand for "every layer" in a removal.
bool IsAllLayers(int32_t duration) { return duration == 99 || duration == 999 || duration == 9999; }

// Only 1 reads as a column; any other value, 0 included, reads as a row.
std::string RowOrColumn(int32_t p) { return p == 1 ? "列" : "行"; }

// Names the quantity a skill's effect scales with. What p means depends on the type: a buff id,
// the row or column choice, or an adventure skill id. An empty result means "no parameter", and
// GetEffectLstDesc tests for exactly that.
std::string ParamText(ESkillEffectParamType paramType, int32_t p, const CreatureDataProxy& proxy) {
    switch (paramType) {
        case ESkillEffectParamType::None: return {};
        case ESkillEffectParamType::External: return "N";
        case ESkillEffectParamType::TargetBuff: return "目标" + TextRows::BuffName(p) + "层数";
        case ESkillEffectParamType::SourceBuff: return "自身" + TextRows::BuffName(p) + "层数";
        case ESkillEffectParamType::TeamLackCount: return "目标" + RowOrColumn(p) + "每少一个单位";
        case ESkillEffectParamType::TeamCount: return "目标" + RowOrColumn(p) + "每存在一个其他单位";
        case ESkillEffectParamType::LightLevel: return "<color=yellow>光强度</color>";
        case ESkillEffectParamType::DarkLevel: return "<color=#871F78>暗强度</color>";
        case ESkillEffectParamType::Balance: return "光暗平衡";
        case ESkillEffectParamType::SourceTeamCount: return "攻击者" + RowOrColumn(p) + "每存在一个其他单位";
        case ESkillEffectParamType::TargetMP: return "目标行动力";
        case ESkillEffectParamType::SourceAdventureSkillLevel:
            // The source is the unit in the proxy, so its level can be printed as a number. The
            // target is not known here, so the next case can only name the skill.
            return Common::StrFormat("自身{0}等级{1}", TextRows::AdventureSkillName(p), proxy.GetAdventureSkillLevel(p));
        case ESkillEffectParamType::TargetAdventureSkillLevel: return "目标" + TextRows::AdventureSkillName(p) + "等级";
        case ESkillEffectParamType::TargetLoseBP: return "失去的BP";
        case ESkillEffectParamType::BalanceLevel: return "光暗强度";
    }
    // Reached only by a value outside the listed types, which then reads like no parameter.
    return {};
}

// Whether a parameter that sets `key` joins an effect of that type.
bool ParamJoins(EBaseSkillEffectType type, int32_t key) {
    // CriticalRate is accepted by no type, so that parameter always reaches the closing switch of
    // GetEffectLstDesc, which hands it out through criticalStr.
    switch (type) {
        case EBaseSkillEffectType::Damage: return key == ParamSet::Damage || key == ParamSet::DamageRate;
        case EBaseSkillEffectType::BPDamage: return key == ParamSet::BPDamage;
        case EBaseSkillEffectType::AddBuff:
        case EBaseSkillEffectType::RemoveBuff: return key == ParamSet::BuffLayer || key == ParamSet::ExBuffLayer;
        case EBaseSkillEffectType::MPChange: return key == ParamSet::MPChange;
        case EBaseSkillEffectType::Heal: return key == ParamSet::Heal || key == ParamSet::DamageRate;
        default: return false;
    }
}

// The text of an action flag; Translate also leaves the list without a target.
std::string ActionFlagText(int32_t flag, bool& noTarget) {
    switch (static_cast<EBattleActionFlag>(flag)) {
        case EBattleActionFlag::Kill: return "秒杀（对boss改为造成30点伤害）";
        case EBattleActionFlag::Beatback: return "击退一格(若无阻挡)。";
        case EBattleActionFlag::Forward: return "前进一格(若无阻挡)。";
        case EBattleActionFlag::Dodge: return "翻滚闪避攻击。";
        // The reversal acts on the light and dark balance, not on a unit, so the caller must not
        // put a target phrase before it.
        case EBattleActionFlag::Translate: noTarget = true; return "光暗强度发生逆转。";
        case EBattleActionFlag::Spread: return "传染标记Buff。";
        case EBattleActionFlag::Transfer: return "转移标记Buff。";
        case EBattleActionFlag::SwitchImpalePos: return "与所在列友军交换位置。";
        case EBattleActionFlag::SwitchPos: return "与自身交换位置。";
        case EBattleActionFlag::Command: return "施加【号令】";
        case EBattleActionFlag::IgnoreShield: return "无视护甲。";
        case EBattleActionFlag::Impale: return "附加贯通效果。";
        case EBattleActionFlag::Arrow: return "若敌人前方有单位，则造成一半的伤害。";
        case EBattleActionFlag::HPDeepen: return "无甲加深（已废弃不该显示）。";
        case EBattleActionFlag::ShieldDeepen: return "盾加深（已废弃不该显示）。";
        case EBattleActionFlag::RandomMove: return "随机移动至空位。";
        case EBattleActionFlag::DrawCard: return "获得一点行动力。";
        case EBattleActionFlag::Disperse: return "驱散Buff。";
        case EBattleActionFlag::Absorb: return "随机吸收一个buff。";
        case EBattleActionFlag::DeleteCard: return "失去一点行动力";
        case EBattleActionFlag::StealCard: return "偷取一点行动力。";
        case EBattleActionFlag::CardDeckCard: return "抽一张卡";
        case EBattleActionFlag::IgnoreGuard: return "无视无敌。";
        case EBattleActionFlag::LoseControl: return "攻击友军。";
        case EBattleActionFlag::CallReinforce: return "呼叫增援。";
        case EBattleActionFlag::RequestReinforce: return "请求援军。";
        case EBattleActionFlag::ShipDrawCard: return "补充1x计策卡。";
        case EBattleActionFlag::PlayerWin: return "结束战斗。";
        case EBattleActionFlag::SwitchRowPos: return "与所在行友军交换位置。";
        case EBattleActionFlag::Dodge2: return "闪避攻击。";
        case EBattleActionFlag::StealHP: return "吸取生命。";
        case EBattleActionFlag::StealShield: return "吸取护盾。";
        case EBattleActionFlag::CallOneReinforce: return "召唤一名援军。";
        case EBattleActionFlag::AllSkillCDEnd: return "所有技能CD恢复。";
        case EBattleActionFlag::TriggerCharge: return "触发【蓄力】技能。";
        case EBattleActionFlag::ForceAttack: return "触发一次攻击。";
        case EBattleActionFlag::IgnoreDodge: return "该效果无视闪避。";
        case EBattleActionFlag::Drag: return "拉拽同一行的角色。";
        case EBattleActionFlag::ForceUnderAttack: return "强制被其他角色攻击。";
        // These two add no text, and neither does a flag number outside the list.
        case EBattleActionFlag::None:
        case EBattleActionFlag::HealFlag: break;
    }
    return {};
}

// The skill as it is at a level, with its effects at that level; nullptr for a missing row.
const SkillConfig* SkillAtLevel(int32_t skillId, int32_t level, std::vector<BaseSkillEffect>& effects) {
    // On a missing row this returns before effects is touched, so a caller must check the result
    // before reading the list.
    const SkillConfig* skill = Config::SkillLevelUpConfigManager::GetSkillConfigOverride(skillId, level);
    if (!skill) return nullptr;
    effects.clear();
    // The override is looked up by the effect's position in EffectList, so the order of the list
    // matters. Only this list gets effect overrides here; the critical and source lists are read
    // straight from the returned row.
    for (std::size_t i = 0; i < skill->EffectList.size(); ++i)
        effects.push_back(Config::SkillLevelUpConfigManager::GetSkillEffectOverride(
            skillId, level, static_cast<int32_t>(i), skill->EffectList[i]));
    return skill;
}

}  // namespace

// Writes one sentence per effect, in list order, and works the scaling parameter into the effects
// it fits. The parameter's text and joining sign are prepared before the loop; if no effect takes
// it, it becomes a clause of its own at the end. targetStr is emptied when an effect has no
// target, and criticalStr is written only for a CriticalRate parameter; otherwise both keep what
// the caller put in.
std::string GetEffectLstDesc(CreatureDataProxy& proxy, const std::vector<BaseSkillEffect>& effectList,
                             const BaseSkillEffect& paramSkillEffect, ESkillEffectParamType paramType,
                             std::string& targetStr, std::string& criticalStr) {
    const int32_t attack = proxy.GetAttack();
    std::string link = "+";

    std::string paramStr = ParamText(paramType, paramSkillEffect.value, proxy);
    const int32_t paramKey = paramSkillEffect.key;
    const float paramFactor = paramSkillEffect.valueFloat;
    // An empty name stays empty through this block, so the zero factor of a skill without a
    // parameter does not raise the warning below.
    if (!paramStr.empty()) {
        switch (paramKey) {
            case ParamSet::BuffLayer:
            case ParamSet::DamageRate:
                // Base layers and the damage rate multiply the amount, while ExBuffLayer in the
                // next group keeps the "+" and adds to it.
                link = "x";
                paramStr = GetShortParamStr(paramStr, paramFactor);
                break;
            case ParamSet::Damage:
            case ParamSet::BPDamage:
            case ParamSet::ExBuffLayer:
            case ParamSet::Heal: paramStr = GetShortParamStr(paramStr, paramFactor); break;
            case ParamSet::MPChange:
                paramStr = GetShortParamStr(paramStr, paramFactor);
                link = paramFactor > 0 ? "+" : "-";
                break;
            case ParamSet::CriticalRate:
                paramStr = GetShortPercentParamStr(paramStr, paramFactor);
                // Only a positive factor gets its sign here. The sign goes in front of the text in
                // criticalStr, not between two amounts.
                link = paramFactor > 0 ? "+" : "";
                break;
            // Any other key keeps the bare name. ParamJoins accepts none of them, so the text ends
            // in the configuration error message.
            default: break;
        }
        // The warning replaces the parameter but is not empty, so a zero factor shows up in the
        // finished text.
        if (paramFactor == 0.0f) paramStr = "系数0警告";
    }

    std::string text;
    bool paramUsed = false;
    bool noTarget = false;
    for (const BaseSkillEffect& e : effectList) {
        const int32_t v = e.value;
        const int32_t d = e.buffDuration;
        const float r = e.valueFloat;

        std::string ratio;
        // A factor of 1 drops the percentage and leaves the attribute name alone; a factor of 0
        // leaves ratio empty, which amount() reads as "no scaling".
        if (r != 0.0f) ratio = (r == 1.0f ? std::string() : GetPercentStr(r) + "%") + GetAttrTypeStr(e.relativeAttr);
        // Brackets are used only when a flat part and a scaled part are both present: x = 10 with
        // r = 0.5 gives "(10+", the ratio, then ")". A negative r gets no plus from here.
        auto amount = [&](int32_t x) {
            if (x == 0 || ratio.empty()) return GetNotZeroStr(x) + ratio;
            return "(" + std::to_string(x) + (r > 0 ? "+" : "") + ratio + ")";
        };
        // The cast cuts toward zero: r = 0.5 on an ability of 7 gives 3. For a proxy without a
        // unit the ability is 0, and so is the bonus.
        const int32_t bonus = static_cast<int32_t>(r * static_cast<float>(proxy.GetAbility(e.relativeAttr)));
        // Joins the parameter to each effect that accepts it, not just the first, and records that
        // it was used. The test looks at the key alone: with no parameter and key 0, a damage
        // effect still calls MixParamStr, with an empty paramStr.
        auto mix = [&](const std::string& base) {
            if (!ParamJoins(e.type, paramKey)) return base;
            paramUsed = true;
            return MixParamStr(base, paramStr, link);
        };

        switch (e.type) {
            case EBaseSkillEffectType::Damage: text += "造成" + mix(amount(v)) + "伤害。"; break;
            case EBaseSkillEffectType::BPDamage: {
                const int32_t n = v + static_cast<int32_t>(r * static_cast<float>(attack));
                // A total below 1 is worded as recovery with the sign removed: v = -5 and r = 0
                // reads as 5 points recovered. The negation is done in 64 bits because the lowest
                // int32_t has no positive counterpart.
                if (n < 1) {
                    text += "回复" + mix(std::to_string(n < 0 ? -static_cast<int64_t>(n) : n)) + "点BP。";
                } else {
                    // The plus appears only when both parts are nonzero: v = 3 and a bonus of 2
                    // are joined by it, while v = 0 leaves the coloured bonus without one.
                    const std::string bpText = GetNotZeroStr(v) + (bonus != 0 && v != 0 ? "+" : "") +
                                               "<color=#FF7F00>" + GetNotZeroStr(bonus) + "</color>";
                    text += "造成" + mix(bpText) + "点BP伤害。";
                }
                break;
            }
            case EBaseSkillEffectType::AddBuff:
                // For buffs the amount comes from buffDuration, which serves as the layer count,
                // and key holds the buff id.
                text += "施加" + mix(amount(d)) + "层" + TextRows::BuffName(e.key) + "。";
                break;
            case EBaseSkillEffectType::RemoveBuff:
                // A duration of 99, 999 or 9999 reads as "all", and the ratio is then left out as
                // well.
                text += "移除" + mix(IsAllLayers(d) ? "全部" : amount(d)) + "层" + TextRows::BuffName(e.key) + "。";
                break;
            case EBaseSkillEffectType::MPChange: text += "行动力" + mix(GetChangeStr(v)) + "。"; break;
            case EBaseSkillEffectType::AddActionFlag: text += ActionFlagText(e.key, noTarget); break;
            case EBaseSkillEffectType::WeatherReplace:
                text += "替换神祇为【" + TextRows::WeatherName(v) + "】";
                noTarget = true;
                break;
            case EBaseSkillEffectType::ElementChange:
                // The sign picks the side and the number is shown without it: -2 reads as a change
                // of 2 toward dark. A value of 0 adds no sentence but still marks the effect as
                // having no target.
                if (v > 0) text += Common::StrFormat("{0}变化{1}。", "向<color=yellow>光强度</color>", v);
                else if (v < 0) text += Common::StrFormat("{0}变化{1}。", "向<color=#871F78>暗强度</color>", -static_cast<int64_t>(v));
                noTarget = true;
                break;
            case EBaseSkillEffectType::Heal: text += "回复" + mix(amount(v)) + "生命。"; break;
            // AddTrigger falls here and adds no sentence; the card it triggers is described in the
            // glossary, through SkillTerms.
            default: break;
        }
    }

    // paramStr is tested as well as paramUsed because a skill without a parameter must not reach
    // the switch below, whose default reports a configuration error.
    if (paramUsed || paramStr.empty()) {
        if (noTarget) targetStr.clear();
        return text;
    }
    // The parameter joined no effect of the list: it stands as a clause of its own.
    switch (paramKey) {
        case ParamSet::Damage:
            // The sign of the factor chooses between damage and healing. The clause goes before
            // the sentences already gathered.
            return (paramFactor > 0 ? "造成" + paramStr + "点伤害。" : "回复" + paramStr + "点生命。") + text;
        case ParamSet::Heal: return "回复" + paramStr + "点生命。" + text;
        case ParamSet::BPDamage:
            return (paramFactor > 0 ? "造成" + paramStr + "点BP伤害。" : "回复" + paramStr + "点BP。") + text;
        case ParamSet::MPChange: return "行动力变化" + paramStr + text;
        // The rate is handed out rather than added to the text, because GetAutoSkillDesc prints it
        // in one bracket with the skill's fixed chance.
        case ParamSet::CriticalRate: criticalStr = link + paramStr; return text;
        // Also reached by BuffLayer, ExBuffLayer and DamageRate when the list holds no effect they
        // can join.
        default: return text + "配置出错!";
    }
}

// Describes a skill at proxy.skillLevel by running GetEffectLstDesc over its main, source and
// critical lists. The order of the finished text is main effects, summon, critical effects, luck
// bracket, effects on the user. The target phrase is not part of the result: the caller puts
// targetStr in front, and only the main list may empty it.
std::string GetAutoSkillDesc(int32_t skillId, CreatureDataProxy& proxy, std::string& targetStr) {
    std::vector<BaseSkillEffect> effects;
    const SkillConfig* skill = SkillAtLevel(skillId, proxy.skillLevel, effects);
    if (!skill) return TextRows::Missing("技能", skillId);

    // Shared by the three calls below. Each one assigns rather than appends, so the last list with
    // a CriticalRate parameter decides what the bracket shows.
    std::string critical;
    std::string main = GetEffectLstDesc(proxy, effects, skill->ParamSkillEffect, skill->ParamType, targetStr, critical);
    // Passed as the target string so that a source list with a targetless effect, such as a
    // weather change, clears the "and on self" lead-in too.
    std::string selfTarget = "并对自身";
    const std::string self = GetEffectLstDesc(proxy, skill->affectSourceEffectList, skill->affectSourceParamSkillEffect,
                                              skill->affectSourceParamType, selfTarget, critical);
    if (skill->SummonId != 0) main += "召唤【" + TextRows::ProfessionName(skill->SummonId) + "】。";
    // Takes the place of a target phrase for the critical list, so a targetless critical effect
    // cannot clear the main target.
    std::string noTarget;
    const std::string criticalText = GetEffectLstDesc(proxy, skill->criticalEffectList, skill->criticalParamSkillEffect,
                                                      skill->criticalParamType, noTarget, critical);
    if (!criticalText.empty()) main += "[暴击]" + criticalText;
    // Either source is enough for the bracket: a fixed chance above 0, a parameter text, or both
    // side by side.
    if (skill->criticalChance > 0 || !critical.empty()) {
        main += "(幸运修正" + (skill->criticalChance > 0 ? GetPercentStr(skill->criticalChance) + "%" : std::string()) +
                critical + ")";
    }
    if (!self.empty()) main += selfTarget + self;
    return main;
}

// Builds the phrase for who is hit. The strategy gives a pattern, the redirect extends or replaces
// it, and the buff filter fills its {0} slot. Melee with a Row redirect, no filter and no count
// gives "对近战目标所在行" plus the sort text.
std::string GetTargetDesc(int32_t targetType, ESkillTargetStrategy skillTargetStrategy,
                          const Config::SkillScenarioInfo& info) {
    // Types 1 and 2 aim at a cell, so strategy, redirect, filter and count are all passed over.
    if (targetType == 1) return "在目标空点";
    if (targetType == 2) return "在目标点";
    if (targetType != 0) return {};

    std::string pattern;
    switch (skillTargetStrategy) {
        case ESkillTargetStrategy::Melee: pattern = "对{0}近战目标"; break;
        case ESkillTargetStrategy::ArcherRandom: pattern = "对{0}敌方"; break;
        case ESkillTargetStrategy::Self: pattern = "使{0}自身"; break;
        case ESkillTargetStrategy::CounterAttack: pattern = "对{0}攻击者"; break;
        case ESkillTargetStrategy::SelfTeam: pattern = "使{0}友军"; break;
        case ESkillTargetStrategy::SkyLight: pattern = "对{0}敌我"; break;
        // This pattern and the next have no {0}, so a buff filter does not show in them unless a
        // redirect replaces the pattern.
        case ESkillTargetStrategy::God: pattern = "使神祇"; break;
        case ESkillTargetStrategy::EnemyHQ: pattern = "使敌方核心单位"; break;
        case ESkillTargetStrategy::Ship:
        // Both leave the pattern empty, so the phrase is made up of what the redirect and the
        // later steps add.
        case ESkillTargetStrategy::Override: break;
    }
    std::string countText;
    switch (info.targetRedirect) {
        case ETargetRedirect::Row: pattern += "所在行"; break;
        case ETargetRedirect::Impale: pattern += "所在列"; break;
        case ETargetRedirect::Team: countText = "全体"; break;
        case ETargetRedirect::Area: pattern += "全体"; break;
        case ETargetRedirect::AllTeam:
            // Replaces the strategy's pattern instead of extending it, since the redirect covers
            // both sides whatever the strategy was.
            pattern = "对{0}敌我";
            countText = "全体";
            break;
        case ETargetRedirect::Cross:
            pattern += "周围";
            countText = "全体";
            break;
        case ETargetRedirect::EnemyTeam:
            // The side is read relative to the strategy: for one aimed at the unit itself or its
            // allies the other side is the enemy, for the rest it is the unit's own side.
            pattern = skillTargetStrategy == ESkillTargetStrategy::Self ||
                              skillTargetStrategy == ESkillTargetStrategy::SelfTeam
                          ? "{0}敌方"
                          : "{0}己方";
            countText = "全体";
            break;
        case ETargetRedirect::Self:
        case ETargetRedirect::AreaLightFloor: break;
    }
    std::string filter;
    if (info.filterBuffId != 0)
        filter = (info.isExcludeBuff ? "没有" : "带有") + TextRows::BuffName(info.filterBuffId) + "的";
    // Must follow the redirect switch, because a redirect that replaces the pattern would wipe
    // this suffix out.
    if (info.targetIgnoreSelf) pattern += "其他角色";

    std::string result = Common::StrFormat(pattern, filter) + info.skillTargetSort.ParseTargetStr();
    // A nonzero count wins over the "all" wording: a Team redirect with a count of 2 reads "2名".
    result += info.targetCount != 0 ? Common::StrFormat("{0}名", info.targetCount) : countText;
    return result;
}

// Lays out the whole card text: the card's own requirements come first, then the extra effect
// line, then one numbered list per scenario group under its condition. The other overloads end up
// here after building a proxy or the extra effect text.
std::string GetCardConfigDesc(const CardConfig& card, CreatureDataProxy& proxy, const std::string& extraEffect) {
    std::string text;
    if (!card.IsAttackAction()) text += "【非攻击行为】\n";
    // Buff id 0 means no requirement. The layer count is written only when it is not 1.
    if (card.selfRequiredBuffId != 0) {
        const int32_t layers = card.GetSelfBuffLayer();
        text += "需求自身拥有:" + TextRows::BuffName(card.selfRequiredBuffId) +
                (layers == 1 ? std::string() : Common::StrFormat("{0}层", layers)) + "\n";
    }
    const std::string element = GetElementStr(card.elementLayer);
    switch (card.elementUseType) {
        case Base::EElementUseType::Cost: text += Common::StrFormat("需要消耗光暗值{0}", element) + "\n"; break;
        case Base::EElementUseType::Need: text += Common::StrFormat("当光暗值大于或等于{0}", element) + "\n"; break;
        case Base::EElementUseType::Equal: text += Common::StrFormat("当光暗值为{0}时", element) + "\n"; break;
        case Base::EElementUseType::None: break;
    }
    if (!extraEffect.empty()) text += "【额外效果】" + extraEffect + "\n";

    const auto& groups = card.skillScenarioGroupLst;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        std::string condition = GetConditionStr(groups[g].conditionDataLst);
        // With several groups, a last one without conditions is the fallback and gets the
        // "otherwise" heading. A single group without conditions gets no heading.
        if (groups.size() > 1 && g + 1 == groups.size() && condition.empty()) condition = "其他情况\r\n";
        text += condition;
        // Numbering starts again at 1 in each group.
        int32_t number = 0;
        for (const Config::SkillScenarioInfo& info : groups[g].scenarioInfos) {
            // Skipping happens before the number is raised, so hidden entries leave no gaps. A
            // customDesc of "#" hides an entry, and any other nonempty one replaces the generated
            // line.
            if (info.skillId == 0 || info.customDesc == "#") continue;
            std::string line = info.customDesc;
            if (line.empty()) {
                // An effect on the acting unit ignores the card's strategy and is worded as Self.
                // Otherwise the subject type's number is passed on as targetType, so the enum
                // values must match the 0, 1 and 2 that GetTargetDesc tests.
                std::string target = info.subjectType == Base::ESubjectType::SourceActor
                                         ? GetTargetDesc(0, ESkillTargetStrategy::Self, info)
                                         : GetTargetDesc(static_cast<int32_t>(info.subjectType),
                                                         card.skillTargetStrategy, info);
                // Needs a statement of its own before the two are joined: the call may empty
                // target through its reference, and the line must use the value left afterwards.
                const std::string skillText = GetAutoSkillDesc(info.skillId, proxy, target);
                line = target + skillText;
            }
            text += Common::StrFormat("{0}.{1}{2}\n", ++number, line,
                                      info.sourceType == Base::ERenderSourceType::None ? "(不视为行动)" : "");
        }
    }
    return text;
}

// Adds the unit's extra attack skills to the text when the card is an attack the unit holds, or
// its strike card, which counts even if it is not an attack action. For other cards the string
// stays empty and no extra line appears.
std::string GetCardConfigDesc(const CardConfig& card, CreatureDataProxy& proxy) {
    std::string extraEffect;
    if ((proxy.HasCard(card.ID) && card.IsAttackAction()) || proxy.IsStrikeCard(card.ID)) {
        for (const Base::SkillStruct& extra : proxy.GetExtraAttackSkill()) {
            proxy.skillLevel = extra.level;
            // The extra effects are listed without a target phrase, so the string that would carry
            // one is thrown away.
            std::string dropped;
            extraEffect += GetAutoSkillDesc(extra.skillId, proxy, dropped);
        }
    }
    return GetCardConfigDesc(card, proxy, extraEffect);
}

// The text depends on the card and the actor alone, so the same card reads the same for any
// target.
std::string GetCardConfigDesc(const CardConfig& card, const std::shared_ptr<Base::BattleActor>& actor,
                              const std::shared_ptr<Base::BattleActor>& /*target*/) {
    CreatureDataProxy proxy(actor);
    return GetCardConfigDesc(card, proxy);
}

// A null creature is allowed: the proxy then answers with its defaults, such as an attack of 1 and
// abilities of 0.
std::string GetCardConfigDesc(const CardConfig& card, const std::shared_ptr<Base::Creature>& creature) {
    CreatureDataProxy proxy(creature);
    return GetCardConfigDesc(card, proxy);
}

// Strategy cards are computed for the headquarters unit, whose attack and abilities supply the
// numbers in the text.
std::string GetStrategyDesc(int32_t strategyId) {
    const CardConfig* card = Config::GetConfig<CardConfig>(strategyId);
    if (!card) return TextRows::Missing("卡牌", strategyId);
    CreatureDataProxy proxy(TextPlayerServices().HeadquartersCreature());
    return GetCardConfigDesc(*card, proxy);
}

std::string GetConditionStr(const Config::ConditionData& condition) {
    using Base::EConditionType;
    // Tested before the buff id, because a random condition uses only paramFloat and would
    // otherwise read as "no requirement" when its buff id is 0.
    if (condition.conditionType == EConditionType::Random) return GetPercentStr(condition.paramFloat, 0) + "%概率";
    if (condition.paramBuffId == 0) return "无要求";
    const std::string subject = condition.isTarget ? "目标" : "自身";
    // Other condition types give only the subject, without naming the buff.
    if (condition.conditionType != EConditionType::IncludeBuff && condition.conditionType != EConditionType::ExcludeBuff)
        return subject;
    const auto* buff = Config::GetConfig<Config::BuffConfig>(condition.paramBuffId);
    return subject + (condition.conditionType == EConditionType::IncludeBuff ? "带有" : "没有") +
           (buff ? buff->Name : TextRows::Missing("Buff", condition.paramBuffId));
}

// The conditions run together without a separator, after one "if" and before one line break. An
// empty list must give an empty string, since GetCardConfigDesc recognises the fallback group by
// it.
std::string GetConditionStr(const std::vector<Config::ConditionData>& conditionLst) {
    if (conditionLst.empty()) return {};
    std::string text = "若";
    for (const Config::ConditionData& condition : conditionLst) text += GetConditionStr(condition);
    return text + "\r\n";
}

// ---- glossary ----

namespace {

// Declared ahead because CardTerms and SkillTerms call each other: a skill can trigger a card, and
// a card lists the terms of its skills.
std::vector<GameTerm> CardTerms(const CardConfig& card, std::set<int32_t>& visitedCards);

// Collects the terms for buffs the skill adds or removes and for cards it triggers. The result can
// still name a buff twice, once through a triggered card and once directly, so callers merge it
// with AddTerms.
std::vector<GameTerm> SkillTerms(const SkillConfig& skill, std::set<int32_t>& visitedCards) {
    std::vector<GameTerm> terms;
    std::vector<int32_t> buffIds;
    // Captures by reference, so buffIds is shared by the three walks and a buff found in two lists
    // is kept once, in first-met order.
    auto walk = [&](const std::vector<BaseSkillEffect>& effects) {
        for (const BaseSkillEffect& e : effects) {
            if (e.type == EBaseSkillEffectType::AddBuff || e.type == EBaseSkillEffectType::RemoveBuff) {
                if (std::find(buffIds.begin(), buffIds.end(), e.key) == buffIds.end()) buffIds.push_back(e.key);
            } else if (e.type == EBaseSkillEffectType::AddTrigger) {
                // A card already described (one that triggers itself, or two that trigger each
                // other) is not followed again.
                if (!visitedCards.insert(e.value).second) continue;
                // The id was marked as visited before this lookup, so a missing card is also
                // reported once, however many effects trigger it.
                const CardConfig* card = Config::GetConfig<CardConfig>(e.value);
                if (!card) {
                    terms.push_back({TextRows::Missing("卡牌", e.value), ""});
                    continue;
                }
                std::vector<GameTerm> cardTerms = CardTerms(*card, visitedCards);
                terms.insert(terms.end(), cardTerms.begin(), cardTerms.end());
            }
        }
    };
    walk(skill.EffectList);
    walk(skill.criticalEffectList);
    walk(skill.affectSourceEffectList);
    // Buffs are added after the walks, so the terms of triggered cards come before the skill's own
    // buffs.
    for (int32_t id : buffIds) terms.push_back(GameTerm::InitBuff(id));
    return terms;
}

std::vector<GameTerm> CardTerms(const CardConfig& card, std::set<int32_t>& visitedCards) {
    // The card that starts the search did not pass through a trigger, so it marks itself here. If
    // card 10 triggers card 10, the insert in SkillTerms then fails and the recursion stops.
    visitedCards.insert(card.ID);
    std::vector<GameTerm> terms;
    if (card.skillTargetStrategy == ESkillTargetStrategy::Melee) terms.push_back(GameTerm::InitMelee());
    // Gathered first but added last, so a buff that a skill already explained keeps its earlier
    // place in the list.
    std::vector<int32_t> conditionBuffs;
    for (const Config::SkillScenarioInfoGroup& group : card.skillScenarioGroupLst)
        for (const Config::ConditionData& condition : group.conditionDataLst)
            if (condition.paramBuffId != 0 && std::find(conditionBuffs.begin(), conditionBuffs.end(),
                                                        condition.paramBuffId) == conditionBuffs.end())
                conditionBuffs.push_back(condition.paramBuffId);
    for (const Config::SkillScenarioInfoGroup& group : card.skillScenarioGroupLst)
        for (const Config::SkillScenarioInfo& info : group.scenarioInfos) {
            if (info.skillId == 0) continue;
            const SkillConfig* skill = Config::GetConfig<SkillConfig>(info.skillId);
            if (!skill) {
                AddTerms(terms, GameTerm{TextRows::Missing("技能", info.skillId), ""});
                continue;
            }
            AddTerms(terms, SkillTerms(*skill, visitedCards));
        }
    for (int32_t id : conditionBuffs) AddTerms(terms, GameTerm::InitBuff(id));
    return terms;
}

}  // namespace

std::vector<GameTerm> GetCardConfigTerms(const CardConfig& cardConfig) {
    // A new set for each call: it limits one search only, and must not carry cards over to the
    // next.
    std::set<int32_t> visited;
    return CardTerms(cardConfig, visited);
}

std::vector<GameTerm> GetSkillConfigTerms(const SkillConfig& skillConfig) {
    std::set<int32_t> visited;
    // A buff the skill adds and a card it triggers adds too is listed once, as on a card.
    std::vector<GameTerm> terms;
    AddTerms(terms, SkillTerms(skillConfig, visited));
    return terms;
}

// Entries count as equal by name alone. The first description stays, and two buffs with the same
// name appear as one.
void AddTerms(std::vector<GameTerm>& list, const GameTerm& term) {
    for (const GameTerm& listed : list)
        if (listed.term == term.term) return;
    list.push_back(term);
}

// Each entry is checked against the growing list, so repeats inside terms are dropped too: {A}
// with {B, A, B} becomes {A, B}.
void AddTerms(std::vector<GameTerm>& list, const std::vector<GameTerm>& terms) {
    for (const GameTerm& term : terms) AddTerms(list, term);
}

// ---- battle previews and prefixes ----

Base::CardEffectSimpleInfo GetCardEffectSimpleInfo(const CardConfig& card,
                                                   const std::shared_ptr<Base::BattleActor>& actor,
                                                   const std::shared_ptr<Base::BattleActor>& target) {
    Base::CardEffectSimpleInfo info;
    // A preview is given only for a card with exactly one scenario group, and only its first entry
    // is read. This check also makes the two [0] accesses below valid; other cards get the default
    // info.
    if (card.skillScenarioGroupLst.size() > 1 || card.skillScenarioGroupLst.empty() ||
        card.skillScenarioGroupLst[0].scenarioInfos.empty())
        return info;
    const int32_t skillId = card.skillScenarioGroupLst[0].scenarioInfos[0].skillId;
    if (skillId == 0 || !actor) return info;
    if (!Config::GetConfig<SkillConfig>(skillId)) {
        TextRows::Missing("技能", skillId);
        return info;
    }
    auto skill = std::dynamic_pointer_cast<Base::BaseSkill>(actor->GetSkill(skillId, 1));
    if (!skill) return info;
    info = skill->GetCardEffectSimpleInfo(target);
    // Must come after the assignment from the skill, which overwrites the whole struct. The actor
    // decides first, and a card override other than None has the last word.
    info.isMagic = actor->IsMagicAttack;
    if (card.overrideIsMagic != Base::EMagicOverrideType::None)
        info.isMagic = card.overrideIsMagic == Base::EMagicOverrideType::Magic;
    return info;
}

// Special cards are recognised by index first. Otherwise the source skill names the card, -1
// meaning that there is none and giving an empty prefix.
std::string GetSpCardPrefix(int32_t useCardIndex, int32_t sourceSkillId, bool hiddenSkillName) {
    namespace Special = Base::BattleActorSpecicalCard;
    switch (useCardIndex) {
        case Special::strike: return "突袭";
        case Special::enter: return "蓄力";
        case Special::kill: return "击杀";
        case Special::death: return "亡语";
        case Special::counterAttack: return "反击";
        default: break;  // the wait card too: it reads as its source skill
    }
    if (sourceSkillId == -1) return {};
    if (hiddenSkillName) return "被动";
    const SkillConfig* skill = Config::GetConfig<SkillConfig>(sourceSkillId);
    return skill ? skill->Name : TextRows::Missing("技能", sourceSkillId);
}

std::string GetScenarioPrefix(const Base::BattleCardScenario& cardScenario) {
    // Passing true means a passive skill shows the general word instead of its name. An empty
    // prefix is returned as it is, so no empty brackets appear.
    const std::string prefix = GetSpCardPrefix(cardScenario.useCardIndex, cardScenario.sourceSkillId, true);
    return prefix.empty() ? prefix : "[" + prefix + "]";
}

std::string GetSingleEffectStr(const std::shared_ptr<Base::BattleActor>& /*actor*/, int32_t /*skillId*/,
                               ESkillTargetStrategy /*strategy*/) {
    return "注释了";
}

}  // namespace Varnok::Client::GameHelper

namespace Varnok::Client {

GameTerm GameTerm::InitBuff(int32_t buffId) {
    const auto* buff = Config::GetConfig<Config::BuffConfig>(buffId);
    // A missing row still gives an entry, with the missing-row text as its name and no
    // description.
    if (!buff) return {TextRows::Missing("Buff", buffId), ""};
    return {buff->Name, GameHelper::GetBuffConfigDesc(*buff)};
}

}  // namespace Varnok::Client
