/*
 * Keeps the registered battle in one shared pointer and builds the default frontline check on the
 * implementer's GetActorImpale.
 */
#include "battle/IBattleFieldContext.h"

#include <cstdlib>

#include "battle/BattleActor.h"

namespace Varnok::Base {

namespace {
// Not owned: clear or replace it before the field it points to is destroyed.
IBattleFieldContext* current = nullptr;
}

IBattleFieldContext* IBattleFieldContext::Current() { return current; }
void IBattleFieldContext::SetCurrent(IBattleFieldContext* field) { current = field; }

// Distance counts from x = 0 on either side: first at -1, actor at -2 gives true; a tie, or an
// actor no shared_ptr owns, gives false.
bool IBattleFieldContext::FirstImpaledIsNearerFront(const BattleActor& actor) {
    const auto self = std::const_pointer_cast<BattleActor>(actor.weak_from_this().lock());
    if (!self) return false;
    const auto first = GetFirstImpaled(self);
    return first && std::abs(first->Coord.x) < std::abs(actor.Coord.x);
}

std::shared_ptr<BattleActor> IBattleFieldContext::GetFirstImpaled(const std::shared_ptr<BattleActor>& target) {
    const auto line = GetActorImpale(target, false);
    return line.empty() ? nullptr : line.front();
}

}  // namespace Varnok::Base
