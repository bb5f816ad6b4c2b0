#pragma once

#include <optional>
#include <string>

namespace tessarune {

class Json;

/// Words a rumour as markup; none for a type that the client does not know.
std::optional<std::string> rumourLine(const Json& rumour);

} // namespace tessarune
