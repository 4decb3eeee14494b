// A thin hold on SQLite: one connection and its prepared statements. Values only ever reach SQL
// through bound parameters.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <mutex>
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
    bool InTransaction() const;

private:
    sqlite3* db_ = nullptr;
};

// One database shared by requests served on several threads. A request holds it from its first use
// to its end (a Use), so that what one request reads and writes is one step to every other, while
// the checks it makes before that run beside other requests. Using it outside a Use throws.
//
// Requests that come while others wait share one commit (and one sync of the disk): the last of
// them commits for all. A request's reply waits until its commit is done (Finish), so nothing
// answered can be lost; alone, a request commits at once.
class Store {
public:
    // `setup`: fixed statements run first, outside any transaction (pragmas, the schema).
    Store(const std::filesystem::path& file, std::initializer_list<const char*> setup) : db_(file) {
        for (const char* sql : setup) db_.ExecFixed(sql);
    }

    class Use {
    public:
        explicit Use(Store& store);
        // Rolls back what the request wrote when Finish was never called (it failed).
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;
        // Keeps what the request wrote (or drops it, `keep` false) and waits until the commit it is
        // part of is done; false when that commit failed.
        bool Finish(bool keep);

    private:
        friend class Store;
        struct Batch;
        void End(bool keep);
        Store& store_;
        std::unique_lock<std::mutex> lock_;
        std::shared_ptr<Batch> batch_;
        Use* outer_;
    };

    Statement Prepare(std::string_view sql) { return Held().Prepare(sql); }
    void ExecFixed(const char* sql) { Held().ExecFixed(sql); }
    int64_t LastInsertId() { return Held().LastInsertId(); }
    int Changes() { return Held().Changes(); }
    // For a Transaction over the store.
    operator Database&() { return Held(); }

private:
    Database& Held();
    void Commit();
    Database db_;
    std::mutex mutex_;
    std::atomic<int> waiting_ = 0;             // requests waiting for the store
    std::shared_ptr<Use::Batch> open_;         // the commit being gathered, if any
};

// Commits on Commit(); rolls back when left early (an exception). Within a transaction already
// open (a Store's shared commit) it is a savepoint of it.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    void Commit();

private:
    Database& db_;
    bool nested_;
    bool done_ = false;
};

}  // namespace Varnok::Server
