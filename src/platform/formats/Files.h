#pragma once

/// Whole files, read and written at once.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tessarune {

/// Nothing when the file is missing or unreadable.
std::optional<std::string> readFile(const std::filesystem::path& file);

/// Replaces the file in one step, so that a crash leaves the old content or the new and never a mixture.
/// Missing folders are made, and only the user may read the file. False when it could not be written.
[[nodiscard]] bool writeFileAtomically(const std::filesystem::path& file, std::string_view content);

/// Renames a damaged file to "<file>.damaged1", or the next free number, so that nothing overwrites it.
void setFileAside(const std::filesystem::path& file);

} // namespace tessarune
