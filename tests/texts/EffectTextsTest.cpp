// The small texts and one effect list's text: a table of effect rows in, text out.

#include "texts/TextsFixture.h"

#include "client/texts/GameHelperTexts.h"

namespace Varnok::Testing {
namespace {

namespace GameHelper = Client::GameHelper;
using Base::AbilityType;
using Base::ESkillEffectParamType;
using Config::BaseSkillEffect;

// Feeds single-precision ratios, signs and effect rows built in memory to the GameHelper text
// functions and compares the returned strings exactly, colour tags included. Two small builders
// fill the effect rows, and a table of cases runs them through GetEffectLstDesc, which returns the
// main text and also reports through its target and critical arguments. Those cases need a live
// TextTables, because names such as 【X】 for buff 7 and 【暗夜】 for weather 2 are looked up by ID in
// its rows.
TEST(SmallTexts, PercentsRoundInSinglePrecisionWithTiesToEven) {
    EXPECT_EQ(GameHelper::GetPercentStr(0.5f), "50");
    EXPECT_EQ(GameHelper::GetPercentStr(1.25f), "125");
    EXPECT_EQ(GameHelper::GetPercentStr(0.7f), "70");
    EXPECT_EQ(GameHelper::GetPercentStr(0.125f), "12");  // 12.5 to the even 12
    EXPECT_EQ(GameHelper::GetPercentStr(0.375f), "38");  // 37.5 to the even 38
    EXPECT_EQ(GameHelper::GetPercentStr(0.625f), "62");
    EXPECT_EQ(GameHelper::GetPercentStr(0.125f, 1), "12.5");
    EXPECT_EQ(GameHelper::GetPercentStr(0.00125f, 1), "0.1");
    // -0.1 rounds to negative zero, and the text must not keep its minus sign.
    EXPECT_EQ(GameHelper::GetPercentStr(-0.001f), "0");
}

TEST(SmallTexts, SignsChangesMixesAndColours) {
    EXPECT_EQ(GameHelper::GetChangeStr(-2), "-2");
    EXPECT_EQ(GameHelper::GetChangeStr(0), "0");
    EXPECT_EQ(GameHelper::GetChangeStr(3), "+3");
    EXPECT_EQ(GameHelper::GetNotZeroStr(0), "");
    EXPECT_EQ(GameHelper::GetShortParamStr("目标行动力", 0.5f), "0.5x目标行动力");
    // A factor of exactly 1 drops the "1x" prefix.
    EXPECT_EQ(GameHelper::GetShortParamStr("目标行动力", 1.0f), "目标行动力");
    // The short percent form scales by 100 but writes no percent sign: 0.25 becomes "25x".
    EXPECT_EQ(GameHelper::GetShortPercentParamStr("N", 0.25f), "25xN");
    EXPECT_EQ(GameHelper::MixParamStr("", "N", "+"), "N");
    EXPECT_EQ(GameHelper::MixParamStr("3", "", "+"), "3");
    // Brackets and link appear only when both sides have text; with one side empty the other comes
    // back bare.
    EXPECT_EQ(GameHelper::MixParamStr("3", "N", "x"), "(3xN)");
    EXPECT_EQ(GameHelper::GetElementStr(0), "平衡");
    EXPECT_EQ(GameHelper::GetElementStr(3), "<color=yellow>[光3]</color>");
    // The sign picks the word and colour, and the number is shown as a magnitude, so -2 reads as
    // dark 2.
    EXPECT_EQ(GameHelper::GetElementStr(-2), "<color=#871F78>[暗2]</color>");
    EXPECT_EQ(GameHelper::GetSignStr(-2), "<color=#871F78>暗强度</color>+2");
    EXPECT_EQ(GameHelper::GetSignStr(0), "无变化");
    EXPECT_EQ(GameHelper::GetAttrTypeStr(AbilityType::Technique), "<color=#FF9912>技巧</color>");
    // A value outside the known abilities gives an empty string instead of an error.
    EXPECT_EQ(GameHelper::GetAttrTypeStr(static_cast<AbilityType>(12)), "");
}

// The fields change meaning with the type: key is a buff ID for AddBuff and RemoveBuff but a flag
// number for AddActionFlag, and duration serves as the layer count in the buff texts.
BaseSkillEffect Effect(Base::EBaseSkillEffectType type, int32_t value, float ratio = 0, int32_t key = 0,
                       int32_t duration = 0) {
    BaseSkillEffect e;
    e.type = type;
    e.value = value;
    e.valueFloat = ratio;
    e.key = key;
    e.buffDuration = duration;
    return e;
}

// Here key picks what the parameter joins: 0 adds to the damage, 6 multiplies it, 7 goes to the
// critical text. The default value 7 is the ID of buff X, which the TargetBuff cases name; the
// adventure skill case passes skill ID 3 instead.
BaseSkillEffect Param(int32_t key, float factor, int32_t value = 7) {
    BaseSkillEffect e;
    e.key = key;
    e.valueFloat = factor;
    e.value = value;
    return e;
}

struct EffectCase {
    EffectCase(const char* n, std::vector<BaseSkillEffect> e, ESkillEffectParamType type, BaseSkillEffect p,
               std::string t, bool kept = true, std::string crit = {})
        : name(n), effects(std::move(e)), paramType(type), param(p), text(std::move(t)), targetKept(kept),
          critical(std::move(crit)) {}
    const char* name;
    std::vector<BaseSkillEffect> effects;
    ESkillEffectParamType paramType;
    BaseSkillEffect param;
    std::string text;
    // False means the call must empty the caller's target string, as the light, element and
    // weather cases expect.
    bool targetKept;
    std::string critical;
};

using T = Base::EBaseSkillEffectType;
constexpr auto None = ESkillEffectParamType::None;
constexpr auto TargetBuff = ESkillEffectParamType::TargetBuff;
const std::string kAttack = "<color=#FF4500>攻击</color>";

TEST(EffectTexts, EachEffectAndParameterReadsAsWritten) {
    TextTables tables;
    // Ratios stay symbolic: 10 with ratio 0.5 reads "10+50%" of attack, not 15. A zero flat value
    // is left out, as is the 100% of ratio 1. A parameter with no effect to join either opens its
    // own sentence, damage for factor 1 and healing for -1 in these cases, or, with key 4, appends
    // the configuration error text. Removing 999 layers reads as removing all of them.
    const std::vector<EffectCase> cases = {
        {"ratio of attack", {Effect(T::Damage, 10, 0.5f)}, None, {}, "造成(10+50%" + kAttack + ")伤害。"},
        {"ratio of one", {Effect(T::Damage, 10, 1.0f)}, None, {}, "造成(10+" + kAttack + ")伤害。"},
        {"ratio alone", {Effect(T::Damage, 0, 0.5f)}, None, {}, "造成50%" + kAttack + "伤害。"},
        {"ratio tie to even", {Effect(T::Damage, 0, 0.125f)}, None, {}, "造成12%" + kAttack + "伤害。"},
        {"buff layers joined", {Effect(T::Damage, 10)}, TargetBuff, Param(0, 2.0f), "造成(10+2x目标【X】层数)伤害。"},
        {"damage rate links with x", {Effect(T::Damage, 10)}, TargetBuff, Param(6, 2.0f),
         "造成(10x2x目标【X】层数)伤害。"},
        {"factor 0 warns", {Effect(T::Damage, 10)}, TargetBuff, Param(0, 0.0f), "造成(10+系数0警告)伤害。"},
        {"parameter joining nothing", {Effect(T::Damage, 10)}, TargetBuff, Param(4, 1.0f), "造成10伤害。配置出错!"},
        {"remove every layer", {Effect(T::RemoveBuff, 0, 0, 7, 999)}, None, {}, "移除全部层【X】。"},
        {"add layers", {Effect(T::AddBuff, 0, 0, 7, 2)}, None, {}, "施加2层【X】。"},
        {"BP recovery of 0", {Effect(T::BPDamage, 0)}, None, {}, "回复0点BP。"},
        {"BP recovery", {Effect(T::BPDamage, -3)}, None, {}, "回复3点BP。"},
        // 4 + attack 10 x 0.5 is damage; the bonus shown reads the related ability (armour 3 x 0.5 = 1).
        {"BP damage", {[] { auto e = Effect(T::BPDamage, 4, 0.5f); e.relativeAttr = AbilityType::Armor; return e; }()},
         None, {}, "造成4+<color=#FF7F00>1</color>点BP伤害。"},
        {"MP change", {Effect(T::MPChange, -2)}, None, {}, "行动力-2。"},
        {"MP parameter", {Effect(T::MPChange, 1)}, ESkillEffectParamType::TargetMP, Param(3, -1.0f),
         "行动力(+1--1x目标行动力)。"},
        {"heal", {Effect(T::Heal, 5)}, None, {}, "回复5生命。"},
        {"flag", {Effect(T::AddActionFlag, 0, 0, 2)}, None, {}, "击退一格(若无阻挡)。"},
        {"light flag has no target", {Effect(T::AddActionFlag, 0, 0, 5)}, None, {}, "光暗强度发生逆转。", false},
        {"element 0 has no text and no target", {Effect(T::ElementChange, 0)}, None, {}, "", false},
        {"element to dark", {Effect(T::ElementChange, -2)}, None, {}, "向<color=#871F78>暗强度</color>变化2。", false},
        {"weather", {Effect(T::WeatherReplace, 2)}, None, {}, "替换神祇为【暗夜】", false},
        {"damage parameter alone", {Effect(T::AddBuff, 0, 0, 7, 1)}, ESkillEffectParamType::LightLevel,
         Param(0, 1.0f), "造成<color=yellow>光强度</color>点伤害。施加1层【X】。"},
        {"heal parameter alone", {}, ESkillEffectParamType::Balance, Param(0, -1.0f), "回复-1x光暗平衡点生命。"},
        {"critical parameter", {Effect(T::Damage, 1)}, ESkillEffectParamType::DarkLevel, Param(7, 0.5f),
         "造成1伤害。", true, "+50x<color=#871F78>暗强度</color>"},
        {"adventure skill level", {Effect(T::Heal, 0)}, ESkillEffectParamType::SourceAdventureSkillLevel,
         Param(5, 1.0f, 3), "回复自身侦察等级0生命。"},
    };
    for (const EffectCase& c : cases) {
        // All cases share the same three checks, so the name is what tells a failing row apart.
        SCOPED_TRACE(c.name);
        Client::CreatureDataProxy proxy(TextTables::Swordsman());
        // The target goes in non-empty so that clearing it can be seen; target, critical and unit
        // are made anew for each case so nothing carries over.
        std::string target = "对近战目标";
        std::string critical;
        EXPECT_EQ(GameHelper::GetEffectLstDesc(proxy, c.effects, c.param, c.paramType, target, critical), c.text);
        EXPECT_EQ(target, c.targetKept ? "对近战目标" : "");
        // Only the critical parameter case fills this: factor 0.5 becomes "+50x" and stays out of
        // the main text.
        EXPECT_EQ(critical, c.critical);
    }
}

}  // namespace
}  // namespace Varnok::Testing
