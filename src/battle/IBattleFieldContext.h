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
class IBattleField;

class IBattleFieldContext {
public:
    virtual ~IBattleFieldContext() = default;

    // The battle itself when it is an IBattleField: the rules ask for the current battle thousands
    // of times a battle, and a cast through the class hierarchy each time cost a tenth of it.
    virtual IBattleField* AsBattleField() { return nullptr; }

    // None: the signed balance; Light: max(balance, 0); Dark: max(-balance, 0).
    virtual int32_t GetElementLevel(EResBarType barType) const = 0;
    // The living actors of the target's side in its row (same x).
    virtual std::vector<std::shared_ptr<BattleActor>> GetActorRow(const std::shared_ptr<BattleActor>& target,
                                                                  bool includeSelf) = 0;
    // The target first when includeSelf, then the living actors directly in front of and behind it.
    virtual std::vector<std::shared_ptr<BattleActor>> GetActorImpale(const std::shared_ptr<BattleActor>& target,
                                                                     bool includeSelf) = 0;
    // The first actor GetActorImpale(target, false) gives, or none: asked by every frontline
    // check, so a battle answers it with no list made.
    virtual std::shared_ptr<BattleActor> GetFirstImpaled(const std::shared_ptr<BattleActor>& target);
    // That first actor stands nearer the front than the actor (BattleActor::IsUnderProtected).
    virtual bool FirstImpaledIsNearerFront(const BattleActor& actor);

    // The current battle, or nullptr when none is registered.
    static IBattleFieldContext* Current();
    static void SetCurrent(IBattleFieldContext* field);
};

}  // namespace Varnok::Base
