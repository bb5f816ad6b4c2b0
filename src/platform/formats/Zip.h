#pragma once

#include "platform/formats/FormatError.h"

#include <string>
#include <string_view>
#include <vector>

namespace tessarune {

/// One file of a zip archive, unpacked.
struct ZipEntry {
    std::string name;
    std::string content;
};

inline constexpr std::size_t MAX_UNZIPPED_BYTES = 128 << 20;

/// Every entry, in archive order. Throws `FormatError` when the archive is damaged or would unpack to
/// more than `maxBytes`.
std::vector<ZipEntry> readZip(std::string_view archive, std::size_t maxBytes = MAX_UNZIPPED_BYTES);

} // namespace tessarune
