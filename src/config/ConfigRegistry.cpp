#include "config/ConfigRegistry.h"

#include <algorithm>

namespace Varnok::Config {

namespace {
std::vector<TableInfo>& Tables() {
    static std::vector<TableInfo> tables;
    return tables;
}
}  // namespace

bool RegisterTable(TableInfo info) {
    Tables().push_back(std::move(info));
    return true;
}

std::vector<TableInfo> RegisteredTables() {
    auto out = Tables();
    std::sort(out.begin(), out.end(), [](const TableInfo& a, const TableInfo& b) { return a.name < b.name; });
    return out;
}

}  // namespace Varnok::Config
