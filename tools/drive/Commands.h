#pragma once

#include "platform/formats/Json.h"

namespace tessarune::drive {

class Driver;

/// Runs one line of `tessarune-drive`. The answer holds "ok", and "error" when that is false.
Json runCommand(Driver& driver, std::string_view line);

} // namespace tessarune::drive
