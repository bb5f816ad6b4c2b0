#pragma once

#include "platform/display/Stage.h"

#include <optional>
#include <string>

namespace tessarune {

/// What is wrong with a display list, if anything: a disposed object still on it, an object whose parent or
/// stage does not match where it is, or a touch listener on it that belongs to a display object that has
/// been disposed or has left every stage, so that it answers touches for what the player no longer sees.
/// A listener ended with its owner, as when a scope is reset, is not counted.
std::optional<std::string> brokenDisplayList(const Stage& stage);

} // namespace tessarune
