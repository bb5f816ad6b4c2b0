#pragma once

#include "game/global/ui/TextTiao.h"

namespace tessarune {

/// The player's stamina, in the top left corner of the stage and tower screens.
class StaminaLine : public TextTiao {
public:
    StaminaLine();

    void refresh();
};

} // namespace tessarune
