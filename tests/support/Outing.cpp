/*
 * Turns the drive tour into test parameters, two screen sizes for each area, and prints them in a
 * readable form.
 */
#include "tests/support/Outing.h"

#include "tools/drive/Tour.h"

#include <fmt/format.h>

#include <set>

namespace tessarune {

std::string Outing::size() const
{
    return fmt::format("{}x{}", width, height);
}

// GoogleTest finds this by its exact name in the namespace of Outing.
void PrintTo(const Outing& outing, std::ostream* out) // NOLINT(readability-identifier-naming)
{
    *out << outing.area << '_' << outing.size();
}

std::vector<Outing> everyAreaAtBothSizes()
{
    std::vector<Outing> outings;
    std::set<std::string> areas;
    for (const drive::Walk& walk : drive::tour()) {
        // Several walks may share an area; insert reports true only for the first of them.
        if (areas.insert(walk.area).second)
            outings.insert(outings.end(), {{walk.area, 1066, 640}, {walk.area, 1920, 1080}});
    }
    return outings;
}

} // namespace tessarune
