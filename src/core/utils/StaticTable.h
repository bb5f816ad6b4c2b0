#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tessarune {

/// What a row is looked up by: a whole number and its decimal text are the same key.
struct RowKey {
    RowKey(std::integral auto number) : text(std::to_string(number)) {}
    RowKey(const char* key) : text(key) {}
    RowKey(std::string_view key) : text(key) {}
    RowKey(std::string key) : text(std::move(key)) {}

    std::string text;
};

class Row;
struct StaticTableData;

/// One row of a static table; cheap to copy. A missing row tests false and reads as empty cells, so
/// there is nothing to dereference.
class StaticRow {
public:
    StaticRow() = default;
    explicit operator bool() const { return table_ != nullptr; }

    /// The first cell.
    std::string key() const;
    int id() const;

    // A column that the row lacks is traced, noted as a miss, and reads as an empty cell.
    std::string text(std::string_view column) const;
    int integer(std::string_view column) const;
    std::int64_t integer64(std::string_view column) const;
    double real(std::string_view column) const;

    /// Quiet: none when the row lacks the column.
    std::optional<std::string> find(std::string_view column) const;

private:
    friend class StaticTable;
    StaticRow(std::shared_ptr<const StaticTableData> table, const Row& row);
    /// The cell itself, so that a number is read without a copy of its text.
    const std::string& cell(std::string_view column) const;

    std::shared_ptr<const StaticTableData> table_;
    const Row* row_ = nullptr;
};

/// A table of the static game data; cheap to copy. A missing table tests false and has no rows.
///
/// `row...` is for what must exist: a miss is traced and noted. `find...` is quiet, for where absence is an
/// answer.
class StaticTable {
public:
    struct Condition {
        std::string_view column;
        RowKey value;
    };
    /// `{{"heroId", 1010}, {"level", 3}}`. Each set of columns is indexed the first time it is asked for.
    using Conditions = std::initializer_list<Condition>;

    StaticTable() = default;

    /// Reads the format of `Table`. With `isFanti`, a column "nameFanti" stands in for "name".
    static StaticTable parse(std::string name, std::string_view csv, bool isFanti = false);

    explicit operator bool() const { return data_ != nullptr; }

    StaticRow row(const RowKey& key) const;
    /// Traced but not noted: for a row whose absence is an answer that the log still tells.
    StaticRow tracedRow(const RowKey& key) const;
    StaticRow find(const RowKey& key) const;

    /// The first row whose cells are as given.
    StaticRow rowWhere(Conditions conditions) const;
    StaticRow findWhere(Conditions conditions) const;
    std::vector<StaticRow> findAllWhere(Conditions conditions) const;

    /// In file order.
    std::vector<StaticRow> rows() const;

private:
    std::span<const Row* const> matches(Conditions conditions) const;

    std::shared_ptr<const StaticTableData> data_;
};

} // namespace tessarune
