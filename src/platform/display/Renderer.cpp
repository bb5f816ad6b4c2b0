#include "platform/display/Renderer.h"

#include "platform/display/Gpu.h"
#include "platform/display/TexturePage.h"
#include "platform/runtime/Trace.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <ranges>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace tessarune {

namespace {

/// What OpenGL calls the order of the kept frame's bytes, red first, one byte each.
constexpr unsigned GL_RGBA_FORMAT = 0x1908;
constexpr unsigned GL_BYTES = 0x1401;
constexpr unsigned GL_TEXTURE_2D_TARGET = 0x0DE1;
/// A layer that lies elsewhere by this near a whole number of pixels has moved by that number: where it lies
/// is added up from numbers of a double's precision.
constexpr double WHOLE_PIXEL = 1e-6;

bool isByWholePixels(Point move)
{
    return std::abs(move.x - std::round(move.x)) < WHOLE_PIXEL &&
           std::abs(move.y - std::round(move.y)) < WHOLE_PIXEL;
}

std::shared_ptr<SDL_Renderer> makeRenderer(SDL_Window* window)
{
    SDL_Renderer* const renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer)
        throw std::runtime_error(std::string("no OpenGL renderer: ") + SDL_GetError());
    return {renderer, SDL_DestroyRenderer};
}

} // namespace

Renderer::Renderer(SDL_Window* window)
    : renderer_(makeRenderer(window)), presenter_(renderer_),
      uploader_(renderer_, [this](const TexturePage& page, const std::optional<Rect>& texels) {
          damage_.changePage(page, texels);
          layer_.damage.changePage(page, texels);
      })
{
    SDL_Renderer* const renderer = renderer_.get();
    if (!SDL_RenderTargetSupported(renderer))
        throw std::runtime_error("the OpenGL renderer cannot draw into textures");
    blendPremultiplied(renderer);
    // SDL's own read back copies the frame twice more, through memory of its own.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    if (info.name &&
        (std::string_view(info.name) == "opengl" || std::string_view(info.name) == "opengles2")) {
        readTarget_ = reinterpret_cast<decltype(readTarget_)>(SDL_GL_GetProcAddress("glReadPixels"));
        // Drawing the layer as a picture costs the rasteriser what drawing any picture over the frame does;
        // copying its texels is a copy of memory.
        copyTexels_ = reinterpret_cast<decltype(copyTexels_)>(SDL_GL_GetProcAddress("glCopyTexSubImage2D"));
    }
    forgetUploads();
}

void Renderer::forgetUploads()
{
    uploader_.forgetUploads();
    frame_.reset();
    forgetTargets();
}

void Renderer::forgetTargets()
{
    forgetFrame();
    forgetWindow();
}

void Renderer::forgetFrame()
{
    damage_.changeAll();
    layer_.damage.changeAll();
}

Size Renderer::outputSize() const
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {width, height};
}

bool Renderer::takeChange(std::span<const Painter::Batch> batches, std::size_t layer, Point at)
{
    const Size output = outputSize();
    keepFrame(output);
    keepLayer(batches, layer, at, output);
    damage_.compare(batches, output);
    hasChange_ = !damage_.areas().empty();
    return hasChange_;
}

void Renderer::uploadPages(std::span<const Painter::Batch> batches)
{
    uploader_.uploadPages(batches);
}

bool Renderer::uploadDecoded()
{
    return uploader_.uploadDecoded();
}

// The layer's quads are the first ones of the frame: an area that none of theirs covers wholly, up to the
// last quad that does, is the layer's pixels there, with the quads above drawn over them. The areas are
// disjoint, so all that they take from the layer is copied first.
void Renderer::render(std::span<const Painter::Batch> batches)
{
    pixelsDrawn_ = 0;
    if (!std::exchange(hasChange_, false) || !frame_)
        return;
    if (batches.size() != damage_.batchCount())
        throw std::logic_error("rendering other batches than were compared");
    const bool isLayerKept = drawLayer(batches);
    starts_.clear();
    copied_.clear();
    for (const Rect& area : damage_.areas()) {
        const std::optional<std::size_t> cover = damage_.coverOf(area);
        const bool isCopied = isLayerKept && cover.value_or(0) < layer_.quads;
        starts_.push_back(isCopied ? std::optional(layer_.quads) : cover);
        if (isCopied)
            copied_.push_back(area);
    }
    copyPixels(layer_.texture.get(), frame_.get(), copied_);
    SDL_SetRenderTarget(renderer_.get(), frame_.get());
    drawAreas(batches, damage_, starts_);
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    redrawn_ = damage_.share();
    presenter_.drawn(damage_.areas());
    damage_.drawn();
}

