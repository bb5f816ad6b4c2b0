#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessarune {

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
    using Columns = std::map<std::string, std::size_t, std::less<>>;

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
    std::map<std::string, std::size_t, std::less<>> rowByKey_;
};

} // namespace tessarune
