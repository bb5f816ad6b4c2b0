#pragma once

#include "game/global/common/Config.h"
#include "platform/display/Quad.h"

namespace tessarune {

/// Dims the whole screen and takes its touches: `add<Veil>(0.5)`.
class Veil : public Quad {
public:
    explicit Veil(double alpha) : Quad(SCREEN.width, SCREEN.height, BLACK, alpha) {}
};

} // namespace tessarune