void Renderer::drawAreas(std::span<const Painter::Batch> batches, const Damage& damage,
                         std::span<const std::optional<std::size_t>> starts)
{
    for (std::size_t area = 0; area < damage.areas().size(); ++area) {
        const Rect& pixels = damage.areas()[area];
        if (!starts[area])
            clearUncovered(damage, pixels);
        for (std::size_t index = 0; index < batches.size(); ++index) {
            if (damage.quadsIn(index, pixels, starts[area].value_or(0), indices_))
                draw(damage, batches[index], index, pixels);
        }
    }
}

// The layer goes with its declaration; a texture of another size holds nothing worth keeping.
void Renderer::keepLayer(std::span<const Painter::Batch> batches, std::size_t layer, Point at, Size output)
{
    layer = std::min(layer, batches.size());
    if (layer == 0 || !frame_) {
        layer_.texture.reset();
        layer_.movedFrom.reset();
        layer_.damage.changeAll();
        return;
    }
    layer_.batches = layer;
    layer_.quads = 0;
    for (const Painter::Batch& batch : batches.first(layer))
        layer_.quads += batch.vertices.size() / 4;
    layer_.at = at;
    if (layer_.texture)
        return;
    layer_.texture = target(output, "the layer");
    layer_.damage.changeAll();
    layer_.drawnAt = at;
    layer_.lastAt = at;
    layer_.isMoving = false;
}

std::optional<Point> Renderer::layerMove() const
{
    const Point move = layer_.at - layer_.drawnAt;
    if (!isByWholePixels(move))
        return std::nullopt;
    return layer_.damage.isWhole() ? Point() : Point(std::round(move.x), std::round(move.y));
}

// A copy cannot be made onto the layer itself, as the places that it reads and writes overlap: it goes into
// the texture that the layer was last moved from. What the move leaves there is what the layer's damage,
// compared as moved, marks. A layer that moves by part of a pixel from one frame to the next, as a battle's
// field that shakes, is drawn into the frame alone while it does, once rather than twice. Its texture keeps
// it as it lay when it was drawn, and its damage the quads that it was drawn with: a field that comes back to
// rest where it was is copied again at once. One that rests elsewhere, or moves on by whole pixels from a
// place between the texture's pixels, is drawn again whole where it lies.
bool Renderer::drawLayer(std::span<const Painter::Batch> batches)
{
    if (!layer_.texture)
        return false;
    const Point before = std::exchange(layer_.lastAt, layer_.at);
    // The texture that a move copies into is kept while the layer moves on, as a road that scrolls does. A
    // layer that starts to move is drawn into the frame alone, as a battle's field whose shake lands on whole
    // pixels once is, and one that has come to rest gives that texture back, or, where it rests elsewhere
    // than it was drawn, is drawn again whole where it lies.
    const bool wasMoving = std::exchange(layer_.isMoving, layer_.at != before);
    if (!layer_.isMoving)
        layer_.movedFrom.reset();
    std::optional<Point> move = layerMove();
    if (!move) {
        if (!isByWholePixels(layer_.at - before))
            return false;
        layer_.damage.changeAll();
        layer_.drawnAt = layer_.at;
        move = Point();
    }
    if (*move != Point()) {
        if (!layer_.movedFrom && !wasMoving)
            return false;
        if (!layer_.movedFrom && layer_.isMoving)
            layer_.movedFrom = target(frameSize(), "the layer moved");
        if (layer_.movedFrom) {
            const Rect whole({}, frameSize());
            const Rect staying = whole.intersection(Rect(-move->x, -move->y, whole.width, whole.height));
            copyPixels(layer_.texture.get(), layer_.movedFrom.get(), std::span(&staying, 1), *move);
            std::swap(layer_.texture, layer_.movedFrom);
        } else {
            layer_.damage.changeAll();
        }
    }
    const auto quads = batches.first(layer_.batches);
    layer_.damage.compare(quads, frameSize(), layer_.damage.isWhole() ? Point() : *move);
    layer_.drawnAt = layer_.at;
    if (layer_.damage.areas().empty())
        return true;
    starts_.clear();
    for (const Rect& area : layer_.damage.areas())
        starts_.push_back(layer_.damage.coverOf(area));
    SDL_SetRenderTarget(renderer_.get(), layer_.texture.get());
    drawAreas(quads, layer_.damage, starts_);
    layer_.damage.drawn();
    return true;
}

