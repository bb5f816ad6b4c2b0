/*
 * Hands markup and size to the font helper, with the colour the theme gives for the quality.
 */
#include "game/global/utils/QualityText.h"

#include "game/global/common/GameDefaultTheme.h"
#include "game/global/utils/HtmlTool.h"

namespace tessarune {

std::string qualityText(std::string_view markup, int fontSize, int quality)
{
    return HtmlTool::getFont(markup, fontSize, GameDefaultTheme::SKILL_QUAILTY_COLOR(quality));
}

} // namespace tessarune
