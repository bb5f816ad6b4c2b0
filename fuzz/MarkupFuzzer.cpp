// Any bytes read as markup: valid characters, each with a size that can be drawn. Escaped, they read as text.

#include "platform/formats/Utf8.h"
#include "platform/text/Markup.h"
#include "protocol/PlayerText.h"

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tessarune;
    const std::string markup(reinterpret_cast<const char*>(data), size);
    const StyledText text = parseMarkup(markup, {}, 1.6875);
    const auto isDrawable = [](const TextFormat& format) { return format.size > 0 && format.size < 1000; };
    if (text.formats.size() != text.characters.size() || !std::ranges::all_of(text.formats, isDrawable))
        std::abort();
    if (utf8::decode(utf8::encode(text.characters)) != text.characters)
        std::abort();

    const StyledText escaped = parseMarkup(PlayerText(markup).markup());
    if (!std::ranges::all_of(escaped.formats,
                             [](const TextFormat& format) { return format == TextFormat{}; }))
        std::abort();
    return 0;
}