// Where the driver lets it, the pixels go by a plain copy of texels, which costs the software renderer about
// a tenth of what drawing them as a picture does.
void Renderer::copyPixels(SDL_Texture* from, SDL_Texture* to, std::span<const Rect> areas, Point move)
{
    if (areas.empty())
        return;
    if (copyTexels_) {
        // `from` becomes the target that is read from, and `to` the texture that is written; what SDL has
        // queued is drawn first. All the textures that are drawn into keep their rows in the same order, so
        // a place has the same texels in each.
        SDL_SetRenderTarget(renderer_.get(), from);
        SDL_RenderFlush(renderer_.get());
        float width = 0;
        float height = 0;
        if (SDL_GL_BindTexture(to, &width, &height) == 0) {
            // A texture that is addressed in texels rather than from 0 to 1, as drivers without textures of
            // any size give, is not one that this call writes: SDL's copy is left to it.
            const bool isPlain = width <= 1 && height <= 1;
            for (std::size_t index = 0; isPlain && index < areas.size(); ++index) {
                const SDL_Rect pixels = wholePixels(areas[index]);
                copyTexels_(GL_TEXTURE_2D_TARGET, 0, pixels.x + static_cast<int>(move.x),
                            pixels.y + static_cast<int>(move.y), pixels.x, pixels.y, pixels.w, pixels.h);
            }
            SDL_GL_UnbindTexture(to);
            if (isPlain)
                return;
        }
    }
    SDL_SetRenderTarget(renderer_.get(), to);
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    for (const Rect& area : areas) {
        const SDL_Rect pixels = wholePixels(area);
        const SDL_Rect moved = wholePixels(Rect(area.x + move.x, area.y + move.y, area.width, area.height));
        SDL_RenderCopy(renderer_.get(), from, &pixels, &moved);
    }
}

bool Renderer::present()
{
    return presenter_.present(frame_.get(), frameSize());
}

Size Renderer::frameSize() const
{
    int width = 0;
    int height = 0;
    if (frame_)
        SDL_QueryTexture(frame_.get(), nullptr, nullptr, &width, &height);
    return {width, height};
}

std::size_t Renderer::frameBytes() const
{
    const Size size = frameSize();
    const std::size_t textures = (frame_ ? 1 : 0) + (layer_.texture ? 1 : 0) + (layer_.movedFrom ? 1 : 0);
    return static_cast<std::size_t>(size.width * size.height) * textures * 4;
}

const Bitmap& Renderer::readPixels()
{
    const Size size = frameSize();
    const auto width = static_cast<int>(size.width);
    const auto height = static_cast<int>(size.height);
    if (readBack_.width != width || readBack_.height != height)
        readBack_ = Bitmap(width, height);
    if (!frame_)
        return readBack_;
    SDL_SetRenderTarget(renderer_.get(), frame_.get());
    if (readTarget_) {
        // Setting the target has drawn what SDL had queued and bound the frame's texture; its rows come
        // out top first and in the texture's own order, so they go straight into the reused memory.
        SDL_RenderFlush(renderer_.get());
        readTarget_(0, 0, width, height, GL_RGBA_FORMAT, GL_BYTES, readBack_.pixels.data());
    } else {
        const SDL_Rect all{0, 0, width, height};
        SDL_RenderReadPixels(renderer_.get(), &all, SDL_PIXELFORMAT_RGBA32, readBack_.pixels.data(),
                             width * 4);
    }
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    return readBack_;
}

