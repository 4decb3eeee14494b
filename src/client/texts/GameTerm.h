// A glossary entry shown beside a card or skill text: the term and what it means.
#pragma once

#include <cstdint>
#include <string>

namespace Varnok::Client {

struct GameTerm {
    std::string term;
    std::string desc;

    // The buff's name, described by its buff text.
    static GameTerm InitBuff(int32_t buffId);
    static GameTerm InitMelee() { return {"近战", "该技能会触发目标的反击技能。"}; }
    static GameTerm InitBaseCard() { return {"基础技能", "基础技能获取的概率是普通技能的3倍。"}; }
    bool operator==(const GameTerm&) const = default;
};

// The icon record of a unit's special skill (its strike, charge or passive slot).
struct SPSkillIconInfo {
    int32_t id = 0;
    int32_t unlockLevel = 0;
    bool isLocked = false;
    bool isProfession = false;
    bool isPrintCard = false;
    bool isCard = false;
    int32_t spSkillIndex = 0;
    std::string typeName;
    int32_t level = 1;  // a passive skill's level; id -1 stands for no skill at all
    bool operator==(const SPSkillIconInfo&) const = default;
};

}  // namespace Varnok::Client
