// Build settings that must not live in code: the save key, the web service's endpoint, the ids of
// the advert, analytics and crash-report services. Read from settings.json in the persistent data
// folder, falling back member by member to the defaults shipped in assets/settings.json: a member
// that is null, an empty text, a list or an object, or of another kind than its default (a number
// for a text), keeps the default, with one log line naming the setting. Values are never logged.
#pragma once

#include <string>

namespace Varnok::Common {

class Settings {
public:
    // The setting's text; the empty text when neither file names it.
    static std::string Get(const std::string& key);
    // Forgets what was read (after the data folder moved, or in tests).
    static void Reload();
};

}  // namespace Varnok::Common