// A texture of another size holds nothing worth keeping.
void Renderer::keepFrame(Size output)
{
    if (frame_ && frameSize() == output)
        return;
    frame_.reset();
    layer_.texture.reset();
    layer_.movedFrom.reset();
    forgetFrame();
    if (!Rect({}, output).empty())
        frame_ = target(output, "the frame");
}

std::shared_ptr<SDL_Texture> Renderer::target(Size output, const char* what)
{
    SDL_Texture* const texture =
        SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                          static_cast<int>(output.width), static_cast<int>(output.height));
    if (!texture) {
        trace("no texture for {}: {}", what, SDL_GetError());
        return nullptr;
    }
    // Presenting and copying take it pixel for pixel.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    return {texture, SDL_DestroyTexture};
}

void Renderer::clear(const Rect& area)
{
    SDL_Renderer* const renderer = renderer_.get();
    const SDL_Rect pixels = wholePixels(area);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRect(renderer, &pixels);
    blendPremultiplied(renderer);
}

// An opaque quad drawn in the area writes its pixels whatever lay there: where such quads meet, as the
// halves of a scrolling picture do, only what they leave between them is cleared.
void Renderer::clearUncovered(const Damage& damage, const Rect& area)
{
    pieces_.clear();
    damage.uncovered(area, pieces_);
    for (const Rect& piece : pieces_)
        clear(piece);
}

void Renderer::draw(const Damage& damage, const Painter::Batch& batch, std::size_t index, const Rect& area)
{
    auto* const texture = batch.page ? static_cast<SDL_Texture*>(batch.page->uploaded_.get()) : nullptr;
    if (batch.page && !texture)
        return;
    const SDL_Rect clip = wholePixels(damage.scissor(index).intersection(area));
    SDL_RenderSetClipRect(renderer_.get(), &clip);
    const Painter::Vertex& vertex = batch.vertices.front();
    constexpr int STRIDE = sizeof(Painter::Vertex);
    constexpr std::size_t PER_QUAD = 6;
    for (std::size_t at = 0; at < indices_.size(); at += PER_QUAD) {
        const auto corners = std::span(batch.vertices).subspan(static_cast<std::size_t>(indices_[at]), 4);
        const auto [left, right] = std::ranges::minmax(corners, {}, &Painter::Vertex::x);
        const auto [top, bottom] = std::ranges::minmax(corners, {}, &Painter::Vertex::y);
        const Rect drawn = Rect(left.x, top.y, right.x - left.x, bottom.y - top.y)
                               .intersection(Rect(clip.x, clip.y, clip.w, clip.h));
        pixelsDrawn_ += drawn.width * drawn.height;
    }
    const auto isOpaqueAt = [&](std::size_t at) {
        return damage.isOpaque(index, static_cast<std::size_t>(indices_[at]) / 4);
    };
    const auto blend = [&](SDL_BlendMode mode) {
        if (texture)
            SDL_SetTextureBlendMode(texture, mode);
        else
            SDL_SetRenderDrawBlendMode(renderer_.get(), mode);
    };
    const auto blendPremultipliedAgain = [&] {
        if (texture)
            blendPremultiplied(texture);
        else
            blendPremultiplied(renderer_.get());
    };
    // Runs of opaque quads and of others, in their order.
    for (std::size_t first = 0; first < indices_.size();) {
        const bool opaque = isOpaqueAt(first);
        std::size_t end = first + PER_QUAD;
        while (end < indices_.size() && isOpaqueAt(end) == opaque)
            end += PER_QUAD;
        if (opaque)
            blend(SDL_BLENDMODE_NONE);
        SDL_RenderGeometryRaw(renderer_.get(), texture, &vertex.x, STRIDE,
                              reinterpret_cast<const SDL_Color*>(vertex.color), STRIDE, &vertex.u, STRIDE,
                              static_cast<int>(batch.vertices.size()), indices_.data() + first,
                              static_cast<int>(end - first), sizeof(int));
        if (opaque)
            blendPremultipliedAgain();
        first = end;
    }
}

} // namespace tessarune
