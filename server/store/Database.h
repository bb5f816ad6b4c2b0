#pragma once

#include "protocol/wire.h"

#include <filesystem>
#include <memory>
#include <optional>

struct sqlite3;

namespace tessarune::server {

/// Records by key in SQLite. Every operation throws `std::runtime_error` when the database fails.
class Database {
public:
    using Change = std::pair<std::string, protocol::Body>;

    /// An empty path gives a database in memory. No second server can open the file meanwhile.
    Database(const std::filesystem::path& file, bool flushEachCommit);

    std::optional<protocol::Body> read(const std::string& key);
    /// All of the changes or none.
    void write(const std::vector<Change>& changes);

private:
    void execute(const char* sql);

    std::shared_ptr<sqlite3> connection_;
};

} // namespace tessarune::server
