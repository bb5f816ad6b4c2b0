#pragma once

#include "platform/display/Geometry.h"

#include <concepts>
#include <string>
#include <string_view>

namespace tessarune {

/// A colour in markup, written either way: `"#00ff00"` or `0x00FF00`.
struct HtmlColor {
    HtmlColor(Rgb rgb);
    HtmlColor(const char* html) : text(html) {}
    HtmlColor(std::string_view html) : text(html) {}
    HtmlColor(std::string html) : text(std::move(html)) {}

    std::string text;
};

/// Builds the markup that colours and sizes parts of a text. The content is markup too, so pieces nest;
/// what a player wrote goes in as `PlayerText::markup()`.
namespace HtmlTool {

inline constexpr int LEAD_DEFAULT = 0;

/// Markup sizes are device pixels, so with `isScale` the size is multiplied by the screen's scale.
std::string getFont(std::string_view content, int fontSize = 22, const HtmlColor& fontColor = "#FFFFFF",
                    std::string_view face = "SimHei", bool isScale = true);

std::string getFont(std::integral auto number, int fontSize = 22, const HtmlColor& fontColor = "#FFFFFF")
{
    return getFont(std::to_string(number), fontSize, fontColor);
}

/// A paragraph; `align` is "left", "center" or "right".
std::string getP(std::string_view content, int fontSize = 22, const HtmlColor& fontColor = "#FFFFFF",
                 std::string_view align = "center", bool isScale = true);

/// Sets the space between the lines of `content`.
std::string getFormat(std::string_view content, int leading = LEAD_DEFAULT);

} // namespace HtmlTool

} // namespace tessarune
