/*
 * Filters the model's log lines before they reach the common log. Log, Warning and Error differ
 * only in the level they pass on; all three go through Write.
 */
#include "core/DebugInfo.h"

#include <algorithm>

#include "platform/base/Log.h"

namespace Varnok::Base {

namespace {
void Write(Common::LogLevel level, std::string_view message, std::string_view category) {
    if (!DebugInfo::DebugFlag) return;
    const auto& list = DebugInfo::printInfoList();
    // The match is exact and case-sensitive. The line is put together only after both checks, so a
    // dropped message costs no string building.
    if (std::find(list.begin(), list.end(), category) == list.end()) return;
    std::string line = "[";
    line += category.empty() ? std::string_view("Game") : category;
    line += "]:";
    line += message;
    Common::LogWrite(level, line);
}
}  // namespace

const std::vector<std::string>& DebugInfo::printInfoList() {
    // CLIENT_ACTION and FAST_BATTLE are absent, so their lines are dropped, errors included.
    static const std::vector<std::string> list{MODULE_TASK, MODULE_EMPLOYMENT, MODULE_ACTION, MODULE_TRADE,
                                               BATTLE_ACTION, ""};
    return list;
}

void DebugInfo::Log(std::string_view message, std::string_view category) {
    Write(Common::LogLevel::Info, message, category);
}

void DebugInfo::Warning(std::string_view message, std::string_view category) {
    Write(Common::LogLevel::Warning, message, category);
}

void DebugInfo::Error(std::string_view message, std::string_view category) {
    Write(Common::LogLevel::Error, message, category);
}

}  // namespace Varnok::Base
