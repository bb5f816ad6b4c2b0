#pragma once

#include <string>

/// The short names of attributes.
namespace tessarune::PropsKeyUtil {

/// By the attribute id of cards, equipment and skills; empty for an unknown id.
std::string getRolePropKeyStr(int key);

/// By the attribute index (1 to 8) of the five-element items; empty for any other.
std::string ItemPropNames(int index);

} // namespace tessarune::PropsKeyUtil
