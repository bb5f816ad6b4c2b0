/*
 * Draws a laid-out text glyph by glyph, first the filters' backing for the whole text and then the
 * letters. The constructor replaces the painter's transform so that one unit is one glyph pixel,
 * and the destructor restores the saved state. In between, positions and sizes from the layout are
 * multiplied by `scale_` before they reach the painter. Backing and letters share `drawGlyph()`,
 * which takes the image from the atlas.
 */
#include "platform/text/TextPainter.h"

#include "platform/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

namespace tessarune {

namespace {

constexpr double MIN_ZOOM_SCALE = 0.5;
// Filters are given for lettering of this size, and grow with larger lettering.
constexpr double FILTER_FONT_SIZE = 24;
// A dark edge would only clog dark lettering.
constexpr double MIN_FILTER_CONTRAST = 112;
// In ems.
constexpr double UNDERLINE_DEPTH = 0.14;
constexpr double UNDERLINE_THICKNESS = 0.06;

bool isUpright(const Transform& map)
{
    // No rotation, skew or mirroring, and both scales equal to within 0.2 %.
    return map.b == 0 && map.c == 0 && map.a > 0 && std::abs(map.a - map.d) < map.a * 0.002;
}

// The next power of the square root of two.
double zoomStep(double scale)
{
    // A scale of 1.2 gives 1.41, and 1 stays 1. The floor keeps zero out of the logarithm, so 0.3
    // gives 0.5.
    return std::exp2(std::ceil(2 * std::log2(std::max(scale, MIN_ZOOM_SCALE))) / 2);
}

double contrast(Rgb first, Rgb second)
{
    // The widest gap in a single channel, from 0 to 255; the factor 1.0 makes the subtraction
    // signed.
    double largest = 0;
    for (const int shift : {0, 8, 16})
        largest = std::max(largest, std::abs(1.0 * (first >> shift & 0xff) - (second >> shift & 0xff)));
    return largest;
}

Point rounded(Point point)
{
    return {std::round(point.x), std::round(point.y)};
}

} // namespace

TextPainter::TextPainter(Painter& painter, const StyledText& text, const TextLayout& layout, bool zooming)
    : painter_(painter), outer_(painter.state()), text_(text), layout_(layout),
      scale_(zooming ? zoomStep(painter.pixelScale()) : painter.pixelScale())
{
    Painter::State state = outer_;
    // The scale leaves the transform because `scale_` already carries it; a whole translation then
    // keeps glyph pixels on output pixels.
    if (!zooming && isUpright(state.transform))
        state.transform = {1, 0, 0, 1, std::round(state.transform.tx), std::round(state.transform.ty)};
    else
        state.transform = state.transform * Transform{1 / scale_, 0, 0, 1 / scale_};
    painter_.restore(state);
}

TextPainter::~TextPainter()
{
    painter_.restore(outer_);
}

// All of the backing comes first, or it would cover the edges of neighbouring letters.
void TextPainter::draw(std::span<const TextFilter> filters)
{
    for (auto filter = filters.rbegin(); filter != filters.rend(); ++filter) {
        for (const TextLayout::Line& line : layout_.lines()) {
            if (filter->alpha > 0 && sees(line))
                drawBacking(line, *filter);
        }
    }
    for (const TextLayout::Line& line : layout_.lines()) {
        if (sees(line))
            drawLetters(line);
    }
}

void TextPainter::drawBacking(const TextLayout::Line& line, const TextFilter& filter)
{
    for (std::size_t index = line.begin; index < line.end; ++index) {
        if (contrast(text_.formats[index].color, filter.color) < MIN_FILTER_CONTRAST)
            continue;
        // At zoom 1, lettering of size 48 doubles offset and spread; at 24 or less they grow with
        // `scale_` alone.
        const double scale = std::max(scale_, pixelSize(index) / FILTER_FONT_SIZE);
        drawGlyph(index, penAt(line, index) + rounded(filter.offset * scale), filter.spread * scale,
                  filter.color, filter.alpha);
    }
}

void TextPainter::drawLetters(const TextLayout::Line& line)
{
    for (std::size_t index = line.begin; index < line.end; ++index) {
        drawGlyph(index, penAt(line, index), 0, text_.formats[index].color, 1);
        if (text_.formats[index].underline)
            drawUnderline(line, index);
    }
}

void TextPainter::drawGlyph(std::size_t index, Point pen, double spread, Rgb color, double alpha)
{
    const double size = pixelSize(index);
    // Above the atlas's largest size the glyph is fetched at that size and enlarged here. At twice
    // the limit the spread is halved first, so that the enlargement brings it back.
    const double stretch = std::max(1.0, size / GlyphAtlas::MAX_PIXEL_SIZE);
    const auto& glyph = GlyphAtlas::getInstance().glyph(
        text_.characters[index], static_cast<int>(std::lround(size / stretch)), spread / stretch);
    if (!glyph.page)
        return;
    const Rect area(pen + glyph.offset * stretch,
                    {glyph.pixels.width * stretch, glyph.pixels.height * stretch});
    painter_.drawPixels(glyph.page, glyph.pixels, area, color, alpha);
}

void TextPainter::drawUnderline(const TextLayout::Line& line, std::size_t index)
{
    const TextLayout::Cell& cell = layout_.cell(index);
    const Point pen = penAt(line, index);
    // Rounding the cell's right edge, not its width, lets the underlines of adjoining cells meet
    // without gap or overlap.
    const double right = std::round((line.box.x + cell.x + cell.width) * scale_);
    const double em = pixelSize(index);
    painter_.fill({pen.x, pen.y + std::round(em * UNDERLINE_DEPTH), right - pen.x,
                   std::max(1.0, std::round(em * UNDERLINE_THICKNESS))},
                  text_.formats[index].color);
}

Point TextPainter::penAt(const TextLayout::Line& line, std::size_t index) const
{
    return rounded(Point(line.box.x + layout_.cell(index).x, line.baseline) * scale_);
}

double TextPainter::pixelSize(std::size_t index) const
{
    return text_.formats[index].size * layout_.zoom() * scale_;
}

bool TextPainter::sees(const TextLayout::Line& line) const
{
    // Line boxes are in layout units, so this needs the saved outer state, not the painter's
    // current one. The quarter-height margin allows for ink outside the box.
    return outer_.clip.intersects(outer_.transform.apply(line.box.inflated(line.box.height / 4)));
}

} // namespace tessarune
