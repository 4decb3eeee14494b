/*
 * Runs SQLite statements, turning failed prepares, binds, steps and execs into SqliteError, and
 * lets concurrent requests share one transaction. A request's first access through Store takes the
 * mutex, opens or joins the current batch and sets a savepoint. Its Use later closes that
 * savepoint, and commits the batch if nobody is waiting. Uses form a stack per thread, so each
 * must be destroyed on the thread that made it, innermost first.
 */
#include "server/Sqlite.h"

#include <sqlite3.h>

namespace Varnok::Server {

namespace {
[[noreturn]] void Fail(sqlite3* db, const char* what) {
    throw SqliteError(std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "no database"));
}
}  // namespace

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
    if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) != SQLITE_OK)
        Fail(db_, "prepare");
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

Statement& Statement::Bind(int index, int64_t value) {
    if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) Fail(db_, "bind");
    return *this;
}

Statement& Statement::Bind(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so a temporary string may be
    // bound.
    if (sqlite3_bind_text64(stmt_, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8) != SQLITE_OK)
        Fail(db_, "bind");
    return *this;
}

bool Statement::Step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    Fail(db_, "step");
}

void Statement::Run() {
    while (Step()) {
    }
}

int Statement::Columns() const { return sqlite3_column_count(stmt_); }

int64_t Statement::Int(int column) const { return sqlite3_column_int64(stmt_, column); }

std::string Statement::Text(int column) const {
    // The text is fetched before its size, since fetching may convert the value. NULL reads as an
    // empty string; IsNull tells them apart.
    const unsigned char* text = sqlite3_column_text(stmt_, column);
    int size = sqlite3_column_bytes(stmt_, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size)) : std::string();
}

bool Statement::IsNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

Database::Database(const std::filesystem::path& file) {
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(file.string().c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        // A failed open can still hand back a connection. It is closed here because the destructor
        // does not run when a constructor throws.
        sqlite3_close(db_);
        db_ = nullptr;
        throw SqliteError("cannot open the service database: " + message);
    }
    sqlite3_busy_timeout(db_, 5000);
}

Database::~Database() { sqlite3_close(db_); }

void Database::ExecFixed(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw SqliteError("exec: " + message);
    }
}

int64_t Database::LastInsertId() const { return sqlite3_last_insert_rowid(db_); }

int Database::Changes() const { return sqlite3_changes(db_); }

bool Database::InTransaction() const { return sqlite3_get_autocommit(db_) == 0; }

namespace {
// The uses of stores on this thread, innermost first.
thread_local Store::Use* currentUse = nullptr;
}  // namespace

// Those waiting for a commit wait on it alone, never on the store, which the next commit is
// already gathering in.
struct Store::Use::Batch {
    std::mutex mutex;
    std::condition_variable done;
    bool ended = false;
    bool ok = false;
};

Store::Use::Use(Store& store) : store_(store), lock_(store.mutex_, std::defer_lock), outer_(currentUse) {
    currentUse = this;
}

Store::Use::~Use() {
    if (lock_.owns_lock()) {
        try {
            End(false);
        } catch (const SqliteError&) {
        }
    }
    currentUse = outer_;
}

Database& Store::Held() {
    Use* use = currentUse;
    while (use && &use->store_ != this) use = use->outer_;
    if (!use) throw std::logic_error("the service's store used outside a request");
    if (use->lock_.owns_lock()) return db_;
    // A batch without the lock means End has already run, and the request's savepoint is gone.
    if (use->batch_) throw std::logic_error("the service's store used after its request finished");
    // Counted before blocking, so the holder sees this request when it decides whether to commit.
    // With A holding and B waiting, A leaves the batch open; B joins it, finds nobody waiting and
    // commits for both.
    ++waiting_;
    use->lock_.lock();
    --waiting_;
    try {
        if (!open_) {
            db_.ExecFixed("BEGIN IMMEDIATE");
            open_ = std::make_shared<Use::Batch>();
        }
        db_.ExecFixed("SAVEPOINT request");
    } catch (...) {
        // Those who joined the commit before are not left waiting for it.
        if (open_ && waiting_ == 0) Commit();
        use->lock_.unlock();
        throw;
    }
    use->batch_ = open_;
    return db_;
}

void Store::Commit() {
    // Moving the batch out makes the next request begin a fresh transaction and batch.
    auto batch = std::move(open_);
    bool ok = false;
    try {
        db_.ExecFixed("COMMIT");
        ok = true;
    } catch (const SqliteError&) {
        try {
            db_.ExecFixed("ROLLBACK");
        } catch (const SqliteError&) {
        }
    }
    {
        std::lock_guard lock(batch->mutex);
        batch->ended = true;
        batch->ok = ok;
    }
    batch->done.notify_all();
}

void Store::Use::End(bool keep) {
    Database& db = store_.db_;
    bool closed = true;
    try {
        // ROLLBACK TO undoes the writes but leaves the savepoint in place, so RELEASE follows in
        // both cases.
        if (!keep) db.ExecFixed("ROLLBACK TO request");
        db.ExecFixed("RELEASE request");
    } catch (const SqliteError&) {
        // The error is held back until the commit and unlock are done, or others in the batch
        // could wait forever.
        closed = false;
    }
    // The last of those waiting commits for them all.
    if (store_.waiting_ == 0) store_.Commit();
    lock_.unlock();
    if (!closed) throw SqliteError("a request's changes could not be closed");
}

bool Store::Use::Finish(bool keep) {
    if (!batch_) return true;  // never used the store
    if (lock_.owns_lock()) {
        try {
            End(keep);
        } catch (...) {
            if (lock_.owns_lock()) lock_.unlock();
            throw;
        }
    }
    // The store's mutex is free by now; waiting with it held would keep out the request that is to
    // commit.
    std::unique_lock wait(batch_->mutex);
    batch_->done.wait(wait, [this] { return batch_->ended; });
    return batch_->ok;
}

// BEGIN cannot nest, so inside an open transaction a savepoint is used. Over a Store that is the
// usual path, as Held has already begun one.
Transaction::Transaction(Database& db) : db_(db), nested_(db.InTransaction()) {
    db_.ExecFixed(nested_ ? "SAVEPOINT tx" : "BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (!done_) {
        try {
            db_.ExecFixed(nested_ ? "ROLLBACK TO tx" : "ROLLBACK");
            if (nested_) db_.ExecFixed("RELEASE tx");
        } catch (const SqliteError&) {
        }
    }
}

void Transaction::Commit() {
    db_.ExecFixed(nested_ ? "RELEASE tx" : "COMMIT");
    // Set only after success, so the destructor still tries to roll back a failed COMMIT.
    done_ = true;
}

}  // namespace Varnok::Server
