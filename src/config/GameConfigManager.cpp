/*
 * Finds the text of a configuration table and hands it to the caller's parser, trying the override
 * file first and the built-in document second. Problems with the override are only logged, while a
 * failure of the built-in document is logged and thrown as ConfigLoadError.
 */
#include "config/GameConfigManager.h"

#include <algorithm>
#include <cctype>

#include "config/ConfigTable.h"
#include "core/DebugInfo.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"

namespace Varnok::Config {

using Base::DebugInfo;

namespace {
bool IsBlank(std::string_view text) {
    // The UTF-8 byte order mark is not whitespace to isspace, so without this step a file holding
    // only the mark would not count as blank.
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF && static_cast<unsigned char>(text[1]) == 0xBB &&
        static_cast<unsigned char>(text[2]) == 0xBF)
        text.remove_prefix(3);
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}
}  // namespace

std::string GameConfigManager::OverrideFilePath(const std::string& typeName) {
    return (Common::PersistentDataPath() / "Config" / (typeName + ".txt")).string();
}

void GameConfigManager::LoadTableText(const std::string& typeName, const std::function<void(std::string_view)>& parse) {
    const std::string overridePath = OverrideFilePath(typeName);
    if (auto text = Common::ReadFileText(overridePath)) {
        DebugInfo::Log(typeName + "使用外部数据");
        if (IsBlank(*text)) {
            DebugInfo::Error("配置文件" + overridePath + "为空，改用内置数据");
        } else {
            try {
                // If this throws, parse runs again on the built-in text, so it must replace
                // whatever a failed run left behind.
                parse(*text);
                return;
            } catch (const std::exception& e) {
                DebugInfo::Error("配置文件" + overridePath + "无法读取（" + e.what() + "），改用内置数据");
            }
        }
    } else if (std::error_code ec; std::filesystem::exists(overridePath, ec)) {
        // A missing override is the normal case and logs nothing.
        DebugInfo::Error("配置文件" + overridePath + "无法打开，改用内置数据");
    }

    auto builtin = Common::ReadAssetText("Config/" + typeName);
    if (!builtin) {
        DebugInfo::Error("解析" + typeName + "失败");
        throw ConfigLoadError("the built-in document Config/" + typeName + " is missing");
    }
    try {
        parse(*builtin);
    } catch (const std::exception& e) {
        DebugInfo::Error("解析" + typeName + "失败");
        throw ConfigLoadError("Config/" + typeName + ": " + e.what());
    }
}

}  // namespace Varnok::Config
