#pragma once

#include "platform/display/Painter.h"
#include "platform/text/TextLayout.h"

#include <span>

namespace tessarune {

/// Draws one laid-out text from the glyph atlas. While it exists, the painter works in glyph pixels.
class TextPainter {
public:
    /// Upright text lands on whole output pixels. While `zooming`, it is stretched from one of a few sizes
    /// instead, so that it grows smoothly and does not flood the atlas.
    TextPainter(Painter& painter, const StyledText& text, const TextLayout& layout, bool zooming);
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;
    ~TextPainter();

    /// The filters under the lettering, the first on top.
    void draw(std::span<const TextFilter> filters);

private:
    void drawBacking(const TextLayout::Line& line, const TextFilter& filter);
    void drawLetters(const TextLayout::Line& line);
    void drawGlyph(std::size_t index, Point pen, double spread, Rgb color, double alpha);
    void drawUnderline(const TextLayout::Line& line, std::size_t index);
    Point penAt(const TextLayout::Line& line, std::size_t index) const;
    double pixelSize(std::size_t index) const;
    bool sees(const TextLayout::Line& line) const;

    Painter& painter_;
    const Painter::State outer_;
    const StyledText& text_;
    const TextLayout& layout_;
    /// Glyph pixels for each unit of the layout.
    double scale_;
};

} // namespace tessarune
