// The shipped icon map against the shipped data: every sprite the tables, the code's path rules
// and the templates name has an icon, or stands in the one list of sprites that keep their
// labelled tile; and every icon the map names is in the icon set (checked where the set is
// installed: scripts/install-deps fetches it).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "client/SpriteKeys.h"
#include "platform/base/Paths.h"
#include "platform/engine/Icons.h"

namespace Varnok::Testing {
namespace {

// Sprites drawn as labelled tiles on purpose (lower case). Only ever shrinks: a new sprite gets an
// icon in assets/Art/icons.json.
const std::set<std::string> kTiles = {};

std::map<std::string, Engine::IconChoice> ShippedMap() {
    std::vector<std::string> problems;
    auto text = Common::ReadAssetText("Art/icons");
    EXPECT_TRUE(text) << "assets/Art/icons.json is missing";
    auto map = Engine::ParseIconMap(text.value_or("{}"), &problems);
    for (const auto& p : problems) ADD_FAILURE() << "assets/Art/icons.json: " << p;
    return map;
}

std::string Lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

TEST(Art, EveryNamedSpriteHasAnIconOrIsAListedTile) {
    const auto map = ShippedMap();
    const auto named = Client::NamedSpritePaths();
    EXPECT_GT(named.size(), 300u);  // the tables were read
    std::set<std::string> names;
    for (const auto& n : named) {
        const std::string key = Lower(n.path);
        names.insert(key);
        if (!map.count(key) && !kTiles.count(key)) ADD_FAILURE() << n.path << " (" << n.where << ") has no icon in assets/Art/icons.json";
        if (map.count(key) && kTiles.count(key)) ADD_FAILURE() << n.path << " has an icon: take it off the list of tiles";
    }
    for (const auto& t : kTiles)
        if (!names.count(t)) ADD_FAILURE() << t << " is named by nothing: take it off the list of tiles";
}

TEST(Art, EveryMappedIconIsInTheSet) {
    const auto file = Common::IconSetFile();
    auto set = Engine::IconSet::Load(file);
    if (!set) GTEST_SKIP() << "no icon set at " << file.string() << " (scripts/install-deps fetches it)";
    EXPECT_GT(set->size(), 4000u);
    for (const auto& [key, choice] : ShippedMap())
        EXPECT_TRUE(set->Has(choice.icon)) << choice.path << ": the set has no icon \"" << choice.icon << "\"";
}

}  // namespace
}  // namespace Varnok::Testing
