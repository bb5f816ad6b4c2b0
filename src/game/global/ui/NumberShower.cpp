/*
 * Lays digit pictures in a row from left to right, each number replacing the last. `tWidth_` is
 * both the width so far and the x of the next picture.
 */
#include "game/global/ui/NumberShower.h"

#include "game/global/ui/Icon.h"

#include <fmt/core.h>

namespace tessarune {

namespace {

std::string_view signOf(std::string_view color)
{
    if (color == "blue")
        return "number_blue_sub";
    return color == "green" ? "number_jia" : "number_jian";
}

} // namespace

void NumberShower::setNumer(std::int64_t value, std::string_view color)
{
    clear();
    if (addSymbol_)
        append(signOf(color));
    // With the symbol on, -35 in red gives `number_jian`, `number_red_3`, `number_red_5`: the
    // value's own minus is skipped.
    for (const char digit : std::to_string(value)) {
        if (digit != '-')
            append(fmt::format("{}{}_{}", PREFIX, color, digit));
    }
}

void NumberShower::setZi(std::string_view ziIcon)
{
    clear();
    append(ziIcon);
}

void NumberShower::clear()
{
    disposeChildren();
    tWidth_ = 0;
}

void NumberShower::append(std::string_view picture)
{
    const Icon& icon = place<Icon>({tWidth_, 0}, picture);
    tWidth_ += icon.width();
    ziHeight_ = icon.height();
}

} // namespace tessarune
