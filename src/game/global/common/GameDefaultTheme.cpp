/*
 * Maps quality numbers to colours, as markup text or as a number, and installs the check box
 * style.
 */
#include "game/global/common/GameDefaultTheme.h"

#include "game/global/manager/ResManager.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/ControlTheme.h"

#include <algorithm>
#include <array>

namespace tessarune {

namespace {

constexpr TextFormat CHECK_BOX_LABEL{.size = 24, .color = BLACK};
constexpr double CHECK_BOX_GAP = 4;

// Clamps to the ends of the list: with nine colours, 12 reads entry 8 and -1 reads entry 0.
// Clamping as int matters, since against the unsigned `Count` a negative quality would turn into a
// huge index.
template <class T, std::size_t Count>
T byQuality(const std::array<T, Count>& colors, int quality)
{
    return colors[std::clamp<int>(quality, 0, Count - 1)];
}

} // namespace

std::string GameDefaultTheme::SKILL_QUAILTY_COLOR(int quality)
{
    // Keep this list in step with the one in `SKILL_QUAILTY_COLOR2`, entry for entry.
    return byQuality(std::array{"#FFFFFF", "#FFFFFF", "#38d720", "#0099ff", "#ce5dd4", "#ff7e00", "#e9e109",
                                "#dc1010", "#ff0000"},
                     quality);
}

Rgb GameDefaultTheme::SKILL_QUAILTY_COLOR2(int quality)
{
    return byQuality(std::array{COLOR_WHITE, COLOR_WHITE, COLOR_GREEN, COLOR_BLUE, COLOR_PURPLE, COLOR_ORANGE,
                                COLOR_GOD, COLOR_HOLY, RED_NORAML},
                     quality);
}

void GameDefaultTheme::init()
{
    // The textures are fetched when the style is applied to a box, not when it is installed here.
    ControlTheme::getInstance().setCheckBoxStyle([](CheckBox& box) {
        box.setIcons(resources().getTexture("check_kuang_0"), resources().getTexture("check_kuang_1"));
        box.setLabelStyle(CHECK_BOX_LABEL, CHECK_BOX_GAP);
    });
}

} // namespace tessarune
