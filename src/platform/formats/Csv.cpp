#include "platform/formats/Csv.h"

#include "platform/formats/Convert.h"
#include "platform/formats/Utf8.h"

#include <algorithm>

namespace tessarune {

namespace {

constexpr std::size_t HEADER_LINES = 3;
constexpr std::string_view TRADITIONAL_MARK = "Fanti";
const std::string NO_CELL;

} // namespace

int Row::id() const
{
    return toInt(key_);
}

const std::string* Row::find(std::string_view column) const
{
    if (!columns_)
        return nullptr;
    const auto found = columns_->find(column);
    if (found == columns_->end() || !cells_[found->second])
        return nullptr;
    return &*cells_[found->second];
}

const std::string& Row::text(std::string_view column) const
{
    const std::string* cell = find(column);
    return cell ? *cell : NO_CELL;
}

int Row::integer(std::string_view column) const
{
    return toInt(text(column));
}

std::int64_t Row::int64(std::string_view column) const
{
    return toInt64(text(column));
}

double Row::number(std::string_view column) const
{
    return toNumber(text(column));
}

Table Table::parse(std::string_view csv, bool traditional)
{
    const auto lines = split(utf8::withoutByteOrderMark(csv), "\r\n");
    Table table;
    table.columns_ = split(lines.front(), ",");

    // Which cell of a row each field of a line fills. The traditional twins come last, so that they win.
    const auto columns = std::make_shared<Row::Columns>();
    std::vector<std::pair<std::size_t, std::size_t>> fieldToCell;
    const auto fill = [&](std::size_t field, const std::string& column) {
        fieldToCell.emplace_back(field, columns->try_emplace(column, columns->size()).first->second);
    };
    for (std::size_t field = 0; field < table.columns_.size(); ++field)
        fill(field, table.columns_[field]);
    for (std::size_t field = 0; traditional && field < table.columns_.size(); ++field) {
        if (contains(table.columns_[field], TRADITIONAL_MARK))
            fill(field, replaceFirst(table.columns_[field], TRADITIONAL_MARK, ""));
    }

    for (std::size_t line = HEADER_LINES; line < lines.size(); ++line) {
        const auto fields = split(lines[line], ",");
        Row row;
        row.columns_ = columns;
        row.key_ = fields.front();
        row.cells_.resize(columns->size());
        for (const auto& [field, cell] : fieldToCell) {
            if (field < fields.size())
                row.cells_[cell] = fields[field];
        }
        table.add(std::move(row));
    }
    return table;
}

const Row* Table::find(std::string_view key) const
{
    if (key.empty())
        return keylessRow_ ? &*keylessRow_ : nullptr;
    const auto found = rowByKey_.find(key);
    return found == rowByKey_.end() ? nullptr : &rows_[found->second];
}

void Table::add(Row row)
{
    if (row.key().empty()) {
        keylessRow_ = std::move(row);
        return;
    }
    const auto [place, isNew] = rowByKey_.try_emplace(row.key(), rows_.size());
    if (isNew)
        rows_.push_back(std::move(row));
    else
        rows_[place->second] = std::move(row);
}

} // namespace tessarune
