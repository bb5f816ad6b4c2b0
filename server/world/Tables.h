#pragma once

#include "platform/formats/Csv.h"
#include "platform/text/GlyphSet.h"

#include <filesystem>
#include <map>
#include <optional>

namespace tessarune::server {

/// The static tables, read from the same baked archive as the client's, and the client's font.
class Tables {
public:
    /// Throws `std::runtime_error` when the archive cannot be read.
    explicit Tables(const std::filesystem::path& installDirectory);

    /// What the client's text can show. Throws `std::runtime_error` when the font cannot be read.
    const GlyphSet& glyphs() const;

    /// Throws `std::out_of_range` when there is no such table.
    const Table& operator[](std::string_view name) const;
    /// Parses every table and opens the font now, rather than on first use: for tables that many servers
    /// share in turn, so that each finds them as complete as the one before left them.
    void readAll() const;
    /// Refuses the request when there is no such row, so an id from the wire needs no other check.
    const Row& row(std::string_view table, std::int64_t id) const;

    /// The rows whose `column` holds `value`, in the table's order.
    const std::vector<const Row*>& where(std::string_view table, std::string_view column, int value) const;
    /// The first of those whose `secondColumn` holds `secondValue`, or null.
    const Row* find(std::string_view table, std::string_view column, int value, std::string_view secondColumn,
                    int secondValue) const;

private:
    using Index = std::map<int, std::vector<const Row*>>;

    std::filesystem::path fontFile_;
    std::map<std::string, std::string, std::less<>> texts_;
    // Parsed and indexed on first use.
    mutable std::map<std::string, Table, std::less<>> tables_;
    // By table, then column: looked up many times for each player sent, without a key to build each time.
    mutable std::map<std::string, std::map<std::string, Index, std::less<>>, std::less<>> indexes_;
    mutable std::optional<GlyphSet> glyphs_;
};

} // namespace tessarune::server
