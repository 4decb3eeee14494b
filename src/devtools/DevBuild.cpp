/*
 * Reads the setting on each call; only the exact text "1" counts.
 */
#include "devtools/DevBuild.h"

#include "platform/base/Settings.h"

namespace Varnok::Devtools {

bool IsDeveloperBuild() { return Common::Settings::Get("dev.testControls") == "1"; }

}  // namespace Varnok::Devtools
