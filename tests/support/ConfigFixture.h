// Small fixture tables for tests: the given documents are loaded through the manager's real loading
// path (as override files of the test's data folder), and the manager is dropped again when the
// fixture ends, so the next use loads the shipped tables. Rows handed out by a fixture are not
// valid after it ends.
//
//   Testing::FixtureTables<Config::ConfigManager<CardConfig>> cards({{"CardConfig", R"({"data":[...]})"}});
//   Testing::FixtureTables<ProfessionConfigManager> units({{"ProfessionConfig", "..."}});
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "config/ConfigManager.h"
#include "config/GameConfigManager.h"
#include "support/TestSupport.h"

namespace Varnok::Testing {

void WriteOverrideFile(const std::string& typeName, const std::string& json);
void DeleteOverrideFile(const std::string& typeName);

template <class Manager>
class FixtureTables {
public:
    using Documents = std::vector<std::pair<std::string, std::string>>;

    // Pairs of (row type name, document text).
    FixtureTables(std::initializer_list<std::pair<std::string, std::string>> documents)
        : FixtureTables(Documents(documents)) {}
    explicit FixtureTables(const Documents& documents) {
        for (const auto& [name, json] : documents) WriteOverrideFile(name, json);
        Manager::DestroyInstanceForTests();
        try {
            Manager::Instance();
        } catch (...) {
            for (const auto& [name, json] : documents) DeleteOverrideFile(name);
            throw;
        }
        for (const auto& [name, json] : documents) DeleteOverrideFile(name);
    }
    ~FixtureTables() { Manager::DestroyInstanceForTests(); }
    FixtureTables(const FixtureTables&) = delete;
    FixtureTables& operator=(const FixtureTables&) = delete;
};

// A fixture of one table of a ConfigManager<T>, and the document list it takes.
template <class T>
using Fixture = FixtureTables<Config::ConfigManager<T>>;
using Docs = std::vector<std::pair<std::string, std::string>>;

// The ids of rows, in their order.
template <class Row>
std::vector<int32_t> Ids(const std::vector<const Row*>& rows) {
    std::vector<int32_t> ids;
    for (const Row* row : rows) ids.push_back(row->ID);
    return ids;
}

}  // namespace Varnok::Testing
