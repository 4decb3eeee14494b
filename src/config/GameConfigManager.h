// The loader of the configuration tables. A table's document is "Config/" + the row type's name;
// a file of that name with ".txt" in the persistent data folder overrides the built-in one. An
// override that is empty or cannot be read falls back to the built-in document, with an error in
// the log naming the file.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/Singleton.h"

namespace Varnok::Config {

class GameConfigManager : public Base::Singleton<GameConfigManager> {
public:
    // Runs parse on the override file's text when there is a good one, else on the built-in
    // document's. parse throws on a broken text. Throws ConfigLoadError when nothing loads.
    static void LoadTableText(const std::string& typeName, const std::function<void(std::string_view)>& parse);

    // Where the override file of a table lives.
    static std::string OverrideFilePath(const std::string& typeName);
};

// Editor pick lists; nothing in the game raises the change event.
class ConfigHelper : public Base::Singleton<ConfigHelper> {
public:
    std::function<void(const std::string& typeName)> configDataChangeEvent;
};

}  // namespace Varnok::Config
