/*
 * Unpacks the static tables' archive into texts by name, then parses a table when it is first
 * asked for and indexes a column when it is first searched. These caches are mutable, so const
 * lookups fill them. Indexes hold pointers to the rows of cached tables, which stay in place
 * because a table is neither dropped nor parsed again.
 */
#include "server/world/Tables.h"

#include "platform/formats/Files.h"
#include "platform/formats/Zip.h"
#include "server/world/Refusal.h"

#include <fmt/format.h>

namespace tessarune::server {

Tables::Tables(const std::filesystem::path& installDirectory) : fontFile_(installDirectory / GAME_FONT_FILE)
{
    const auto file = installDirectory / "info/const_data.zip";
    const auto archive = readFile(file);
    if (!archive)
        throw std::runtime_error("cannot read " + file.string());
    // Directory and extension are dropped, so an entry "a/skills.csv" would be found as "skills".
    for (ZipEntry& entry : readZip(*archive))
        texts_[std::filesystem::path(entry.name).stem()] = std::move(entry.content);
}

const GlyphSet& Tables::glyphs() const
{
    if (!glyphs_)
        glyphs_.emplace(fontFile_);
    return *glyphs_;
}

const Table& Tables::operator[](std::string_view name) const
{
    if (const auto parsed = tables_.find(name); parsed != tables_.end())
        return parsed->second;
    const auto text = texts_.find(name);
    if (text == texts_.end())
        throw std::out_of_range(fmt::format("there is no table {}", name));
    // The right side is evaluated first, so a parse that throws leaves no empty table for the next
    // lookup to find.
    return tables_[text->first] = Table::parse(text->second);
}

void Tables::readAll() const
{
    for (const auto& [name, text] : texts_)
        (*this)[name];
    glyphs();
}

const Row& Tables::row(std::string_view table, std::int64_t id) const
{
    return need((*this)[table].find(id), errors::NOT_FOUND);
}

const std::vector<const Row*>& Tables::where(std::string_view table, std::string_view column, int value) const
{
    static const std::vector<const Row*> NONE;
    const Table& rows = (*this)[table];
    auto byColumn = indexes_.find(table);
    if (byColumn == indexes_.end())
        byColumn = indexes_.emplace(table, std::map<std::string, Index, std::less<>>{}).first;
    auto indexed = byColumn->second.find(column);
    if (indexed == byColumn->second.end())
        indexed = byColumn->second.emplace(column, Index{}).first;
    Index& index = indexed->second;
    // Empty means not built yet. Rows are added in table order, which `find` relies on to return
    // the first match.
    if (index.empty()) {
        for (const Row& row : rows)
            index[row.integer(column)].push_back(&row);
    }
    // Looked up without inserting, so values that no row holds do not grow the index.
    const auto found = index.find(value);
    return found == index.end() ? NONE : found->second;
}

const Row* Tables::find(std::string_view table, std::string_view column, int value,
                        std::string_view secondColumn, int secondValue) const
{
    for (const Row* row : where(table, column, value)) {
        if (row->integer(secondColumn) == secondValue)
            return row;
    }
    return nullptr;
}

} // namespace tessarune::server
