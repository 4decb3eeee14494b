// The small texts every description is built from.
#include <cmath>
#include <cstdint>

#include "client/texts/GameHelperTexts.h"
#include "platform/base/Format.h"

namespace Varnok::Client::GameHelper {

using Base::AbilityType;

// Multiplies by 100 and rounds to the wanted number of decimals; no percent sign is added here.
// Under the default rounding mode nearbyint sends ties to the even neighbour: 0.125 with no
// decimals gives 12.5 and then 12, while one decimal keeps 12.5.
std::string GetPercentStr(float value, int32_t reserveCount) {
    // The product is rounded in single precision first, as the shown factor is a float; scaling a
    // float by a power of ten up to 10^8 is exact in double, so halves are true ties here.
    const float percent = value * 100.0f;
    // Clamped to 0..8, which keeps the power of ten within the range where the scaling is exact.
    const int32_t decimals = reserveCount < 0 ? 0 : (reserveCount > 8 ? 8 : reserveCount);
    const double scale = std::pow(10.0, decimals);
    double rounded = std::nearbyint(static_cast<double>(percent) * scale) / scale;
    // A small negative such as -0.001 rounds to negative zero, which compares equal to 0 and is
    // replaced by the positive one.
    if (rounded == 0) rounded = 0;  // no "-0"
    return Common::ToText(rounded);
}

std::string GetNotZeroStr(int32_t number) { return number == 0 ? std::string() : std::to_string(number); }

// Zero and negatives share the second branch: 0 stays "0" and a negative number brings its own
// minus.
std::string GetChangeStr(int32_t n) { return n > 0 ? "+" + std::to_string(n) : std::to_string(n); }

// A factor of exactly 1 is left out, so the parameter stands alone.
std::string GetShortParamStr(const std::string& paramStr, float valueFloat) {
    if (valueFloat == 1.0f) return paramStr;
    return Common::StrFormat("{0}x{1}", valueFloat, paramStr);
}

// Same shape as GetShortParamStr, but the factor is shown in percent: 0.5 becomes 50 before the
// "x".
std::string GetShortPercentParamStr(const std::string& paramStr, float valueFloat) {
    if (valueFloat == 1.0f) return paramStr;
    return GetPercentStr(valueFloat) + "x" + paramStr;
}

// The link is used just when both sides have text: "A", "B" and "+" give "(A+B)". The brackets
// keep the result one operand when it is mixed again.
std::string MixParamStr(const std::string& baseStr, const std::string& paramStr, const std::string& linkStr) {
    if (paramStr.empty()) return baseStr;
    if (baseStr.empty()) return paramStr;
    return "(" + baseStr + linkStr + paramStr + ")";
}

std::string GetAttrTypeStr(AbilityType type) {
    switch (type) {
        case AbilityType::Strength: return "<color=#FF4500>攻击</color>";
        case AbilityType::Magic: return "装备数量";
        case AbilityType::Armor: return "<color=#C0C0C0>护甲</color>";
        case AbilityType::Physique: return "血量";
        case AbilityType::BP: return "BP";
        case AbilityType::Speed: return "幸运";
        case AbilityType::CriticalEffect: return "暴击效果";
        case AbilityType::Technique: return "<color=#FF9912>技巧</color>";
        case AbilityType::ExtraBPDamage: return "BP伤害";
        case AbilityType::GodDamage: return "信仰";
    }
    // A value outside the listed cases ends up here and gives an empty text.
    return {};
}

std::string GetElementStr(int32_t balance) {
    if (balance > 0) return Common::StrFormat("<color=yellow>[光{0}]</color>", balance);
    // Widened to 64 bits before the negation, because the lowest int32_t has no positive
    // counterpart in 32 bits.
    if (balance < 0) return Common::StrFormat("<color=#871F78>[暗{0}]</color>", -static_cast<int64_t>(balance));
    return "平衡";
}

std::string GetSignStr(int32_t value) {
    if (value > 0) return "<color=yellow>光强度</color>+" + std::to_string(value);
    // The sign is carried by the word, so the amount is a magnitude after a plus: -3 reads as 暗强度
    // +3.
    if (value < 0) return "<color=#871F78>暗强度</color>+" + std::to_string(-static_cast<int64_t>(value));
    return "无变化";
}

std::string GetTargetStrategyStr(Base::ESkillTargetStrategy strategy) {
    switch (strategy) {
        case Base::ESkillTargetStrategy::Melee: return "【最近敌人】";
        case Base::ESkillTargetStrategy::ArcherRandom: return "【随机敌人】";
        case Base::ESkillTargetStrategy::Self: return "【自身】";
        default: return {};
    }
}

}  // namespace Varnok::Client::GameHelper
