#include "game/global/ui/TextTiao.h"

#include "game/global/utils/TextFieldUtil.h"

namespace tessarune {

namespace {

constexpr double SIDE_MARGIN = 10;

} // namespace

TextTiao::TextTiao(double width, std::string text, const TextTiaoOptions& options)
    : ScaleIcon(options.skin, options.gridRect, width, options.height), tf(addField(std::move(text), options))
{
}

TextField& TextTiao::addField(std::string text, const TextTiaoOptions& options)
{
    // As wide and as high as the strip, so that centred text is centred on it; left-aligned text starts
    // inside.
    const double left = options.align == HAlign::Left ? SIDE_MARGIN : 0;
    return TextFieldUtil::createTf(
        *this, {left, 1, width(), height()}, std::move(text),
        {.size = options.fontsize, .color = options.color, .hAlign = options.align});
}

} // namespace tessarune
