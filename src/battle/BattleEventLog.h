// A readable log of one battle, made from what the field and the event bus announce: each turn
// with its side, every card played with its user and each step's targets, damage and healing,
// buffs gained and lost, actors joining (the formations, reinforcements, summons, gods) and
// leaving or falling, and weather changes. Actors are named by their unit's row and the order in
// which they joined ("剑士#3"), so the same battle gives the same lines in any process.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "defs/WorldEnums.h"

namespace Varnok::Base {

class BattleActor;
class CellBattleField;

class BattleEventLog {
public:
    // Subscribes to the field's callbacks and the bus; construct it before the field's set-up.
    explicit BattleEventLog(std::shared_ptr<CellBattleField> field);
    ~BattleEventLog();
    BattleEventLog(const BattleEventLog&) = delete;
    BattleEventLog& operator=(const BattleEventLog&) = delete;

    const std::vector<std::string>& Lines() const { return _lines; }
    // The lines so far, handed over rather than copied (a long battle logs some seven hundred).
    std::vector<std::string> TakeLines() { return std::move(_lines); }
    // Each line also goes here as it is made (the headless command prints them).
    std::function<void(const std::string&)> sink;

    void Add(std::string line);
    // The closing line: the winner and the half-turns played, or that the battle did not end.
    void AddOutcome(bool ended, EBattleTeamType winner, int32_t turns);
    std::string Label(const std::shared_ptr<BattleActor>& actor) const;
    // The label appended to a line being made.
    void AppendLabel(std::string& out, const std::shared_ptr<BattleActor>& actor) const;

private:
    std::shared_ptr<CellBattleField> _field;
    std::vector<std::string> _lines;
    std::map<const BattleActor*, std::string> _labels;
    int32_t _joined = 0;
    int32_t _weatherId = 0;
    std::vector<std::function<void()>> _drops;
};

}  // namespace Varnok::Base
