#pragma once

#include <filesystem>

namespace tessarune {

/// A folder of its own under the system's temporary one, or another, removed with its contents.
class TemporaryDirectory {
public:
    explicit TemporaryDirectory(const std::filesystem::path& under = std::filesystem::temp_directory_path());
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace tessarune
