/*
 * Resolves the tag ids of room buildings to their text, so callers can ask by tag name instead of
 * by id.
 */
#include "config/SimpleBuildingConfig.h"

#include <stdexcept>

#include "config/ConfigLoader.h"

namespace Varnok::Config {

namespace {
const std::string& TagText(int32_t tagId) {
    const GameplayTagConfig* tag = GetConfig<GameplayTagConfig>(tagId);
    if (!tag) throw std::out_of_range("GameplayTagConfig: no tag " + std::to_string(tagId));
    return tag->tagStr;
}
}  // namespace

bool SimpleBuildingConfig::HasTag(const std::string& tag) const {
    // Returning here keeps 0 away from TagText, which throws for an id without a row.
    if (func == 0) return false;
    return TagText(func) == tag;
}

int32_t SimpleBuildingConfig::GetAttr(const std::string& tag) const {
    int32_t sum = 0;
    for (const auto& attr : attrLst)
        if (TagText(attr.func) == tag) sum += attr.value;
    return sum;
}

}  // namespace Varnok::Config

VARNOK_CONFIG_TABLE(Varnok::Config::SimpleBuildingConfig)
VARNOK_CONFIG_TABLE(Varnok::Config::GameplayTagConfig)
