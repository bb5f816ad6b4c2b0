/*
 * Draws a texture as three rows of three cells, of which the middle row and column take up the
 * change in size. Each axis is cut by itself, once in the texture's points and once on screen, and
 * the cells are built from pairs of neighbouring cuts. Painting and the opaque area use the same
 * cuts, so they must be computed from the same grid and size in both places.
 */
#include "platform/display/NineSlice.h"

#include "platform/display/Painter.h"

#include <algorithm>
#include <array>

namespace tessarune {

namespace {

/// The four cuts along one axis, in the texture and on screen.
struct Cuts {
    // The two go index by index: what lies at source[i] in the texture is shown at target[i].
    std::array<double, 4> source;
    std::array<double, 4> target;
};

Cuts cut(double gridStart, double gridEnd, double natural, double wanted)
{
    // A grid that misses the picture still leaves one point to stretch.
    const double start = std::clamp(gridStart, 0.0, std::max(0.0, natural - 1));
    const double end = std::min(std::max(gridEnd, start + 1), natural);
    const double corners = start + natural - end;
    // With a natural length of 30 and a grid from 10 to 20, the fixed ends take 20. At 100 wanted,
    // the targets are 0, 10, 90, 100; at 10 wanted, shrink is 0.5 and they are 0, 5, 5, 10, with
    // nothing left for the middle.
    const double shrink = corners > wanted ? wanted / corners : 1;
    return {{0, start, end, natural}, {0, start * shrink, wanted - (natural - end) * shrink, wanted}};
}

/// Where a point of the texture lies on screen.
double placed(const Cuts& cuts, double at)
{
    // Finds the first span that reaches the point and interpolates within it; spans of no length
    // are skipped, as they would divide by zero. With targets 0, 10, 90, 100 for sources 0, 10,
    // 20, 30, the point 15 lands at 50.
    for (std::size_t index = 0; index + 1 < cuts.source.size(); ++index) {
        const double start = cuts.source[index];
        const double end = cuts.source[index + 1];
        if (at <= end && end > start)
            return cuts.target[index] + (std::max(at, start) - start) *
                                            (cuts.target[index + 1] - cuts.target[index]) / (end - start);
    }
    return cuts.target.back();
}

Rect cell(const std::array<double, 4>& columns, const std::array<double, 4>& rows, int column, int row)
{
    return {columns[column], rows[row], columns[column + 1] - columns[column], rows[row + 1] - rows[row]};
}

} // namespace

NineSlice::NineSlice(Texture texture, const Rect& grid)
    : Image(std::move(texture)), grid_(grid), size_(this->texture().size())
{
}

void NineSlice::setSize(double width, double height)
{
    size_ = {std::max(0.0, width), std::max(0.0, height)};
    invalidate();
}

Rect NineSlice::shownOpaque() const
{
    const Rect opaque = Image::shownOpaque();
    if (opaque.empty())
        return {};
    const Cuts columns = cut(grid_.x, grid_.right(), texture().width(), size_.width);
    const Cuts rows = cut(grid_.y, grid_.bottom(), texture().height(), size_.height);
    const Point start(placed(columns, opaque.x), placed(rows, opaque.y));
    return {start, {placed(columns, opaque.right()) - start.x, placed(rows, opaque.bottom()) - start.y}};
}

void NineSlice::paint(Painter& painter)
{
    const Cuts columns = cut(grid_.x, grid_.right(), texture().width(), size_.width);
    const Cuts rows = cut(grid_.y, grid_.bottom(), texture().height(), size_.height);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            painter.drawPart(texture(), cell(columns.source, rows.source, column, row),
                             cell(columns.target, rows.target, column, row), tint());
    }
}

} // namespace tessarune
