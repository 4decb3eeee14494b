// One process-wide manager per table. The table loads from its document at the manager's first
// use and stays for the process. A load that failed is tried again at the next use, so one broken
// file never leaves a table unusable for the rest of the run.
//
// The loading code lives in ConfigLoader.h; each table's source file instantiates its manager
// there with VARNOK_CONFIG_TABLE, so that users of a table need not include the JSON library.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "config/ConfigTable.h"
#include "core/Singleton.h"

namespace Varnok::Config {

template <class T>
class ConfigManager : public Base::Singleton<ConfigManager<T>> {
public:
    using Row = T;

    // The manager, its table loaded (again, when the last attempt failed).
    static ConfigManager& Instance() {
        auto& m = Base::Singleton<ConfigManager<T>>::Instance();
        if (!m.loaded) m.Init();
        return m;
    }

    void Init() override;

    // The row with that ID, or nullptr.
    const T* GetConfig(int32_t id) const { return id2Table.Get(id); }

    // Calls the action once per row, in document order.
    template <class F>
    void Foreach(F&& action) const {
        for (const T& row : id2Table) action(row);
    }

    std::size_t Count() const { return id2Table.size(); }

    // Reloads the table when the given row type is this one's.
    void HandleOnConfigDataChange(std::string_view typeName);

    // Puts other rows in place of the table's (test fixtures). Rows handed out before stay valid.
    void ReplaceTable(ConfigTable<T> table) {
        retired_.push_back(std::move(id2Table));
        id2Table = std::move(table);
        loaded = true;
    }

    ConfigTable<T> id2Table;
    bool loaded = false;

private:
    std::vector<ConfigTable<T>> retired_;
};

// The rows of a table through its manager: shorthand for ConfigManager<T>::Instance().GetConfig(id).
template <class T>
const T* GetConfig(int32_t id) {
    return ConfigManager<T>::Instance().GetConfig(id);
}

}  // namespace Varnok::Config
