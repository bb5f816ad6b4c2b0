#pragma once

#include "platform/text/Markup.h"

#include <limits>

namespace tessarune {

/// A text broken into lines, with a place for every character.
class TextLayout {
public:
    static constexpr double UNLIMITED = std::numeric_limits<double>::infinity();

    struct Line {
        /// Its characters, without the line end.
        std::size_t begin = 0;
        std::size_t end = 0;
        Rect box{};
        double baseline = 0;
    };

    /// Where a character lies, from the left end of its line.
    struct Cell {
        double x = 0;
        double width = 0;
    };

    TextLayout() = default;
    /// `zoom` multiplies every size. The lines start at the origin until they are aligned.
    TextLayout(const StyledText& text, double wrapWidth, double zoom = 1);

    /// Moves the lines to their places in a box of that size.
    void align(const StyledText& text, Size box, VAlign vertical);

    const std::vector<Line>& lines() const { return lines_; }
    const Cell& cell(std::size_t index) const { return cells_[index]; }
    double zoom() const { return zoom_; }
    Size size() const { return size_; }
    Rect bounds() const;

    /// The gap between characters that is nearest to a point.
    std::size_t indexAt(Point point) const;
    /// The part of a line that the characters from `begin` to `end` cover; no width when there are none.
    Rect span(const Line& line, std::size_t begin, std::size_t end) const;

private:
    struct Break {
        std::size_t begin = 0;
        std::size_t end = 0;
        bool wrapped = false;
    };

    void breakLines(const StyledText& text, double wrapWidth);
    /// Moves a character down to a lone ideograph on the last line of a paragraph, if the line above can
    /// spare one.
    void keepCompany(const std::u32string& characters, const std::string& chances, Break& above, Break& last,
                     double wrapWidth) const;
    void addLine(const StyledText& text, std::size_t begin, std::size_t end, bool wrapped);

    std::vector<Line> lines_;
    std::vector<Cell> cells_;
    Size size_;
    double nextTop_ = 0;
    double zoom_ = 1;
};

/// The room that a text takes when wrapped at `wrapWidth`, in the unit of its sizes.
Size measureText(std::string_view text, const TextFormat& format = {},
                 double wrapWidth = TextLayout::UNLIMITED);
Size measureMarkup(std::string_view markup, const TextFormat& format = {},
                   double wrapWidth = TextLayout::UNLIMITED);

} // namespace tessarune
