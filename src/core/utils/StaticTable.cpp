/*
 * Looks up rows of a parsed CSV table, by key or by the values of chosen columns. Key lookups go
 * straight to the parsed table, while lookups by condition pass through `matches`, which builds an
 * index for a list of columns on first use and keeps it in the shared data. Tables and rows are
 * handles that share ownership of that data, so a row stays readable after the table handle it
 * came from is gone. The reporting lookups wrap the quiet ones and add a trace or a noted miss.
 */
#include "core/utils/StaticTable.h"

#include "platform/formats/Convert.h"
#include "platform/formats/Csv.h"
#include "platform/runtime/Trace.h"

#include <map>
#include <unordered_map>

namespace tessarune {

// The indexes hold pointers into `table`, so its rows must not move or change once an index
// exists. `parse` moves the whole struct into its shared home while `indexes` is still empty.
struct StaticTableData {
    /// Rows by the joined cells of some columns.
    using Index = std::unordered_map<std::string, std::vector<const Row*>>;

    std::string name;
    Table table;
    /// By the joined names of the columns.
    mutable std::map<std::string, Index> indexes;
};

namespace {

// `cell` returns this by reference, so it has to outlive the call.
const std::string NO_CELL;

/// Joins what `part` takes from each condition. No cell holds a comma, so the result is unambiguous.
std::string joined(StaticTable::Conditions conditions, auto part)
{
    std::string text;
    // The last part gets a comma too: heroId 1010 with level 3 gives "heroId,level," for the
    // columns and "1010,3," for the values.
    for (const auto& condition : conditions)
        text.append(part(condition)).push_back(',');
    return text;
}

void traceMissingRow(const std::string& table, const std::string& id)
{
    trace("获得静态数据:{}表 id={}不存在！", table, id);
}

void noteMissingRow(const std::string& table, const std::string& id)
{
    traceMissingRow(table, id);
    noteMiss("table", table + "/" + id);
}

} // namespace

StaticRow::StaticRow(std::shared_ptr<const StaticTableData> table, const Row& row)
    : table_(std::move(table)), row_(&row)
{
}

std::string StaticRow::key() const
{
    return row_ ? row_->key() : std::string();
}

int StaticRow::id() const
{
    return toInt(key());
}

const std::string& StaticRow::cell(std::string_view column) const
{
    // A missing row was reported when it was looked up.
    if (!row_)
        return NO_CELL;
    if (const std::string* cell = row_->find(column))
        return *cell;
    trace("获得静态数据:{}表 id={}字段={}不存在！", table_->name, row_->key(), column);
    noteMiss("table", fmt::format("{}/{}/{}", table_->name, row_->key(), column));
    return NO_CELL;
}

std::string StaticRow::text(std::string_view column) const
{
    return cell(column);
}

int StaticRow::integer(std::string_view column) const
{
    return toInt(cell(column));
}

std::int64_t StaticRow::integer64(std::string_view column) const
{
    return toInt64(cell(column));
}

double StaticRow::real(std::string_view column) const
{
    return toNumber(cell(column));
}

std::optional<std::string> StaticRow::find(std::string_view column) const
{
    // A cell that is present but empty gives an empty string, not none; a missing row gives none.
    const std::string* cell = row_ ? row_->find(column) : nullptr;
    return cell ? std::optional(*cell) : std::nullopt;
}

StaticTable StaticTable::parse(std::string name, std::string_view csv, bool isFanti)
{
    StaticTable parsed;
    parsed.data_ =
        std::make_shared<StaticTableData>(StaticTableData{std::move(name), Table::parse(csv, isFanti)});
    return parsed;
}

StaticRow StaticTable::row(const RowKey& key) const
{
    StaticRow found = find(key);
    // On a missing table the lookup stays silent; a miss is reported only against a table that
    // exists.
    if (data_ && !found)
        noteMissingRow(data_->name, key.text);
    return found;
}

StaticRow StaticTable::tracedRow(const RowKey& key) const
{
    StaticRow found = find(key);
    if (data_ && !found)
        traceMissingRow(data_->name, key.text);
    return found;
}

StaticRow StaticTable::find(const RowKey& key) const
{
    const Row* found = data_ ? data_->table.find(key.text) : nullptr;
    return found ? StaticRow(data_, *found) : StaticRow();
}

StaticRow StaticTable::rowWhere(Conditions conditions) const
{
    StaticRow found = findWhere(conditions);
    const auto describe = [](const Condition& it) { return fmt::format("{}={}", it.column, it.value.text); };
    if (data_ && !found)
        noteMissingRow(data_->name, joined(conditions, describe));
    return found;
}

StaticRow StaticTable::findWhere(Conditions conditions) const
{
    const auto found = matches(conditions);
    return found.empty() ? StaticRow() : StaticRow(data_, *found.front());
}

std::vector<StaticRow> StaticTable::findAllWhere(Conditions conditions) const
{
    std::vector<StaticRow> found;
    for (const Row* match : matches(conditions))
        found.push_back(StaticRow(data_, *match));
    return found;
}

std::vector<StaticRow> StaticTable::rows() const
{
    // Without conditions the joined text is empty for every row, so all rows share one bucket.
    return findAllWhere({});
}

// Values are compared as text, so 3 does not match a cell "03". The span points into the index's
// own vector, which is left alone once the index is filled.
std::span<const Row* const> StaticTable::matches(Conditions conditions) const
{
    if (!data_)
        return {};

    // The order of the conditions counts: level before heroId gets an index of its own beside
    // heroId before level, with the same matches.
    auto& index = data_->indexes[joined(conditions, [](const Condition& it) { return it.column; })];
    if (index.empty()) {
        // Buckets fill in table order, so the front one that `findWhere` takes is the first
        // matching row.
        for (const Row& row : data_->table)
            index[joined(conditions, [&](const Condition& it) { return row.text(it.column); })].push_back(
                &row);
    }

    const auto found = index.find(joined(conditions, [](const Condition& it) { return it.value.text; }));
    return found == index.end() ? std::span<const Row* const>() : found->second;
}

} // namespace tessarune
