/*
 * Puts one selectable markup field, which grows with its text, into a vertical scroller whose
 * range follows it.
 */
#include "platform/controls/TextArea.h"

namespace tessarune {

TextArea::TextArea(double width, double height, const TextFormat& format)
    : ScrollContainer(Axis::Vertical, width, height), field_(add<SelectableText>(width, 0, "", format))
{
    field_.setHtml(true);
    field_.setMarkupInOwnUnits(true);
    field_.setAutoHeight(true);
}

void TextArea::setSize(double width, double height)
{
    ScrollContainer::setSize(width, height);
    // Auto height sets the height, so only the width matters.
    field_.setSize(width, 0);
}

} // namespace tessarune
