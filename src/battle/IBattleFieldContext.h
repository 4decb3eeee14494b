// What the battle records, attributes and buffs ask of the battle they belong to. The battle field
// implements it and registers the current one; rules reach the current battle through Current()
// without consulting the actor (every battle rule runs on the one current field).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/ElementResource.h"

namespace Varnok::Base {

class BattleActor;

class IBattleFieldContext {
public:
    virtual ~IBattleFieldContext() = default;

    // None: the signed balance; Light: max(balance, 0); Dark: max(-balance, 0).
    virtual int32_t GetElementLevel(EResBarType barType) const = 0;
    // The living actors of the target's side in its row (same x).
    virtual std::vector<std::shared_ptr<BattleActor>> GetActorRow(const std::shared_ptr<BattleActor>& target,
                                                                  bool includeSelf) = 0;
    // The target first when includeSelf, then the living actors directly in front of and behind it.
    virtual std::vector<std::shared_ptr<BattleActor>> GetActorImpale(const std::shared_ptr<BattleActor>& target,
                                                                     bool includeSelf) = 0;

    // The current battle, or nullptr when none is registered.
    static IBattleFieldContext* Current();
    static void SetCurrent(IBattleFieldContext* field);
};

}  // namespace Varnok::Base
