// The optional argument of a played card: a number and a target that a trigger or an operation
// hands to the card's skills.
#pragma once

#include <cstdint>
#include <memory>

namespace Varnok::Base {

class BattleActor;

struct UseCardParam {
    int32_t param1 = 0;
    std::shared_ptr<BattleActor> target;

    UseCardParam() = default;
    explicit UseCardParam(int32_t p1, std::shared_ptr<BattleActor> t = nullptr) : param1(p1), target(std::move(t)) {}
};

}  // namespace Varnok::Base
