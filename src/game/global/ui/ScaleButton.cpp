/*
 * Gives a button a nine-slice background, sized before the base class receives it, and an optional
 * icon in the middle. The constructor by name takes texture and grid from the resources and hands
 * over to the one by texture.
 */
#include "game/global/ui/ScaleButton.h"

#include "game/global/manager/ResManager.h"
#include "game/global/ui/Icon.h"
#include "game/global/ui/ScaleIcon.h"

#include <stdexcept>

namespace tessarune {

namespace {

constexpr int FONT_SIZE = 26;

std::shared_ptr<Image> stretched(const Texture& texture, const Rect& grid, double width, double height)
{
    if (!texture)
        throw std::invalid_argument("Texture cannot be null");
    const auto image = makeNode<NineSlice>(texture, grid);
    // A size of 0 or less takes the texture's own: a 60 by 40 texture asked for 200 by 0 becomes
    // 200 by 40. Unlike `ScaleIcon`, a size below the texture's is passed on as it is.
    image->setSize(width > 0 ? width : texture.width(), height > 0 ? height : texture.height());
    return image;
}

} // namespace

ScaleButton::ScaleButton(const Texture& texture, const Rect& gridRect, double width, double height,
                         std::string text)
    : Button(stretched(texture, gridRect, width, height), std::move(text))
{
    label().setFontSize(FONT_SIZE);
}

ScaleButton::ScaleButton(std::string_view skin, double width, double height, std::string text)
    : ScaleButton(resources().getPicture(skin), ScaleIcon::middleOf(resources().getPicture(skin)), width,
                  height, std::move(text))
{
}

void ScaleButton::setIcon(std::string_view icon)
{
    icon_.dispose();
    if (icon.empty())
        return;
    icon_ = contents().add<Icon>(icon);
    icon_->centerAt(background().bounds().center());
}

// The base's `trigger` is not called, so this emits the only event, and the sound is the one in
// `clickSound` alone.
void ScaleButton::trigger()
{
    bubble(events::TRIGGERED);
    if (!clickSound.empty())
        resources().playEffectSound(clickSound);
}

} // namespace tessarune
