#pragma once

#include <optional>
#include <string>

namespace tessarune {

/// The tip for the first rule that a new account breaks; none when it may be registered.
std::optional<std::string> registrationFault(const std::string& name, const std::string& password,
                                             const std::string& repeated);

} // namespace tessarune
