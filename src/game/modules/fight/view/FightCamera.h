#pragma once

#include "game/global/common/Config.h"
#include "platform/display/Node.h"

namespace tessarune {

/// Places the battle field, which is larger than the screen.
class FightCamera {
public:
    FightCamera(Node& field, Size fieldSize) : field_(field), fieldSize_(fieldSize)
    {
        field_.setY(centred().y);
    }

    void center() { field_.setPosition(centred()); }

private:
    Point centred() const
    {
        return {(SCREEN.width - fieldSize_.width) / 2, (SCREEN.height - fieldSize_.height) / 2};
    }

    Node& field_;
    Size fieldSize_;
};

} // namespace tessarune
