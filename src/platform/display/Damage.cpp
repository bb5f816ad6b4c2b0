#include "platform/display/Damage.h"

#include "platform/display/TexturePage.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <ranges>
#include <string_view>

namespace tessarune {

namespace {

/// Joining two areas draws at most this many pixels more than they hold, which costs less than a pass.
constexpr double SPARE_PIXELS = 64 * 64;
/// Beyond this, the two areas that waste the fewest pixels together are joined.
constexpr std::size_t MOST_AREAS = 8;
/// How often a run of unpaired quads is searched again for quads that both pictures have once.
constexpr int DEEPEST_SEARCH = 8;
/// Filtering reads a texel beyond the edge of what a quad shows.
constexpr double FILTERED_TEXELS = 1;
/// What one more draw costs the rasteriser, in pixels drawn.
constexpr double PIXELS_PER_DRAW = 32 * 32;
/// A pixel's centre this near the edge between two texels, in texels, is one that the rasteriser may filter
/// from either side.
constexpr double TEXEL_EDGE = 1.0 / 64;
/// Cutting covered parts out of a mark stops at this many pieces.
constexpr std::size_t MOST_PIECES = 32;

double areaOf(const Rect& rect)
{
    return rect.empty() ? 0 : rect.width * rect.height;
}

/// The pixels that joining two areas draws beyond what they hold.
double waste(const Rect& one, const Rect& other)
{
    return areaOf(one.united(other)) - areaOf(one) - areaOf(other) + areaOf(one.intersection(other));
}

Rect unitedOrEither(const Rect& one, const Rect& other)
{
    if (one.empty())
        return other;
    return other.empty() ? one : one.united(other);
}

std::size_t combined(std::size_t hash, std::size_t more)
{
    constexpr std::size_t GOLDEN = 0x9e3779b97f4a7c15;
    return hash ^ (more + GOLDEN + (hash << 6) + (hash >> 2));
}

/// Every pixel whose centre a triangle between these corners can cover.
Rect pixelsUnder(const std::array<Painter::Vertex, 4>& corners)
{
    const auto [left, right] = std::ranges::minmax(corners, {}, &Painter::Vertex::x);
    const auto [top, bottom] = std::ranges::minmax(corners, {}, &Painter::Vertex::y);
    return touchedPixels({left.x, top.y, right.x - left.x, bottom.y - top.y});
}

/// As the renderer's clip takes them: the corner and the extent each cut to whole pixels.
Rect cutToPixels(const Rect& rect)
{
    return {std::trunc(rect.x), std::trunc(rect.y), std::trunc(rect.width), std::trunc(rect.height)};
}

/// Adds to `pieces` what of `area` lies outside `hole`.
void cutOut(const Rect& area, const Rect& hole, std::vector<Rect>& pieces)
{
    const Rect inside = area.intersection(hole);
    if (inside.empty()) {
        pieces.push_back(area);
        return;
    }
    const Rect parts[] = {{area.x, area.y, area.width, inside.y - area.y},
                          {area.x, inside.bottom(), area.width, area.bottom() - inside.bottom()},
                          {area.x, inside.y, inside.x - area.x, inside.height},
                          {inside.right(), inside.y, area.right() - inside.right(), inside.height}};
    for (const Rect& part : parts) {
        if (!part.empty())
            pieces.push_back(part);
    }
}

std::size_t hashOf(const std::array<Painter::Vertex, 4>& corners, const TexturePage* page, const Rect& clip)
{
    const std::string_view bytes(reinterpret_cast<const char*>(corners.data()), sizeof(corners));
    std::size_t hash = combined(std::hash<std::string_view>{}(bytes), std::hash<const void*>{}(page));
    for (const double edge : {clip.x, clip.y, clip.width, clip.height})
        hash = combined(hash, std::hash<double>{}(edge));
    return hash;
}

Rect texelsUnder(const std::array<Painter::Vertex, 4>& corners, const TexturePage& page)
{
    const auto [left, right] = std::ranges::minmax(corners, {}, &Painter::Vertex::u);
    const auto [top, bottom] = std::ranges::minmax(corners, {}, &Painter::Vertex::v);
    return Rect(left.u * page.width(), top.v * page.height(), (right.u - left.u) * page.width(),
                (bottom.v - top.v) * page.height())
        .inflated(FILTERED_TEXELS);
}

} // namespace

void Damage::compare(std::span<const Painter::Batch> batches, Size output, Point moved)
{
    output_ = output;
    takeQuads(batches);
    areas_.clear();
    const Rect whole({}, output);
    if (isWhole_ || output != drawnOutput_) {
        if (!whole.empty())
            areas_.push_back(whole);
        return;
    }

    if (moved != Point())
        moveDrawn(moved);
    drawnPaired_.assign(drawn_.size(), false);
    nextPaired_.assign(next_.size(), false);
    pairQuads({0, 0}, {drawn_.size(), next_.size()}, 0);
    for (std::size_t index = 0; index < drawn_.size(); ++index) {
        if (!drawnPaired_[index])
            markShown(drawn_, drawnCovers_, index);
    }
    for (std::size_t index = 0; index < next_.size(); ++index) {
        if (!nextPaired_[index] || showsChangedTexels(next_[index]))
            markShown(next_, nextCovers_, index);
    }
    joinPasses();
}

// The picture last drawn is taken to lie where its pixels now do, every quad moved, but a quad whose texels'
// edges a pixel's centre lies on, which the rasteriser filters from either side as it happens and so not
// the same wherever it lies: that one pairs with nothing. Clips stay where they were, so what the move takes
// across the edge of a clip, or brings in from beyond the output, shows what it did not before.
void Damage::moveDrawn(Point moved)
{
    const Rect whole({}, output_);
    std::vector<Rect> scissors{whole};
    for (Quad& quad : drawn_) {
        for (Painter::Vertex& corner : quad.corners) {
            corner.x = static_cast<float>(corner.x + moved.x);
            corner.y = static_cast<float>(corner.y + moved.y);
        }
        const Rect scissor = cutToPixels(quad.clip.intersection(whole));
        quad.bounds = pixelsUnder(quad.corners).intersection(scissor);
        quad.cover = Rect(quad.cover.x + moved.x, quad.cover.y + moved.y, quad.cover.width, quad.cover.height)
                         .intersection(scissor);
        quad.hash = hashOf(quad.corners, quad.page, quad.clip);
        if (!isClearOfTexelEdges(quad))
            quad.hash = ~quad.hash;
        if (std::ranges::find(scissors, scissor) == scissors.end())
            scissors.push_back(scissor);
    }
    std::vector<Rect> strips;
    for (const Rect& scissor : scissors) {
        const Rect shifted(scissor.x + moved.x, scissor.y + moved.y, scissor.width, scissor.height);
        cutOut(scissor, shifted, strips);
        cutOut(shifted.intersection(whole), scissor, strips);
    }
    for (const Rect& strip : strips)
        mark(strip);
}

// Across an upright quad, where a pixel's centre falls among the texels grows evenly with the pixel, and so
// it does down the quad.
bool Damage::isClearOfTexelEdges(const Quad& quad) const
{
    if (!quad.page)
        return true;
    const auto& [topLeft, topRight, bottomRight, bottomLeft] = quad.corners;
    if (topLeft.y != topRight.y || topLeft.x != bottomLeft.x || topLeft.v != topRight.v ||
        topLeft.u != bottomLeft.u || topRight.x == topLeft.x || bottomLeft.y == topLeft.y)
        return false;
    const auto isClear = [](double start, double end, double corner, double texel, double perPixel) {
        for (double pixel = start; pixel < end; ++pixel) {
            const double at = texel + (pixel + 0.5 - corner) * perPixel;
            if (std::abs(at - std::round(at)) < TEXEL_EDGE)
                return false;
        }
        return true;
    };
    const double wide = quad.page->width();
    const double high = quad.page->height();
    return isClear(quad.bounds.x, quad.bounds.right(), topLeft.x, topLeft.u * wide,
                   (topRight.u - topLeft.u) * wide / (topRight.x - topLeft.x)) &&
           isClear(quad.bounds.y, quad.bounds.bottom(), topLeft.y, topLeft.v * high,
                   (bottomLeft.v - topLeft.v) * high / (bottomLeft.y - topLeft.y));
}

void Damage::changePage(const TexturePage& page, const std::optional<Rect>& texels)
{
    const auto [change, isFirst] = changedPages_.try_emplace(&page, texels);
    if (!isFirst && change->second)
        change->second = texels ? std::optional(change->second->united(*texels)) : std::nullopt;
}

void Damage::drawn()
{
    std::swap(drawn_, next_);
    std::swap(drawnCovers_, nextCovers_);
    drawnOutput_ = output_;
    isWhole_ = false;
    changedPages_.clear();
    areas_.clear();
}

double Damage::share() const
{
    double covered = 0;
    for (const Rect& area : areas_)
        covered += areaOf(area);
    const double whole = areaOf(Rect({}, output_));
    return whole > 0 ? covered / whole : 0;
}

std::optional<std::size_t> Damage::coverOf(const Rect& area) const
{
    for (auto cover = nextCovers_.rbegin(); cover != nextCovers_.rend(); ++cover) {
        if (next_[*cover].cover.intersection(area) == area)
            return *cover;
    }
    return std::nullopt;
}

// Past a few pieces, the rest is left whole: it is only cleared in vain.
void Damage::uncovered(const Rect& area, std::vector<Rect>& pieces) const
{
    std::vector<Rect> left{area};
    std::vector<Rect> cut;
    for (const std::size_t cover : nextCovers_) {
        if (left.empty() || left.size() > MOST_PIECES)
            break;
        const Rect& hole = next_[cover].cover;
        if (std::ranges::none_of(left, [&](const Rect& piece) { return piece.intersects(hole); }))
            continue;
        cut.clear();
        for (const Rect& piece : left)
            cutOut(piece, hole, cut);
        std::swap(left, cut);
    }
    pieces.insert(pieces.end(), left.begin(), left.end());
}

bool Damage::isHidden(std::size_t quad, const Rect& pixels) const
{
    return std::any_of(std::ranges::upper_bound(nextCovers_, quad), nextCovers_.end(),
                       [&](std::size_t cover) { return next_[cover].cover.intersection(pixels) == pixels; });
}

bool Damage::quadsIn(std::size_t batch, const Rect& area, std::size_t from, std::vector<int>& indices) const
{
    indices.clear();
    if (!batchBounds_[batch].intersects(area))
        return false;
    const std::size_t first = batchStarts_[batch];
    for (std::size_t index = std::max(first, from); index < batchStarts_[batch + 1]; ++index) {
        if (!next_[index].bounds.intersects(area) || isHidden(index, next_[index].bounds.intersection(area)))
            continue;
        const int corner = static_cast<int>(index - first) * 4;
        indices.insert(indices.end(), {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3});
    }
    return !indices.empty();
}

void Damage::takeQuads(std::span<const Painter::Batch> batches)
{
    next_.clear();
    nextCovers_.clear();
    batchStarts_.clear();
    batchBounds_.clear();
    batchScissors_.clear();
    const Rect whole({}, output_);
    for (const Painter::Batch& batch : batches) {
        batchStarts_.push_back(next_.size());
        const Rect scissor = cutToPixels(batch.clip.intersection(whole));
        batchScissors_.push_back(scissor);
        Rect shown;
        for (std::size_t first = 0, index = 0; first + 4 <= batch.vertices.size(); first += 4, ++index) {
            Quad& quad = next_.emplace_back(Quad{batch.page.get(), batch.clip, {}, 0, {}, false, {}});
            std::copy_n(batch.vertices.begin() + static_cast<std::ptrdiff_t>(first), 4, quad.corners.begin());
            quad.bounds = pixelsUnder(quad.corners).intersection(scissor);
            quad.hash = hashOf(quad.corners, quad.page, quad.clip);
            // What a picture tells of its opaque part holds once its texels are on the GPU.
            if (!quad.page || (quad.page->uploaded_ && quad.page->isAsTold())) {
                quad.isOpaque = index < batch.opaque.size() && batch.opaque[index];
                if (index < batch.covers.size())
                    quad.cover = coveredPixels(batch.covers[index]).intersection(scissor);
            }
            if (!quad.cover.empty())
                nextCovers_.push_back(next_.size() - 1);
            shown = unitedOrEither(shown, quad.bounds);
        }
        batchBounds_.push_back(shown);
    }
    batchStarts_.push_back(next_.size());
}

// The quads at both ends that the pictures share are paired first. In what lies between, a quad that
// each picture has once is an anchor; the longest run of anchors in the same order on both sides is
// paired, and the gaps between them are searched in the same way.
void Damage::pairQuads(Pair from, Pair to, int depth)
{
    const auto pair = [this](Pair quads) {
        drawnPaired_[quads.before] = true;
        nextPaired_[quads.after] = true;
    };
    while (from.before < to.before && from.after < to.after && drawn_[from.before] == next_[from.after]) {
        pair(from);
        ++from.before;
        ++from.after;
    }
    while (from.before < to.before && from.after < to.after && drawn_[to.before - 1] == next_[to.after - 1]) {
        --to.before;
        --to.after;
        pair(to);
    }
    if (from.before == to.before || from.after == to.after || depth == DEEPEST_SEARCH)
        return;

    const std::vector<Pair> chain = anchors(from, to);
    if (chain.empty())
        return;
    Pair gap = from;
    for (const Pair& anchor : chain) {
        pairQuads(gap, anchor, depth + 1);
        pair(anchor);
        gap = {anchor.before + 1, anchor.after + 1};
    }
    pairQuads(gap, to, depth + 1);
}

std::vector<Damage::Pair> Damage::anchors(Pair from, Pair to)
{
    sightings_.clear();
    for (std::size_t index = from.before; index < to.before; ++index) {
        Sighting& sighting = sightings_[drawn_[index].hash];
        ++sighting.before;
        sighting.at = index;
    }
    for (std::size_t index = from.after; index < to.after; ++index) {
        if (const auto found = sightings_.find(next_[index].hash); found != sightings_.end())
            ++found->second.after;
    }
    std::vector<Pair> found;
    for (std::size_t index = from.after; index < to.after; ++index) {
        const auto sighting = sightings_.find(next_[index].hash);
        if (sighting != sightings_.end() && sighting->second.before == 1 && sighting->second.after == 1 &&
            drawn_[sighting->second.at] == next_[index])
            found.push_back({sighting->second.at, index});
    }

    // The longest run whose places before rise as their places after do: `ends[length - 1]` is the
    // anchor that ends the run of that length with the lowest place before.
    constexpr std::size_t NONE = std::numeric_limits<std::size_t>::max();
    std::vector<std::size_t> ends;
    std::vector<std::size_t> previous(found.size(), NONE);
    for (std::size_t index = 0; index < found.size(); ++index) {
        const auto end = std::ranges::lower_bound(ends, found[index].before, {},
                                                  [&](std::size_t anchor) { return found[anchor].before; });
        if (end != ends.begin())
            previous[index] = *(end - 1);
        if (end == ends.end())
            ends.push_back(index);
        else
            *end = index;
    }
    std::vector<Pair> chain;
    for (std::size_t index = ends.empty() ? NONE : ends.back(); index != NONE; index = previous[index])
        chain.push_back(found[index]);
    std::ranges::reverse(chain);
    return chain;
}

bool Damage::showsChangedTexels(const Quad& quad) const
{
    if (changedPages_.empty() || !quad.page)
        return false;
    const auto change = changedPages_.find(quad.page);
    if (change == changedPages_.end())
        return false;
    return !change->second || texelsUnder(quad.corners, *quad.page).intersects(*change->second);
}

// What later quads of the same picture cover is cut out of what a quad marks.
void Damage::markShown(const std::vector<Quad>& picture, const std::vector<std::size_t>& covers,
                       std::size_t quad)
{
    pieces_.assign(1, picture[quad].bounds);
    for (auto cover = std::ranges::upper_bound(covers, quad); cover != covers.end(); ++cover) {
        const Rect& hole = picture[*cover].cover;
        if (pieces_.empty() || pieces_.size() > MOST_PIECES)
            break;
        if (std::ranges::none_of(pieces_, [&](const Rect& piece) { return piece.intersects(hole); }))
            continue;
        uncovered_.clear();
        for (const Rect& piece : pieces_)
            cutOut(piece, hole, uncovered_);
        std::swap(pieces_, uncovered_);
    }
    for (const Rect& piece : pieces_)
        mark(piece);
}

// Areas stay disjoint, so that no pixel is drawn twice, and few, so that few passes are drawn. A mark adds
// the parts of it that the areas leave, and each part takes in an area beside it where the two waste
// little together and stay clear of the others. A part taken in beside one area so never carries along one
// that it would then overlap, as a piece of the road beside a window would the road's band below it, and
// that band the next, over the whole screen.
void Damage::mark(const Rect& area)
{
    std::vector<Rect> parts{area};
    while (!parts.empty()) {
        Rect part = parts.back();
        parts.pop_back();
        if (part.empty())
            continue;
        const auto hit =
            std::ranges::find_if(areas_, [&](const Rect& other) { return other.intersects(part); });
        if (hit != areas_.end()) {
            cutOut(part, *hit, parts);
            continue;
        }
        for (;;) {
            const auto beside = std::ranges::find_if(areas_, [&](const Rect& other) {
                const Rect both = other.united(part);
                return waste(other, part) <= SPARE_PIXELS &&
                       std::ranges::none_of(areas_, [&](const Rect& third) {
                           return &third != &other && third.intersects(both);
                       });
            });
            if (beside == areas_.end())
                break;
            part = part.united(*beside);
            areas_.erase(beside);
        }
        if (areas_.size() < MOST_AREAS)
            areas_.push_back(part);
        else
            takeIn(part);
    }
}

// The area takes in every one that it overlaps or wastes little with, and past the most areas the one that
// it wastes least with too.
void Damage::takeIn(Rect area)
{
    for (std::size_t index = 0; index < areas_.size();) {
        if (areas_[index].intersects(area) || waste(areas_[index], area) <= SPARE_PIXELS) {
            area = area.united(areas_[index]);
            areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(index));
            index = 0;
        } else {
            ++index;
        }
    }
    if (areas_.size() < MOST_AREAS) {
        areas_.push_back(area);
        return;
    }
    std::size_t cheapest = 0;
    for (std::size_t index = 1; index < areas_.size(); ++index) {
        if (waste(areas_[index], area) < waste(areas_[cheapest], area))
            cheapest = index;
    }
    const Rect joined = area.united(areas_[cheapest]);
    areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(cheapest));
    takeIn(joined);
}

