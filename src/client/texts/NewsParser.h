// The texts of the older world map's news items.
#pragma once

#include <string>
#include <vector>

namespace Varnok::Base {
class News;
}

namespace Varnok::Client {

class NewsParser {
public:
    static const std::vector<std::string>& DISCOVERY_RES();
    static const std::vector<std::string>& BATTLE_HAPPEN();

    // A battle names the side destroyed; a discovery has no text yet; any other kind, or a
    // battle item missing its names, reads "无法解析".
    static std::string ParseNews(const Base::News& news, bool random);
    // The list's last template, or one drawn from the shared generator, filled with the arguments.
    static std::string GetNewsContent(const std::vector<std::string>& templates, bool random,
                                      const std::vector<std::string>& args);
};

}  // namespace Varnok::Client
