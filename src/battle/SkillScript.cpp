/*
 * Keeps one replaceable runner for the whole program and forwards card scripts to it.
 */
#include "battle/SkillScript.h"

#include <stdexcept>

namespace Varnok::Base {

namespace {
CardEffectScriptRunner& Runner() {
    // Being local to the function, the runner is constructed on first use, so it can be set during
    // static initialization too.
    static CardEffectScriptRunner runner;
    return runner;
}
}  // namespace

void SetCardEffectScriptRunner(CardEffectScriptRunner runner) { Runner() = std::move(runner); }

CardEffectSimpleInfo RunCardEffectScript(const std::string& module, const std::string& actorGuid,
                                         const std::string& targetGuid) {
    // An empty std::function tests false, so without a runner the call ends in the exception
    // below.
    if (Runner()) return Runner()(module, actorGuid, targetGuid);
    throw std::runtime_error("no script host runs the card script " + module);
}

}  // namespace Varnok::Base
