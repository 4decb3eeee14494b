// Passive skill (trigger) and buff texts.
#include "battle/BattleActor.h"
#include "units/Creature.h"
#include "client/texts/GameHelperTexts.h"
#include "client/texts/TextRows.h"
#include "config/BuffConfig.h"
#include "config/ConfigManager.h"
#include "core/DebugInfo.h"
#include "platform/base/Format.h"

namespace Varnok::Client::GameHelper {

using Base::EBattleAttribute;
using Base::EBuffDriveType;
using Base::ETriggerType;

namespace {

// Where a moving unit ends up, for the move triggers: 1 the front row, 2 the back row.
std::string MoveRowText(int32_t row) {
    // Another row number gives no text, so the move trigger then reads "敌人移动时", without a
    // destination.
    if (row == 1) return "至前排";
    if (row == 2) return "至后排";
    return {};
}

// The texts of a drive type: for a buff that ends at once, and for one that loses a layer.
struct DriveTexts {
    // Both pointers refer to string literals, so nothing here owns or frees memory.
    const char* whole;
    const char* perLayer;
};

// Returns false and leaves texts as it was for a type that has no end to describe, such as
// Forever; GetBuffConfigDesc then leaves that type out of the duration bracket.
bool GetDriveTexts(EBuffDriveType type, DriveTexts& texts) {
    switch (type) {
        case EBuffDriveType::Turn: texts = {"持续一回合", "回合开始减少1层"}; return true;
        case EBuffDriveType::ActorAttack: texts = {"持续一次攻击", "每次攻击减少1层"}; return true;
        case EBuffDriveType::ActorUnderAttack: texts = {"受击后消失", "每次被攻击减少1层"}; return true;
        case EBuffDriveType::ActorActionStart: texts = {"已方行动开始消失", "己方行动开始减少1层"}; return true;
        case EBuffDriveType::ActorTurnEnd: texts = {"己方行动结束消失", "己方行动结束减少1层"}; return true;
        case EBuffDriveType::Forever: break;
    }
    return false;
}

// The format of a buff attribute, nullptr for an attribute without one.
const char* AttributeFormat(int32_t attribute) {
    // A new buff attribute needs a case here to be shown: GetBuffConfigDesc logs an error for
    // nullptr and prints no number. The placeholder receives the change with its sign already in
    // place.
    switch (static_cast<EBattleAttribute>(attribute)) {
        case EBattleAttribute::Damage: return "额外伤害{0}";
        case EBattleAttribute::MPGet: return "下回合行动力获取{0}";
        case EBattleAttribute::DefenseReduce: return "物理抗性{0}%";
        case EBattleAttribute::StrongShield: return "受到的伤害减少{0}";
        case EBattleAttribute::MagicDefenseReduce: return "魔法抗性{0}%";
        case EBattleAttribute::BPAttackOnce: return "下一次BP伤害{0}";
        case EBattleAttribute::Shield: return "护甲{0}";
        case EBattleAttribute::CriticalEffect: return "暴击效果{0}%";
        case EBattleAttribute::Weakness: return "受到的伤害增加{0}";
        case EBattleAttribute::AttackPower: return "攻击力{0}";
        case EBattleAttribute::MPReduce: return "行动力消耗减少{0}";
        case EBattleAttribute::Lucky: return "幸运{0}%";
        case EBattleAttribute::TempShield: return "屏障{0}";
        case EBattleAttribute::Technique: return "技巧{0}";
    }
    return nullptr;
}

}  // namespace

// The effect's fields change meaning with the trigger: paramId is a buff id for the buff triggers
// and a row for the move triggers, while the others do not read it. A key without a case ends in
// the "not configured" text.
std::string GetTriggerStr(const Config::BaseSkillEffect& trigger) {
    switch (static_cast<ETriggerType>(trigger.key)) {
        case ETriggerType::Forever: return "首次进入战场时";
        case ETriggerType::AllyDeath: return "友军死亡时";
        case ETriggerType::EnemyStun: return "敌人触发神罚时";
        case ETriggerType::SelfActionStart: return "我方回合时";
        case ETriggerType::SelfRecovery: return "自身回复生命时";
        case ETriggerType::WillUnderAttack: return "被敌人攻击";
        case ETriggerType::SelfDodge: return "闪避时";
        case ETriggerType::AllyHit: return "友军受到伤害时";
        case ETriggerType::EnemyStunBySelf: return "敌人被自身触发神罚时";
        case ETriggerType::SelfHit: return "自身受到伤害时";
        case ETriggerType::Command: return "被号令时";
        case ETriggerType::SelfAddBuff: return "自身获得" + TextRows::BuffName(trigger.paramId) + "时";
        case ETriggerType::SelfRemoveBuff: return "自身失去" + TextRows::BuffName(trigger.paramId) + "时";
        case ETriggerType::OtherAddBuff: return "其他角色获得" + TextRows::BuffName(trigger.paramId) + "时";
        case ETriggerType::OtherRemoveBuff: return "其他角色失去" + TextRows::BuffName(trigger.paramId) + "时";
        case ETriggerType::EnemyMove: return "敌人移动" + MoveRowText(trigger.paramId) + "时";
        case ETriggerType::SelfBuffLayer:
            // Here buffDuration holds the number of layers, not a time: 3 gives "x3层".
            return Common::StrFormat("自身获得{0}x{1}层时", TextRows::BuffName(trigger.paramId), trigger.buffDuration);
        case ETriggerType::SelfMove: return "自身移动" + MoveRowText(trigger.paramId) + "时";
        case ETriggerType::AnyDeath: return "任意角色死亡时";
        case ETriggerType::SelfScenarioEnd: return "自身行动结束时";
        case ETriggerType::SelfCritical: return "自身暴击时";
        case ETriggerType::EnemyDeath: return "敌人死亡时";
        case ETriggerType::SelfDoHeal: return "自己施加治疗时";
        case ETriggerType::SelfChargeSkill: return "使用蓄力技时";
        case ETriggerType::Num: break;
    }
    return "未配置情况";
}

std::string GetPassiveSkillDesc(int32_t skillId, const std::shared_ptr<Base::Creature>& creature, int32_t level) {
    CreatureDataProxy proxy(creature);
    // The level has to be set before the shared overload runs, because the card text is made from
    // this proxy.
    proxy.skillLevel = level;
    return GetPassiveSkillDesc(skillId, proxy);
}

std::string GetPassiveSkillDesc(int32_t skillId, const std::shared_ptr<Base::BattleActor>& actor) {
    // No level is passed in here, so the proxy keeps the one it has after being built from the
    // actor.
    CreatureDataProxy proxy(actor);
    return GetPassiveSkillDesc(skillId, proxy);
}

// The creature and actor overloads both end here, so the check for a missing skill row is made in
// one place.
std::string GetPassiveSkillDesc(int32_t skillId, CreatureDataProxy& proxy) {
    const auto* skill = Config::GetConfig<Config::SkillConfig>(skillId);
    if (!skill) return TextRows::Missing("技能", skillId);
    return GetAutoPassiveSkillDesc(*skill, proxy);
}

// Reads the AddTrigger effects alone, so a skill without one gives the empty text. In such an
// effect, value is the id of the card that the trigger plays.
std::string GetAutoPassiveSkillDesc(const Config::SkillConfig& skillConfig, CreatureDataProxy& proxy) {
    std::string text;
    for (const Config::BaseSkillEffect& e : skillConfig.EffectList) {
        if (e.type != Base::EBaseSkillEffectType::AddTrigger) continue;
        const auto* card = Config::GetConfig<Config::CardConfig>(e.value);
        // A missing card keeps its trigger clause, so the line still tells when the skill fires
        // and names the card id that has no row.
        text += GetTriggerStr(e) + "," + (card ? GetCardConfigDesc(*card, proxy) : TextRows::Missing("卡牌", e.value)) +
                "\r\n";
    }
    return text;
}

// The order is name, dispel mark, durations, attribute changes, attack effects, the row's own text
// and how the buff stacks. The parts are simply joined, so each one brings its own punctuation or
// brackets.
std::string GetBuffConfigDesc(const Config::BuffConfig& buff) {
    std::string text = "【" + buff.Name + "】";
    if (buff.forbiddenDisperse) text += "<color=red><不可驱散></color>";

    std::string durations;
    for (EBuffDriveType type : buff.GetDriveTypeLst()) {
        DriveTexts texts{};
        // Drive types without a text, or a buff whose change type is None, add nothing; if no type
        // adds anything, the brackets are left out too.
        if (buff.driveChangeType == Base::EBuffDriveChangeType::None || !GetDriveTexts(type, texts)) continue;
        if (!durations.empty()) durations += "/";
        // One means a layer is lost at a time; other change types end the whole buff. Turn and
        // ActorAttack with One give "(回合开始减少1层/每次攻击减少1层)".
        durations += buff.driveChangeType == Base::EBuffDriveChangeType::One ? texts.perLayer : texts.whole;
    }
    if (!durations.empty()) text += "(" + durations + ")";

    // The attribute and its change are matched by position in two separate lists. The change list
    // may be shorter, which is why its size is tested before it is read.
    for (std::size_t i = 0; i < buff.attrList.size(); ++i) {
        const int32_t attribute = buff.attrList[i];
        const char* format = AttributeFormat(attribute);
        if (!format) {
            Base::DebugInfo::Error(std::to_string(attribute) + "没有对应的数据");
            // An unknown attribute still leaves its full stop in the text, and the loop goes on
            // with the next one.
            text += "。";
            continue;
        }
        std::string change;
        if (i < buff.attrChangeList.size()) {
            const int32_t c = buff.attrChangeList[i];
            // to_string brings its own minus, so just a positive change needs a sign added: 5
            // gives "+5", -5 stays "-5" and 0 stays "0".
            change = (c > 0 ? "+" : "") + std::to_string(c);
        } else {
            change = TextRows::Missing("Buff属性变化", buff.ID);
        }
        text += Common::StrFormat(format, change) + "。";
    }

    if (!buff.attackSkillLst.empty()) {
        text += "【攻击效果】";
        // A buff row has no bearer to take numbers from, so the attack skills are described for
        // the dummy unit, with one proxy shared by the whole list.
        CreatureDataProxy dummy(TextRows::DummyUnit());
        for (int32_t skillId : buff.attackSkillLst) {
            // A fresh string per skill, so a target text emptied or changed by one skill cannot
            // reach the next call.
            std::string dropped;
            text += GetAutoSkillDesc(skillId, dummy, dropped) + "\n";
        }
    }
    text += buff.desc;
    // For a buff that stacks, IsLayerBuff decides whether the text says that the effect or the
    // duration adds up; with other add modes nothing is said about stacking.
    if (buff.addMode == Base::EBuffAddMode::Overlay) text += buff.IsLayerBuff() ? "效果可叠加。" : "持续时间可叠加。";
    return text;
}

}  // namespace Varnok::Client::GameHelper
