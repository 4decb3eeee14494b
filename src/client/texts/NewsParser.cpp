/*
 * Turns a world map news item into one line of rich text. ParseNews chooses by the item's type and
 * hands a battle's names to GetNewsContent, which picks a template and fills its numbered
 * placeholders.
 */
#include "client/texts/NewsParser.h"

#include <stdexcept>

#include "core/Random.h"
#include "platform/base/Format.h"
#include "player/News.h"

namespace Varnok::Client {

const std::vector<std::string>& NewsParser::DISCOVERY_RES() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const std::vector<std::string> list = {
        "上次执行任务的时候，我在<color=red>{0}</color>处发现了<color=green>{1}</color>",
        "不是我和你吹，这附近有一个不为人知的资源点<color=green>{1}</color>，我真没醉，不信你去<color=red>{0}</color>看看",
        "发现了<color=red>{0}</color>的资源点<color=green>{1}</color>",
    };
    return list;
}

const std::vector<std::string>& NewsParser::BATTLE_HAPPEN() {
    static const std::vector<std::string> list = {"{0}攻击{1},<color=red>{2}</color>战败被消灭"};
    return list;
}

std::string NewsParser::ParseNews(const Base::News& news, bool random) {
    if (news.newsType == Base::ENewsType::DiscoveryRes) return "";
    if (news.newsType == Base::ENewsType::WorldBattle) {
        try {
            const auto [attacker, defender, attackerWon] = news.ParseBattleHappened();
            // The third argument is the loser: attacker A, defender B and a won attack read
            // "A攻击B", with B named as destroyed. An out_of_range from the parsing skips this
            // return and ends at the fallback text below.
            return GetNewsContent(BATTLE_HAPPEN(), random, {attacker, defender, attackerWon ? defender : attacker});
        } catch (const std::out_of_range&) {
            // a saved item that lost its names still shows as a line, never stops the list
        }
    }
    return "无法解析";
}

std::string NewsParser::GetNewsContent(const std::vector<std::string>& templates, bool random,
                                       const std::vector<std::string>& args) {
    // Without this test, back() would be called on an empty vector, which is undefined.
    if (templates.empty()) return "";
    const std::string& chosen =
        random ? templates[static_cast<std::size_t>(Base::Utils::RandomTool::Shown().NextRange(0, static_cast<int32_t>(templates.size())))]
               : templates.back();
    std::vector<Common::FormatArg> formatArgs;
    for (const auto& a : args) formatArgs.push_back(Common::MakeFormatArg(a));
    return Common::FormatArgs(chosen, formatArgs);
}

}  // namespace Varnok::Client
