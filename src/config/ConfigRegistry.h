// The list of every table the game ships, each with a way to load it through its manager. The list
// is written out once, in ConfigRegistry.cpp; each table's own source file defines its entry
// (ShippedTable<Row>, through VARNOK_CONFIG_TABLE or OwnTableInfo). Nothing registers itself at
// start-up, so a program links only the tables it uses, and all of them when it walks this list.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Varnok::Config {

struct TableInfo {
    using Loader = std::function<std::size_t()>;
    using Resetter = std::function<void()>;
    using MemberCheck = std::function<std::vector<std::string>(const std::string& documentText)>;
    using TextReader = std::function<std::size_t(std::string_view documentText)>;

    TableInfo() = default;
    TableInfo(std::string name_, Loader load_, Resetter reset_ = {}, MemberCheck unknownMembers_ = {},
              TextReader readText_ = {})
        : name(std::move(name_)), load(std::move(load_)), reset(std::move(reset_)),
          unknownMembers(std::move(unknownMembers_)), readText(std::move(readText_)) {}

    std::string name;  // the row type's name, which is also the document's
    Loader load;       // loads through the manager (when not loaded yet); the row count
    Resetter reset;    // drops the manager, so that the next load is cold (benchmarks, tests)
    // The members of a document text that the row type does not read (misspelt names).
    MemberCheck unknownMembers;
    // Reads a document text into a table of rows exactly as the manager's load does, and drops it;
    // the row count. Throws where that load would fall back on the built-in document.
    TextReader readText;
};

// The entry of one shipped row type, defined in the row type's own source file.
template <class Row>
TableInfo ShippedTable();

// Every shipped table, sorted by name.
std::vector<TableInfo> RegisteredTables();

// A document text read as the table, the way its next load reads an override file (its rows, their
// ids and members), and refused for a member the rows do not read (a misspelt name): an override
// that passes here is used as it is, not dropped for the built-in document. The row count; throws
// ConfigLoadError, or the JSON reader's errors, otherwise.
std::size_t ReadTableText(const TableInfo& table, const std::string& text);

}  // namespace Varnok::Config
