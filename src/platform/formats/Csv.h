#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tessarune {

/// Lets a map keyed by texts find a `std::string_view` without making a string of it. A row's cells are
/// found by their column's name for every field that is read, and a table's rows by their key: a hash finds
/// one with a single comparison of texts, where a tree makes one for each level that it descends.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
template <class Value>
using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

/// One row of a `Table`. Every cell is a text; a cell that the row lacks reads as empty, or 0.
class Row {
public:
    /// The text of the first cell.
    const std::string& key() const { return key_; }
    int id() const;

    /// An empty cell is there; a cell past the end of a short line is not.
    bool has(std::string_view column) const { return find(column) != nullptr; }
    /// Null when the row lacks the cell.
    const std::string* find(std::string_view column) const;

    const std::string& text(std::string_view column) const;
    int integer(std::string_view column) const;
    std::int64_t int64(std::string_view column) const;
    double number(std::string_view column) const;

private:
    friend class Table;
    using Columns = TextMap<std::size_t>;

    std::shared_ptr<const Columns> columns_;
    std::string key_;
    std::vector<std::optional<std::string>> cells_;
};

/// A table of static game data, as the client and the local server both read it: lines end in CR LF and
/// cells in a comma, with no quoting; the first line names the columns and the next two are for people.
/// Rows keep the order of the file.
///
/// An empty line, such as the one after a closing CR LF, is a row under the empty key that holds only its
/// first cell. It describes nothing, so `find` answers it but no walk or count includes it.
class Table {
public:
    /// A later row with the same key replaces the earlier one. With `traditional`, a column whose name
    /// contains "Fanti" also fills the column named without it.
    static Table parse(std::string_view csv, bool traditional = false);

    const std::vector<std::string>& columns() const { return columns_; }
    const std::vector<Row>& rows() const { return rows_; }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }
    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }

    /// Null when there is no such row.
    const Row* find(std::string_view key) const;
    const Row* find(std::int64_t key) const { return find(std::to_string(key)); }

private:
    void add(Row row);

    std::vector<std::string> columns_;
    std::vector<Row> rows_;
    std::optional<Row> keylessRow_;
    TextMap<std::size_t> rowByKey_;
};

} // namespace tessarune
