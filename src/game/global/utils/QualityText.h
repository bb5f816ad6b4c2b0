#pragma once

#include <string>
#include <string_view>

namespace tessarune {

/// Markup in the colour of a hero's, card's or item's quality.
std::string qualityText(std::string_view markup, int fontSize, int quality);

} // namespace tessarune
