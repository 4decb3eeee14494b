// Category logging of the model. Lines print as "[category]:message" ("Game" for the empty
// category), only while DebugFlag is on and only for the categories of printInfoList.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Varnok::Base {

class DebugInfo {
public:
    static inline bool DebugFlag = true;

    static constexpr const char* MODULE_TASK = "Task";
    static constexpr const char* MODULE_EMPLOYMENT = "Employment";
    static constexpr const char* MODULE_ACTION = "Action";
    static constexpr const char* MODULE_TRADE = "Trade";
    static constexpr const char* BATTLE_ACTION = "Battle";
    static constexpr const char* CLIENT_ACTION = "Client_Action";
    static constexpr const char* FAST_BATTLE = "FastBattle";

    static const std::vector<std::string>& printInfoList();

    static void Log(std::string_view message, std::string_view category = "");
    static void Warning(std::string_view message, std::string_view category = "");
    static void Error(std::string_view message, std::string_view category = "");
};

// Kinds of the player's log lines and of the log events sent to the web service.
namespace ELogType {
constexpr int Normal = 0;
constexpr int Alarm = 1;
}  // namespace ELogType

namespace ELogActionType {
constexpr int CostGem = 1;
constexpr int CostKnight = 2;
constexpr int CostMagicStone = 3;
constexpr int CostBattery = 4;
constexpr int DrawOne = 10;
constexpr int DrawTenBattery = 11;
constexpr int DrawTenGem = 12;
constexpr int Break1 = 20;
constexpr int Break2 = 21;
constexpr int Break3 = 22;
constexpr int Break4 = 23;
}  // namespace ELogActionType

}  // namespace Varnok::Base
