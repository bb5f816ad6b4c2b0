/*
 * Makes a uniquely named folder on construction and removes it on destruction.
 */
#include "tools/drive/TemporaryDirectory.h"

#include <cstdlib>
#include <stdexcept>

namespace tessarune {

TemporaryDirectory::TemporaryDirectory(const std::filesystem::path& under)
{
    std::string pattern = under / "tessarune-XXXXXX";
    // mkdtemp writes the name it chose over the X's, so the pattern then holds the real path.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make " + pattern);
    path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory()
{
    // With an error code a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace tessarune
