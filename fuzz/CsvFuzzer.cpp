// Any text reads as a table whose every row can be found again, by its key and by its cells.

#include "core/utils/StaticTable.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tessarune;
    const std::string_view csv(reinterpret_cast<const char*>(data), size);
    for (const bool isFanti : {false, true}) {
        const StaticTable table = StaticTable::parse("fuzz", csv, isFanti);
        for (const StaticRow& row : table.rows()) {
            const auto name = row.find("name");
            if (table.find(row.key()).find("name") != name)
                std::abort();
            if (name && table.findWhere({{"name", *name}}).integer("name") != row.integer("name"))
                std::abort();
        }
    }
    return 0;
}
