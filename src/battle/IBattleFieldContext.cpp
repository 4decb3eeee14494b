#include "battle/IBattleFieldContext.h"

#include "battle/BattleActor.h"

namespace Varnok::Base {

namespace {
IBattleFieldContext* current = nullptr;
}

IBattleFieldContext* IBattleFieldContext::Current() { return current; }
void IBattleFieldContext::SetCurrent(IBattleFieldContext* field) { current = field; }

std::shared_ptr<BattleActor> IBattleFieldContext::GetFirstImpaled(const std::shared_ptr<BattleActor>& target) {
    const auto line = GetActorImpale(target, false);
    return line.empty() ? nullptr : line.front();
}

}  // namespace Varnok::Base
