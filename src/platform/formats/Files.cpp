#include "platform/formats/Files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>

namespace tessarune {

namespace {

bool writeAll(int descriptor, std::string_view content)
{
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written > 0)
            content.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return false;
    }
    return ::fsync(descriptor) == 0;
}

} // namespace

std::optional<std::string> readFile(const std::filesystem::path& file)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error)
        return std::nullopt;
    std::string content(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(content.data(), std::ssize(content)))
        return std::nullopt;
    return content;
}

bool writeFileAtomically(const std::filesystem::path& file, std::string_view content)
{
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);

    std::string temporary = file.string() + ".XXXXXX";
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0)
        return false;
    const bool written = writeAll(descriptor, content);
    if (::close(descriptor) == 0 && written && std::rename(temporary.c_str(), file.c_str()) == 0)
        return true;
    std::filesystem::remove(temporary, error);
    return false;
}

void setFileAside(const std::filesystem::path& file)
{
    std::error_code error;
    std::filesystem::path aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside, error); ++number)
        aside = file.string() + ".damaged" + std::to_string(number);
    std::filesystem::rename(file, aside, error);
}

} // namespace tessarune
