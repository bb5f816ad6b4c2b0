/*
 * Breaks styled text into lines and places them. The constructor measures one cell for each
 * character, `breakLines` chooses the ranges, `keepCompany` mends a poor last line, and `addLine`
 * stacks the results downwards from zero. `align` then moves the lines into a box and can run
 * again for another one. A cell's `x` counts from the left edge of its line, so moving a line
 * leaves the cells alone. Cells, characters and formats share one index.
 */
#include "platform/text/TextLayout.h"

#include "platform/text/Font.h"

#include <linebreak.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tessarune {

namespace {

// A box that was sized to its text must still hold it after rounding.
constexpr double WRAP_SLACK = 1;

// For each character, whether a line may end after it.
std::string breakChances(const std::u32string& characters)
{
    // The library's tables need one initialisation before the first use; a local static does it
    // once.
    [[maybe_unused]] static const bool ready = (init_linebreak(), true);
    const std::vector<utf32_t> codes(characters.begin(), characters.end());
    std::string chances(codes.size(), LINEBREAK_NOBREAK);
    set_linebreaks_utf32(codes.data(), codes.size(), "zh", chances.data());
    return chances;
}

double shareBefore(HAlign align)
{
    // The part of the free room that goes before the text: 0.5 puts half of it on each side.
    return align == HAlign::Left ? 0 : align == HAlign::Center ? 0.5 : 1;
}

double shareBefore(VAlign align)
{
    return align == VAlign::Top ? 0 : align == VAlign::Center ? 0.5 : 1;
}

bool isIdeograph(char32_t character)
{
    // CJK punctuation such as U+3002 lies below the first range and does not count.
    return (character >= U'\u3400' && character <= U'\u9fff') ||
           (character >= U'\uf900' && character <= U'\ufaff') ||
           (character >= U'\U00020000' && character <= U'\U0003134f');
}

/// One ideograph, with at most punctuation beside it, such as "吧。".
bool isLoneIdeograph(std::u32string_view line)
{
    const auto isWordPart = [](char32_t character) {
        return (character >= U'0' && character <= U'9') || (character >= U'A' && character <= U'Z') ||
               (character >= U'a' && character <= U'z');
    };
    // A letter or digit beside the ideograph is company enough, so such a line is left as it is.
    return std::ranges::count_if(line, isIdeograph) == 1 && std::ranges::none_of(line, isWordPart);
}

const TextFormat& firstFormat(const StyledText& text, std::size_t lineBegin)
{
    // The text must not be empty, or `size() - 1` wraps round. For a blank line `lineBegin` is the
    // index of its line end, whose format then decides.
    return text.formats[std::min(lineBegin, text.formats.size() - 1)];
}

} // namespace

TextLayout::TextLayout(const StyledText& text, double wrapWidth, double zoom) : zoom_(zoom)
{
    if (text.characters.empty())
        return;
    Font& font = Font::getInstance();
    cells_.reserve(text.characters.size());
    // Line ends get a cell as well, although no line contains them, so that the indexes stay
    // equal.
    for (std::size_t index = 0; index < text.characters.size(); ++index)
        cells_.push_back({0, font.advance(text.characters[index]) * text.formats[index].size * zoom});
    breakLines(text, wrapWidth + WRAP_SLACK);
}

// Lines are half-open ranges that leave out the line end. With cells 10 wide and a limit of 45,
// "ab cdef" overflows at "d"; the search goes back to the space, and "cdef" starts the next line.
// A line end that closes the text adds no blank line after it.
void TextLayout::breakLines(const StyledText& text, double wrapWidth)
{
    const std::u32string& characters = text.characters;
    std::string chances;
    std::vector<Break> breaks;
    std::size_t begin = 0;
    double width = 0;
    for (std::size_t index = 0; index < characters.size();) {
        width += cells_[index].width;
        if (characters[index] == U'\n') {
            breaks.push_back({begin, index, false});
            begin = ++index;
            width = 0;
        } else if (width > wrapWidth && index > begin && characters[index] != U' ') {
            // Worked out at the first overflow only, as text that fits has no use for it.
            if (chances.empty())
                chances = breakChances(characters);
            std::size_t end = index;
            // Values above `LINEBREAK_ALLOWBREAK` forbid a break after the character.
            while (end > begin && chances[end - 1] > LINEBREAK_ALLOWBREAK)
                --end;
            // A word that is longer than the line breaks where it must.
            index = end > begin ? end : index;
            // `index` has gone back to the start of the new line, whose characters are measured
            // again from a width of zero.
            breaks.push_back({std::exchange(begin, index), index, true});
            width = 0;
        } else {
            ++index;
        }
    }
    if (begin < characters.size())
        breaks.push_back({begin, characters.size(), false});

    for (std::size_t line = 1; line < breaks.size(); ++line) {
        // Picks the last line of each wrapped paragraph. The line above was wrapped, so `chances`
        // has been filled.
        if (breaks[line - 1].wrapped && !breaks[line].wrapped)
            keepCompany(characters, chances, breaks[line - 1], breaks[line], wrapWidth);
    }
    for (const Break& each : breaks)
        addLine(text, each.begin, each.end, each.wrapped);
}

