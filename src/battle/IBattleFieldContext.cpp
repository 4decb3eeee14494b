#include "battle/IBattleFieldContext.h"

namespace Varnok::Base {

namespace {
IBattleFieldContext* current = nullptr;
}

IBattleFieldContext* IBattleFieldContext::Current() { return current; }
void IBattleFieldContext::SetCurrent(IBattleFieldContext* field) { current = field; }

}  // namespace Varnok::Base
