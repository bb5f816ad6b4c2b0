#pragma once

#include "platform/display/Node.h"

namespace tessarune {

/// Darkens the screen and takes its touches, except inside one rectangle. So that nobody is locked out
/// for good, it goes by itself after a minute.
class GuideMask : public Node {
public:
    GuideMask(const Rect& opening, int opacityPercent);
};

} // namespace tessarune
