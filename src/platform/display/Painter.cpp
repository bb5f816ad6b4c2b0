#include "platform/display/Painter.h"

#include "platform/display/TexturePage.h"

#include <algorithm>
#include <cmath>

namespace tessarune {

namespace {

constexpr std::size_t BATCHES_LOOKED_BACK = 16;
/// Filtering reads a texel beyond the edge of what a quad shows.
constexpr double FILTERED_TEXELS = 1;
/// A pixel counts as covered only when its centre is this far inside a quad's edges, more than the
/// rasteriser's rounding of corners.
constexpr double INSIDE = 1.0 / 64;

Rect snapped(const Rect& rect)
{
    const double left = std::round(rect.x);
    const double top = std::round(rect.y);
    return {left, top, std::round(rect.right()) - left, std::round(rect.bottom()) - top};
}

std::uint8_t scaled(Rgb channel, double alpha)
{
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and this runs for every quad.
    return static_cast<std::uint8_t>((channel & 0xff) * alpha + 0.5);
}

void empty(Painter::Batch& batch)
{
    batch.page.reset();
    batch.vertices.clear();
    batch.covers.clear();
    batch.opaque.clear();
}

bool encloses(const Rect& outer, const Rect& inner)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

// Filtering reads a texel beyond the edge of what a quad shows, so the opaque part hides a texel less than it
// holds on each side; past the page's edge the GPU reads the edge's texels again, so none is lost there.
Rect readablyOpaque(const Rect& opaque, const TexturePage& page)
{
    if (opaque.empty())
        return {};
    const double left = opaque.x > 0 ? opaque.x + FILTERED_TEXELS : -FILTERED_TEXELS;
    const double top = opaque.y > 0 ? opaque.y + FILTERED_TEXELS : -FILTERED_TEXELS;
    const double right =
        opaque.right() < page.width() ? opaque.right() - FILTERED_TEXELS : page.width() + FILTERED_TEXELS;
    const double bottom =
        opaque.bottom() < page.height() ? opaque.bottom() - FILTERED_TEXELS : page.height() + FILTERED_TEXELS;
    return {left, top, right - left, bottom - top};
}

} // namespace

Rect touchedPixels(const Rect& area)
{
    const double x = std::floor(area.x);
    const double y = std::floor(area.y);
    return {x, y, std::ceil(area.right()) - x, std::ceil(area.bottom()) - y};
}

Rect coveredPixels(const Rect& area)
{
    const double x = std::ceil(area.x - 0.5 + INSIDE);
    const double y = std::ceil(area.y - 0.5 + INSIDE);
    return {x, y, std::floor(area.right() - 0.5 - INSIDE) + 1 - x,
            std::floor(area.bottom() - 0.5 - INSIDE) + 1 - y};
}

void Painter::begin(Size output, const Transform& deviceToOutput)
{
    dropBatches();
    state_ = {deviceToOutput, 1, Rect({}, output)};
}

// The output starts opaque and stays so, and blending is linear in what lies under: black at alpha `a` over a
// pixel scales its colour by 1 - a, as scaling every quad under it by as much does.
bool Painter::darken(const Rect& area)
{
    const bool isTurned = state_.transform.b != 0 || state_.transform.c != 0;
    if (isTurned)
        return false;
    const Rect veil = state_.transform.apply(area).intersection(state_.clip);
    if (!std::ranges::all_of(batches(), [&](const Batch& batch) { return encloses(veil, batch.bounds); }))
        return false;
    const double kept = 1 - scaled(0xff, state_.alpha) / 255.0;
    for (Batch& batch : std::span(batches_).first(used_)) {
        for (Vertex& vertex : batch.vertices) {
            for (std::uint8_t& channel : std::span(vertex.color).first(3))
                channel = scaled(channel, kept);
        }
    }
    return true;
}

void Painter::endLayer(Point at)
{
    layer_ = used_;
    layerAt_ = at;
}

void Painter::dropBatches()
{
    layer_ = 0;
    std::ranges::for_each(batches_, empty);
    used_ = 0;
}

// The batches kept stay in their order. The layer loses none of its own unless all go: one that lost those
// that a quad above it hides, as a window springing open over it does, would be drawn again as they change.
void Painter::dropHidden(const Rect& cover)
{
    const Rect hidden = coveredPixels(cover);
    const auto isHidden = [&](const Batch& batch) { return encloses(hidden, touchedPixels(batch.bounds)); };
    const auto shown = std::span(batches_).first(used_);
    if (std::ranges::all_of(shown, isHidden)) {
        dropBatches();
        return;
    }
    std::size_t kept = layer_;
    for (Batch& batch : shown.subspan(layer_)) {
        if (isHidden(batch))
            empty(batch);
        else
            std::swap(batches_[kept++], batch);
    }
    used_ = kept;
}

bool Painter::enter(const Transform& transform, double alpha, const std::optional<Rect>& clip)
{
    state_.transform = state_.transform * transform;
    state_.alpha *= alpha;
    if (clip)
        state_.clip = state_.clip.intersection(snapped(state_.transform.apply(*clip)));
    return !state_.clip.empty();
}

double Painter::pixelScale() const
{
    const Transform& map = state_.transform;
    return std::sqrt(std::abs(map.a * map.d - map.b * map.c));
}

void Painter::fill(const Rect& area, Rgb color, double alpha)
{
    drawPixels(nullptr, {}, area, color, alpha);
}

void Painter::draw(const Texture& texture, const Rect& area, Rgb tint)
{
    drawPart(texture, Rect({}, texture.size()), area, tint);
}

void Painter::drawPart(const Texture& texture, const Rect& part, const Rect& area, Rgb tint)
{
    const Rect& trimmed = texture.trimmed();
    const Rect seen = part.intersection(trimmed);
    if (seen.empty())
        return;

    const double density = texture.page()->density();
    const Rect pixels(texture.region().origin() + (seen.origin() - trimmed.origin()) * density,
                      {seen.width * density, seen.height * density});
    const double stretchX = area.width / part.width;
    const double stretchY = area.height / part.height;
    drawPixels(texture.page(), pixels,
               {area.x + (seen.x - part.x) * stretchX, area.y + (seen.y - part.y) * stretchY,
                seen.width * stretchX, seen.height * stretchY},
               tint, 1, texture.opaque());
}

void Painter::drawPixels(const std::shared_ptr<TexturePage>& page, const Rect& pixels, const Rect& area,
                         Rgb tint, double alpha, const Rect& opaque)
{
    const Rect bounds = state_.transform.apply(area);
    if (area.empty() || !state_.clip.intersects(bounds))
        return;

    alpha *= state_.alpha;
    const double perColumn = page ? 1.0 / page->width() : 0;
    const double perRow = page ? 1.0 / page->height() : 0;
    const Vertex tinted{.color = {scaled(tint >> 16, alpha), scaled(tint >> 8, alpha), scaled(tint, alpha),
                                  scaled(0xff, alpha)}};
    const bool isFull = tinted.color[3] == 0xff;
    const bool isOpaque =
        isFull && (!page || (page->isAsTold() && encloses(readablyOpaque(opaque, *page), pixels)));
    const Rect cover = isFull ? coverOf(page.get(), pixels, area, opaque) : Rect();
    if (!cover.empty())
        dropHidden(cover);
    Batch& batch = batchFor(page, bounds);
    batch.covers.push_back(cover);
    batch.opaque.push_back(isOpaque);
    std::vector<Vertex>& vertices = batch.vertices;
    const auto addCorner = [&](Point corner, Point pixel) {
        const Point at = state_.transform.apply(corner);
        Vertex& vertex = vertices.emplace_back(tinted);
        vertex.x = static_cast<float>(at.x);
        vertex.y = static_cast<float>(at.y);
        vertex.u = static_cast<float>(pixel.x * perColumn);
        vertex.v = static_cast<float>(pixel.y * perRow);
    };
    addCorner(area.origin(), pixels.origin());
    addCorner({area.right(), area.y}, {pixels.right(), pixels.y});
    addCorner({area.right(), area.bottom()}, {pixels.right(), pixels.bottom()});
    addCorner({area.x, area.bottom()}, {pixels.x, pixels.bottom()});
}

Rect Painter::coverOf(const TexturePage* page, const Rect& pixels, const Rect& area, const Rect& opaque) const
{
    const bool isTurned = state_.transform.b != 0 || state_.transform.c != 0;
    if (isTurned)
        return {};
    if (!page)
        return state_.transform.apply(area).intersection(state_.clip);
    const Rect inner = page->isAsTold() ? pixels.intersection(readablyOpaque(opaque, *page)) : Rect();
    if (inner.empty() || pixels.width <= 0 || pixels.height <= 0)
        return {};
    const double across = area.width / pixels.width;
    const double down = area.height / pixels.height;
    const Rect covered(area.x + (inner.x - pixels.x) * across, area.y + (inner.y - pixels.y) * down,
                       inner.width * across, inner.height * down);
    return state_.transform.apply(covered).intersection(state_.clip);
}

Painter::Batch& Painter::batchFor(const std::shared_ptr<TexturePage>& page, const Rect& bounds)
{
    const Rect seen = bounds.intersection(state_.clip);
    const bool isUncut = encloses(state_.clip, bounds);
    for (std::size_t back = 1; back <= used_ - layer_ && back <= BATCHES_LOOKED_BACK; ++back) {
        Batch& batch = batches_[used_ - back];
        if (batch.page == page && (batch.clip == state_.clip || (isUncut && encloses(batch.clip, bounds)))) {
            batch.bounds = batch.bounds.united(seen);
            return batch;
        }
        if (batch.bounds.intersects(seen))
            break;
    }

    if (used_ == batches_.size())
        batches_.emplace_back();
    Batch& batch = batches_[used_++];
    batch.page = page;
    batch.clip = state_.clip;
    batch.bounds = seen;
    return batch;
}

} // namespace tessarune
