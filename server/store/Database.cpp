/*
 * Keeps byte values under byte-string keys in a single SQLite table. The constructor opens the
 * connection, claims the file and creates the table; after that `read` and `write` prepare a
 * statement, step it and let its unique_ptr finalize it. `write` wraps its changes in one
 * transaction. SQLite failures end in `fail`, which turns the connection's latest error into an
 * exception.
 */
#include "server/store/Database.h"

#include <sqlite3.h>

namespace tessarune::server {

namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

[[noreturn]] void fail(sqlite3* connection)
{
    // The error code and message belong to the latest call on the connection, so this must run
    // before anything else uses it.
    if (sqlite3_errcode(connection) == SQLITE_BUSY)
        throw std::runtime_error("another local server is already using this data directory");
    throw std::runtime_error(std::string("the account database failed: ") + sqlite3_errmsg(connection));
}

/// The statement's first parameter is a record's key.
Statement prepare(sqlite3* connection, const char* sql, const std::string& key)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr) != SQLITE_OK)
        fail(connection);
    // SQLITE_STATIC makes SQLite keep the pointer instead of copying, so the key must outlive the
    // statement. Parameters count from 1.
    sqlite3_bind_blob64(statement, 1, key.data(), key.size(), SQLITE_STATIC);
    return {statement, sqlite3_finalize};
}

} // namespace

Database::Database(const std::filesystem::path& file, bool flushEachCommit)
{
    // `create_directories` returns true only when it made a directory, so one that already exists
    // keeps its permissions.
    if (!file.empty() && std::filesystem::create_directories(file.parent_path()))
        std::filesystem::permissions(file.parent_path(), std::filesystem::perms::owner_all);

    sqlite3* connection = nullptr;
    const int opened = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &connection);
    // The handle is taken over before the result is checked, because a failed open usually still
    // yields one, which has to be closed and which `fail` reads the message from.
    connection_.reset(connection, sqlite3_close);
    if (opened != SQLITE_OK)
        fail(connection);

    execute("PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL");
    // OFF does not wait for the disk, so a power cut can cost commits that FULL would have kept.
    execute(flushEachCommit ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
    // BEGIN EXCLUSIVE takes the lock at once rather than at the first write, and the exclusive
    // locking mode keeps it after COMMIT. A second server therefore fails while opening.
    execute("BEGIN EXCLUSIVE; CREATE TABLE IF NOT EXISTS records (key BLOB PRIMARY KEY, value BLOB); COMMIT");
}

void Database::execute(const char* sql)
{
    if (sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(connection_.get());
}

std::optional<protocol::Body> Database::read(const std::string& key)
{
    const Statement select = prepare(connection_.get(), "SELECT value FROM records WHERE key = ?", key);
    const int outcome = sqlite3_step(select.get());
    if (outcome == SQLITE_DONE)
        return std::nullopt;
    if (outcome != SQLITE_ROW)
        fail(connection_.get());
    const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(select.get(), 0));
    // A zero-length value comes back as a null pointer with size 0, which gives an empty body,
    // distinct from the nullopt of a missing key.
    return protocol::Body(bytes, bytes + sqlite3_column_bytes(select.get(), 0));
}

void Database::write(const std::vector<Change>& changes)
{
    if (changes.empty())
        return;
    execute("BEGIN");
    try {
        for (const auto& [key, value] : changes) {
            const Statement replace = prepare(connection_.get(), "REPLACE INTO records VALUES (?, ?)", key);
            sqlite3_bind_blob64(replace.get(), 2, value.data(), value.size(), SQLITE_STATIC);
            if (sqlite3_step(replace.get()) != SQLITE_DONE)
                fail(connection_.get());
        }
        execute("COMMIT");
    } catch (...) {
        // This bypasses `execute` so that a failing rollback cannot replace the exception being
        // rethrown.
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

} // namespace tessarune::server
