#pragma once

#include "platform/text/TextFormat.h"

#include <string>
#include <string_view>
#include <vector>

namespace tessarune {

/// Characters, each with its format. Every kind of line end has become U+000A.
struct StyledText {
    std::u32string characters;
    std::vector<TextFormat> formats;
};

StyledText styledPlain(std::string_view text, const TextFormat& format);

/// Reads `font` (size, color), `p` (align), `br`, `u`, `textformat` (leading) and entities. It never fails:
/// other tags and stray end tags are dropped, open ones run to the end, and a lone "<" or "&" is text.
/// Sizes in the markup are divided by `sizeScale`.
StyledText parseMarkup(std::string_view markup, const TextFormat& base = {}, double sizeScale = 1);

/// What a reader sees of `markup`.
std::string stripMarkup(std::string_view markup);

} // namespace tessarune