// A pass clears its area and draws every batch that it touches.
double Damage::passCost(const Rect& area) const
{
    std::size_t draws = 0;
    for (std::size_t batch = 0; batch < batchBounds_.size(); ++batch) {
        if (!batchBounds_[batch].intersects(area))
            continue;
        const auto quads =
            std::span(next_).subspan(batchStarts_[batch], batchStarts_[batch + 1] - batchStarts_[batch]);
        draws += std::ranges::any_of(quads, [&](const Quad& quad) { return quad.bounds.intersects(area); });
    }
    return areaOf(area) + PIXELS_PER_DRAW * static_cast<double>(1 + draws);
}

// Two passes become one where that costs less, counting the passes that the one around both overlaps and
// so takes in, and many passes one of the whole output.
void Damage::joinPasses()
{
    std::vector<std::size_t> takenIn;
    std::vector<std::size_t> joining;
    while (areas_.size() > 1) {
        double mostSaved = 0;
        std::optional<Rect> joined;
        for (std::size_t one = 0; one < areas_.size(); ++one) {
            for (std::size_t other = one + 1; other < areas_.size(); ++other) {
                Rect both = areas_[one].united(areas_[other]);
                double apart = passCost(areas_[one]) + passCost(areas_[other]);
                takenIn.assign({one, other});
                for (bool grew = true; grew;) {
                    grew = false;
                    for (std::size_t index = 0; index < areas_.size(); ++index) {
                        if (std::ranges::find(takenIn, index) != takenIn.end() ||
                            !areas_[index].intersects(both))
                            continue;
                        both = both.united(areas_[index]);
                        apart += passCost(areas_[index]);
                        takenIn.push_back(index);
                        grew = true;
                    }
                }
                const double saved = apart - passCost(both);
                if (saved > mostSaved) {
                    mostSaved = saved;
                    joined = both;
                    joining = takenIn;
                }
            }
        }
        if (!joined)
            break;
        std::ranges::sort(joining, std::greater());
        for (const std::size_t index : joining)
            areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(index));
        areas_.push_back(*joined);
    }
    const Rect whole({}, output_);
    double cost = 0;
    for (const Rect& area : areas_)
        cost += passCost(area);
    if (areas_.size() > 1 && passCost(whole) <= cost)
        areas_.assign(1, whole);
}

} // namespace tessarune
