// A thin hold on SQLite: one connection and its prepared statements. Values only ever reach SQL
// through bound parameters.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Varnok::Server {

struct SqliteError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Statement {
public:
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters count from 1, as in SQL's "?1".
    Statement& Bind(int index, int64_t value);
    Statement& Bind(int index, std::string_view value);
    // True while a row is there to read; false once the statement has run to its end.
    bool Step();
    // Runs a statement that returns no rows.
    void Run();

    int Columns() const;
    int64_t Int(int column) const;
    std::string Text(int column) const;
    bool IsNull(int column) const;

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

class Database {
public:
    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    Statement Prepare(std::string_view sql) { return Statement(db_, sql); }
    // Fixed statements only (the schema, pragmas, transactions): no value is ever put into the text.
    void ExecFixed(const char* sql);
    int64_t LastInsertId() const;
    int Changes() const;

private:
    sqlite3* db_ = nullptr;
};

// Commits on Commit(); rolls back when left early (an exception).
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    void Commit();

private:
    Database& db_;
    bool done_ = false;
};

}  // namespace Varnok::Server
