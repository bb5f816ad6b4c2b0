/*
 * Keeps a text with its settings and sets it in type only when somebody asks. Setters that affect
 * the lettering go through `change`, which drops the cached `Typeset`; measuring, `characters` and
 * `paint` all go through `typeset`, which makes it again. So what is measured is what is drawn.
 * Filters and the highlight are read only while painting and leave the cache alone.
 */
#include "platform/text/TextField.h"

#include "platform/animation/Tween.h"
#include "platform/display/Stage.h"
#include "platform/formats/Utf8.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/TextPainter.h"

#include <algorithm>
#include <utility>

namespace tessarune {

namespace {

constexpr double MIN_ZOOM = 0.65;
constexpr double ZOOM_STEP = 0.05;
// What may stick out unnoticed: in units at the sides, in lines above and below.
constexpr double WIDTH_SLACK = 2;
constexpr double HEIGHT_SLACK = 0.3;

constexpr Rgb HIGHLIGHT_COLOR = 0x2f6cb8;
constexpr double HIGHLIGHT_ALPHA = 0.8;

} // namespace

TextField::TextField(double width, double height, std::string text, const TextFormat& format)
    : text_(std::move(text)), format_(format), size_(width, height)
{
}

// An equal value costs neither a layout nor a redraw. A new one ends the life of references that
// `layout` or `characters` gave out earlier.
template <class T>
void TextField::change(T& setting, T value)
{
    if (setting == value)
        return;
    setting = std::move(value);
    typeset_.reset();
    invalidate();
}

void TextField::setText(std::string text)
{
    // The highlight counts characters of the old text, so it goes. The test has to come before
    // `change`, which moves the text away.
    if (text != text_)
        setHighlight(0, 0);
    change(text_, std::move(text));
}

void TextField::setHtmlText(std::string markup)
{
    setHtml(true);
    setText(std::move(markup));
}

void TextField::setPlainText(std::string text)
{
    setHtml(false);
    setText(std::move(text));
}

void TextField::setHtml(bool html)
{
    change(html_, html);
}

void TextField::setFormat(const TextFormat& format)
{
    change(format_, format);
}

void TextField::setFontSize(int size)
{
    change(format_.size, size);
}

void TextField::setColor(Rgb color)
{
    change(format_.color, color);
}

void TextField::setAlign(HAlign horizontal)
{
    change(format_.align, horizontal);
}

void TextField::setAlign(HAlign horizontal, VAlign vertical)
{
    setAlign(horizontal);
    setVAlign(vertical);
}

void TextField::setVAlign(VAlign vertical)
{
    change(verticalAlign_, vertical);
}

void TextField::setLeading(int leading)
{
    change(format_.leading, leading);
}

void TextField::setFilter(const TextFilter& filter)
{
    setFilters({filter});
}

void TextField::setFilters(std::vector<TextFilter> filters)
{
    // Keeps one entry at least, because `filter` returns the front without looking.
    filters_ = filters.empty() ? std::vector{TextFilter()} : std::move(filters);
    invalidate();
}

void TextField::setSize(double width, double height)
{
    change(size_, {width, height});
}

void TextField::setWordWrap(bool wrap)
{
    change(wordWrap_, wrap);
}

void TextField::setShrinkToFit(bool shrink)
{
    change(shrinkToFit_, shrink);
}

void TextField::setAutoHeight(bool automatic)
{
    change(autoHeight_, automatic);
}

void TextField::setMarkupInOwnUnits(bool own)
{
    change(markupInOwnUnits_, own);
}

void TextField::setHighlight(std::size_t begin, std::size_t end)
{
    // The ends may come in either order, as when a selection is dragged backwards; equal ends mark
    // nothing. They may lie past the text, since `TextLayout::span` cuts them to each line.
    highlightBegin_ = std::min(begin, end);
    highlightEnd_ = std::max(begin, end);
    invalidate();
}

Size TextField::textSize() const
{
    return typeset().naturalSize;
}

bool TextField::overflows() const
{
    return typeset().overflows;
}

const TextLayout& TextField::layout() const
{
    return typeset().layout;
}

const std::u32string& TextField::characters() const
{
    return typeset().text.characters;
}

std::string TextField::shownText() const
{
    return utf8::encode(characters());
}

std::optional<Rect> TextField::contentBounds() const
{
    return Rect(0, 0, size_.width, autoHeight_ ? textHeight() : size_.height);
}

double TextField::markupScale() const
{
    if (!html_ || markupInOwnUnits_)
        return 1;
    // Off any stage, the scale of the display stage stands in.
    return (stage() ? *stage() : runtime().displayStage()).pixelScale();
}

const TextField::Typeset& TextField::typeset() const
{
    const double scale = markupScale();
    // The scale can change without any setter being called, for instance when the field moves to
    // another stage, so it is compared at each use.
    if (typeset_ && typeset_->markupScale == scale)
        return *typeset_;

    Typeset set;
    set.markupScale = scale;
    set.text = html_ ? parseMarkup(text_, format_, scale) : styledPlain(text_, format_);
    set.layout = TextLayout(set.text, wordWrap_ ? size_.width : TextLayout::UNLIMITED);
    // Taken before shrinking, so that `textSize` tells the room needed at full size.
    set.naturalSize = set.layout.size();
    if (shrinkToFit_ && !fits(set.layout))
        shrink(set);
    set.overflows = !fits(set.layout);
    // Comes last because `shrink` replaces the layout. With automatic height `size_.height` does
    // not describe the box, and the top alignment does not depend on it.
    set.layout.align(set.text, size_, autoHeight_ ? VAlign::Top : verticalAlign_);
    return typeset_.emplace(std::move(set));
}

void TextField::shrink(Typeset& set) const
{
    const double wrapWidth = wordWrap_ ? size_.width : TextLayout::UNLIMITED;
    // Tries 0.95, 0.90 and so on down to 0.65. The half step in the limit lets 0.65 in despite
    // rounding errors and keeps 0.60 out. If nothing fits, the last and smallest layout stays.
    for (double zoom = 1 - ZOOM_STEP; zoom > MIN_ZOOM - ZOOM_STEP / 2; zoom -= ZOOM_STEP) {
        set.layout = TextLayout(set.text, wrapWidth, zoom);
        if (fits(set.layout))
            return;
    }
    // A box of one line has neighbours above and below it, so its text spills sideways.
    if (size_.height < 2 * set.layout.lines().front().box.height)
        set.layout = TextLayout(set.text, TextLayout::UNLIMITED, MIN_ZOOM);
}

// A single line fits a box of any height.
bool TextField::fits(const TextLayout& layout) const
{
    // A box 100 wide takes lines of up to 102.
    if (layout.size().width > size_.width + WIDTH_SLACK && !layout.lines().empty())
        return false;
    if (autoHeight_ || layout.lines().size() <= 1)
        return true;
    return layout.size().height <= size_.height + layout.lines().back().box.height * HEIGHT_SLACK;
}

// Only what is on the screen decides it, so that drawing the same screen again gives the same picture.
bool TextField::isZooming() const
{
    // A tween on an ancestor scales the lettering too, so the walk goes up to the root.
    for (const Node* node = this; node; node = node->parent()) {
        if (isScaling(*node))
            return true;
    }
    return false;
}

void TextField::paint(Painter& painter)
{
    const Typeset& set = typeset();
    // Written as a negation so that a scale that is not a number stops here as well.
    if (set.layout.lines().empty() || !(painter.pixelScale() > 0))
        return;
    // Filled before the lettering, which has to lie on top. Lines outside the range get a span of
    // no width.
    if (highlightBegin_ < highlightEnd_) {
        for (const TextLayout::Line& line : set.layout.lines())
            painter.fill(set.layout.span(line, highlightBegin_, highlightEnd_), HIGHLIGHT_COLOR,
                         HIGHLIGHT_ALPHA);
    }
    TextPainter(painter, set.text, set.layout, isZooming()).draw(filters_);
}

} // namespace tessarune
