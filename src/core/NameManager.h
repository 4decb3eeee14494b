// Random names for units, areas, cities and castles, from the four name pools of the assets.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/Singleton.h"

namespace Varnok::Base {

enum class NameType : int32_t { AreaName = 0, CityName = 1, CastleName = 2, PersonName = 3 };

class NameManager : public Singleton<NameManager> {
public:
    // Loads the pools "Config/Name/AreaName", "CityName", "CastleName" and "PersonName".
    void Init() override;
    // A random name of the pool, taken out of it unless allowRepeat; "未知" when the pool is empty.
    std::string PopRandomName(NameType type, bool allowRepeat);
    // Gives a name back to its pool (once).
    void PushName(NameType type, const std::string& name);

    const std::vector<std::string>& Pool(NameType type) const { return namePools.at(type); }

private:
    std::map<NameType, std::vector<std::string>> namePools;
};

}  // namespace Varnok::Base
