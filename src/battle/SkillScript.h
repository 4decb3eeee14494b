// Where the scripted card effects of skills are run. A skill whose row names a script takes its
// summary from the script host instead of its own effect list; this is the one door to that host,
// so that the battle rules do not depend on how the host is reached.
#pragma once

#include <functional>
#include <string>

#include "battle/SkillEffectInfo.h"

namespace Varnok::Base {

// (module, acting actor's guid, target's guid or "") -> the summary the scripts compute.
using CardEffectScriptRunner =
    std::function<CardEffectSimpleInfo(const std::string& module, const std::string& actorGuid,
                                       const std::string& targetGuid)>;

// Replaces the host that runs card scripts; an empty runner restores the game's own.
void SetCardEffectScriptRunner(CardEffectScriptRunner runner);

// Requires the module, then asks the scripts' card-effect function for the summary. Failures of
// the scripts are thrown.
CardEffectSimpleInfo RunCardEffectScript(const std::string& module, const std::string& actorGuid,
                                         const std::string& targetGuid);

}  // namespace Varnok::Base
