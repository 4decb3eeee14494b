/*
 * Loads the name pools and hands names out of them at random. A name taken without allowRepeat
 * leaves its pool and stays out until PushName returns it or Init loads the pools again. Using a
 * type before Init throws, because at() finds no pool.
 */
#include "core/NameManager.h"

#include <algorithm>
#include <stdexcept>

#include "core/FileUtils.h"
#include "core/Random.h"

namespace Varnok::Base {

void NameManager::Init() {
    // Filled apart and moved in at the end, so a missing file leaves the earlier pools untouched.
    std::map<NameType, std::vector<std::string>> pools;
    const std::pair<NameType, const char*> assets[] = {{NameType::AreaName, "Config/Name/AreaName"},
                                                       {NameType::CityName, "Config/Name/CityName"},
                                                       {NameType::CastleName, "Config/Name/CastleName"},
                                                       {NameType::PersonName, "Config/Name/PersonName"}};
    for (const auto& [type, path] : assets) {
        auto lines = Common::FileUtils::LoadTextLines(path);
        if (!lines) throw std::runtime_error(std::string("the name pool ") + path + " is missing");
        pools[type] = std::move(*lines);
    }
    namePools = std::move(pools);
}

std::string NameManager::PopRandomName(NameType type, bool allowRepeat) {
    auto& pool = namePools.at(type);
    if (pool.empty()) return "未知";
    // The upper bound is exclusive, so k is a valid index; an empty pool returned above without a
    // draw.
    auto k = static_cast<std::size_t>(Utils::RandomTool::GetRandom(0, static_cast<int32_t>(pool.size())));
    std::string name = pool[k];
    if (!allowRepeat) pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(k));
    return name;
}

void NameManager::PushName(NameType type, const std::string& name) {
    auto& pool = namePools.at(type);
    // A name popped with allowRepeat is still in the pool, so giving it back must not add it
    // twice.
    if (std::find(pool.begin(), pool.end(), name) == pool.end()) pool.push_back(name);
}

}  // namespace Varnok::Base