// Five cells 10 wide with a limit of 45, the fifth a full stop, break into three and two. The last
// line holds one ideograph and the stop, so it takes over the third cell: two and three.
void TextLayout::keepCompany(const std::u32string& characters, const std::string& chances, Break& above,
                             Break& last, double wrapWidth) const
{
    const auto widthOf = [&](std::size_t begin, std::size_t end) {
        double width = 0;
        for (std::size_t index = begin; index < end; ++index)
            width += cells_[index].width;
        return width;
    };
    if (!isLoneIdeograph(std::u32string_view(characters).substr(last.begin, last.end - last.begin)))
        return;
    // The line above keeps at least two characters, and the one that it gives up must still fit.
    for (std::size_t start = above.end - 1; start >= above.begin + 2; --start) {
        if (chances[start - 1] > LINEBREAK_ALLOWBREAK)
            continue;
        if (widthOf(start, last.end) <= wrapWidth) {
            above.end = start;
            last.begin = start;
        }
        // Only the nearest allowed break is tried, whether or not the longer last line fits.
        return;
    }
}

void TextLayout::addLine(const StyledText& text, std::size_t begin, std::size_t end, bool wrapped)
{
    const TextFormat& first = firstFormat(text, begin);
    int largest = first.size;
    double pen = 0;
    double width = 0;
    for (std::size_t index = begin; index < end; ++index) {
        cells_[index].x = pen;
        pen += cells_[index].width;
        largest = std::max(largest, text.formats[index].size);
        // Spaces at the end of a wrapped line do not count, or they would push centred and
        // right-aligned text to the left.
        if (!wrapped || text.characters[index] != U' ')
            width = pen;
    }

    const double em = largest * zoom_;
    const Rect box{0, nextTop_, width, em * Font::LINE_HEIGHT};
    lines_.push_back({begin, end, box, box.y + em * Font::ASCENT});
    // The maximum matters with negative leading, where a small line can end above the bottom of
    // the one before. Leading after the last line is not counted.
    size_ = {std::max(size_.width, width), std::max(size_.height, box.bottom())};
    // Negative leading can pull the next line up to this one's top but no higher.
    nextTop_ = std::max(box.y, box.bottom() + first.leading * zoom_);
}

void TextLayout::align(const StyledText& text, Size box, VAlign vertical)
{
    if (lines_.empty())
        return;
    // Text higher than its box gives a negative top when centred: 100 in a box of 60 starts at -20
    // and spills equally at both ends.
    const double top = (box.height - size_.height) * shareBefore(vertical);
    // Measured from where the first line is now, so calling this again does not add up the shifts.
    const double shift = top - lines_.front().box.y;
    for (Line& line : lines_) {
        line.box.x = (box.width - line.box.width) * shareBefore(firstFormat(text, line.begin).align);
        line.box.y += shift;
        line.baseline += shift;
    }
}

Rect TextLayout::bounds() const
{
    if (lines_.empty())
        return {};
    // Starts from the widest line because the first may be blank, and blank lines are left out of
    // the union.
    const Line& widest = std::ranges::max(lines_, {}, [](const Line& line) { return line.box.width; });
    Rect whole = widest.box;
    for (const Line& line : lines_)
        whole = line.box.empty() ? whole : whole.united(line.box);
    return whole;
}

std::size_t TextLayout::indexAt(Point point) const
{
    if (lines_.empty())
        return 0;
    // The search stops short of the last line, so a point below the text falls on that line; one
    // above it falls on the first.
    const Line& line = *std::find_if(lines_.begin(), lines_.end() - 1,
                                     [&](const Line& each) { return point.y < each.box.bottom(); });
    std::size_t index = line.begin;
    // The middle of a cell decides. With cells 10 wide from zero, 14 lies past the middle of the
    // first but not of the second, which gives index 1.
    while (index < line.end && line.box.x + cells_[index].x + cells_[index].width / 2 < point.x)
        ++index;
    return index;
}

Rect TextLayout::span(const Line& line, std::size_t begin, std::size_t end) const
{
    const auto gapAt = [&](std::size_t index) {
        index = std::min(index, line.end);
        // The right edge of the character before `index`. For a line of characters 5 to 8, each 10
        // wide, the range 2 to 7 runs from 0 to 20; a range that misses the line gives equal
        // edges.
        return index > line.begin ? cells_[index - 1].x + cells_[index - 1].width : 0;
    };
    return {line.box.x + gapAt(begin), line.box.y, gapAt(end) - gapAt(begin), line.box.height};
}

Size measureText(std::string_view text, const TextFormat& format, double wrapWidth)
{
    return TextLayout(styledPlain(text, format), wrapWidth).size();
}

Size measureMarkup(std::string_view markup, const TextFormat& format, double wrapWidth)
{
    // Sizes in the markup are taken as they stand, whereas an HTML field may divide them by its
    // stage's scale.
    return TextLayout(parseMarkup(markup, format), wrapWidth).size();
}

} // namespace tessarune
