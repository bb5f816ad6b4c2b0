#include "platform/formats/Zip.h"

#include <zip.h>

#include <array>
#include <memory>

namespace tessarune {

namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Archive openArchive(std::string_view bytes)
{
    zip_source_t* source =
        bytes.empty() ? nullptr : zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr, zip_discard);
    if (!archive) {
        zip_source_free(source);
        throw FormatError("not a zip archive");
    }
    return archive;
}

/// Goes by what really unpacks, since the size that an entry declares may lie.
ZipEntry readEntry(zip_t* archive, zip_uint64_t index, std::size_t maxBytes)
{
    const char* name = zip_get_name(archive, index, 0);
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive, index, 0),
                                                                 zip_fclose);
    if (!name || !file)
        throw FormatError("unreadable zip entry");

    ZipEntry entry{name, {}};
    std::array<char, 16384> block;
    while (const zip_int64_t count = zip_fread(file.get(), block.data(), block.size())) {
        if (count < 0)
            throw FormatError("damaged zip entry " + entry.name);
        entry.content.append(block.data(), static_cast<std::size_t>(count));
        if (entry.content.size() > maxBytes)
            throw FormatError("zip archive unpacks to too much");
    }
    return entry;
}

} // namespace

std::vector<ZipEntry> readZip(std::string_view bytes, std::size_t maxBytes)
{
    const Archive archive = openArchive(bytes);
    std::vector<ZipEntry> entries;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        entries.push_back(readEntry(archive.get(), static_cast<zip_uint64_t>(index), maxBytes));
        maxBytes -= entries.back().content.size();
    }
    return entries;
}

} // namespace tessarune
