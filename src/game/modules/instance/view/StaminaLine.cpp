/*
 * Writes the current stamina against its maximum; nothing here listens for changes, so `refresh`
 * must follow one.
 */
#include "game/modules/instance/view/StaminaLine.h"

#include "game/global/Kit.h"

namespace tessarune {

StaminaLine::StaminaLine() : TextTiao(236, {}, {.height = 38})
{
    setPosition(40, 37);
    refresh();
}

void StaminaLine::refresh()
{
    setText(fmt::format("体力：{}/{}", globals().tili, Constants::TI_LI_MAX));
}

} // namespace tessarune
