/*
 * Wraps text in font, paragraph and line-spacing tags. The content goes in unescaped, which lets
 * the results be nested, so plain text must be turned into markup beforehand.
 */
#include "game/global/utils/HtmlTool.h"

#include "game/global/common/Config.h"

#include <fmt/core.h>

namespace tessarune {

namespace {

int markupSize(int fontSize, bool isScale)
{
    // The cast cuts off the fraction: size 22 at a scale of 1.25 is 27.5 and becomes 27.
    return isScale ? static_cast<int>(fontSize * config().gameScale()) : fontSize;
}

} // namespace

// Padded to six digits, so 0x00FF00 becomes "#00FF00" and not "#FF00".
HtmlColor::HtmlColor(Rgb rgb) : text(fmt::format("#{:06X}", rgb)) {}

std::string HtmlTool::getFont(std::string_view content, int fontSize, const HtmlColor& fontColor,
                              std::string_view face, bool isScale)
{
    return fmt::format("<font size='{}' color='{}' face='{}' >{}</font>", markupSize(fontSize, isScale),
                       fontColor.text, face, content);
}

std::string HtmlTool::getP(std::string_view content, int fontSize, const HtmlColor& fontColor,
                           std::string_view align, bool isScale)
{
    // The font tag sits inside the paragraph and, unlike in `getFont`, names no face.
    return fmt::format("<p align='{}'><font size='{}' color='{}'>{}</font></p>", align,
                       markupSize(fontSize, isScale), fontColor.text, content);
}

std::string HtmlTool::getFormat(std::string_view content, int leading)
{
    return fmt::format("<textformat leading='{}'>{}</textformat>", leading, content);
}

} // namespace tessarune
