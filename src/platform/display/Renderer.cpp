#include "platform/display/Renderer.h"

#include "platform/display/TexturePage.h"
#include "platform/runtime/Trace.h"

#include <SDL.h>

#include <algorithm>
#include <future>
#include <map>
#include <utility>

namespace tessarune {

namespace {

SDL_BlendMode premultipliedAlpha()
{
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Rect wholePixels(const Rect& rect)
{
    return {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
            static_cast<int>(rect.height)};
}

std::optional<Bitmap> decodeOnWorker(const std::filesystem::path& file)
{
    auto bitmap = Bitmap::load(file);
    // SDL keeps an error text for each thread, and frees it only for threads of its own.
    SDL_TLSCleanup();
    return bitmap;
}

} // namespace

Renderer::Renderer(SDL_Window* window)
{
    SDL_Renderer* const renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer)
        throw std::runtime_error(std::string("no OpenGL renderer: ") + SDL_GetError());
    renderer_.reset(renderer, SDL_DestroyRenderer);
    SDL_SetRenderDrawBlendMode(renderer, premultipliedAlpha());
    forgetUploads();
}

void Renderer::forgetUploads()
{
    context_ = std::make_shared<int>();
}

Size Renderer::outputSize() const
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {width, height};
}

void Renderer::render(std::span<const Painter::Batch> batches)
{
    uploadPages(batches);
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_.get());
    for (const Painter::Batch& batch : batches)
        draw(batch);
}

bool Renderer::takeChange(std::span<const Painter::Batch> batches)
{
    const auto isSame = [](const Painter::Batch& batch, const SeenBatch& seen) {
        return batch.page.get() == seen.page && batch.clip == seen.clip && batch.vertices == seen.vertices;
    };
    if (!std::exchange(hasUploaded_, false) && std::ranges::equal(batches, seen_, isSame))
        return false;
    seen_.clear();
    for (const Painter::Batch& batch : batches)
        seen_.push_back({batch.page.get(), batch.clip, batch.vertices});
    return true;
}

void Renderer::present()
{
    SDL_RenderPresent(renderer_.get());
}

Bitmap Renderer::readPixels() const
{
    const SDL_Rect all = wholePixels(Rect({}, outputSize()));
    Bitmap bitmap(all.w, all.h);
    SDL_RenderReadPixels(renderer_.get(), &all, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), all.w * 4);
    return bitmap;
}

// A screen that opens shows several new pages at once; their files are decoded side by side.
void Renderer::uploadPages(std::span<const Painter::Batch> batches)
{
    std::map<TexturePage*, std::future<std::optional<Bitmap>>> decoding;
    for (const Painter::Batch& batch : batches) {
        TexturePage* const page = batch.page.get();
        if (!page || decoding.contains(page))
            continue;
        if (!page->uploader_.expired())
            refresh(*page);
        else if (page->file_.empty())
            upload(*page, page->bitmap_);
        else
            decoding[page] = std::async(std::launch::async, decodeOnWorker, page->file_);
    }
    for (auto& [page, decoded] : decoding) {
        const std::optional<Bitmap> bitmap = decoded.get();
        if (!bitmap)
            noteMiss("picture", page->file_.filename().string());
        upload(*page, bitmap ? *bitmap : Bitmap(1, 1));
    }
}

void Renderer::upload(TexturePage& page, const Bitmap& bitmap)
{
    SDL_Texture* const texture = SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                                   SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
    hasUploaded_ = true;
    page.uploader_ = context_;
    page.stale_.reset();
    page.uploaded_.reset();
    if (!texture) {
        trace("no texture for {}: {}", page.file_.string(), SDL_GetError());
        return;
    }
    SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.width * 4);
    SDL_SetTextureBlendMode(texture, premultipliedAlpha());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // A renderer that goes first takes its textures with it.
    page.uploaded_.reset(texture, [owner = std::weak_ptr(renderer_)](SDL_Texture* doomed) {
        if (!owner.expired())
            SDL_DestroyTexture(doomed);
    });
}

void Renderer::refresh(TexturePage& page)
{
    if (!page.stale_ || !page.uploaded_)
        return;
    hasUploaded_ = true;
    const SDL_Rect area = wholePixels(*std::exchange(page.stale_, std::nullopt));
    SDL_UpdateTexture(static_cast<SDL_Texture*>(page.uploaded_.get()), &area, page.bitmap_.at(area.x, area.y),
                      page.width() * 4);
}

void Renderer::draw(const Painter::Batch& batch)
{
    auto* const texture = batch.page ? static_cast<SDL_Texture*>(batch.page->uploaded_.get()) : nullptr;
    if (batch.page && !texture)
        return;

    const int vertexCount = static_cast<int>(batch.vertices.size());
    const int indexCount = vertexCount / 4 * 6;
    for (int first = static_cast<int>(indices_.size()) / 6 * 4; first < vertexCount; first += 4)
        indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});

    const SDL_Rect clip = wholePixels(batch.clip);
    SDL_RenderSetClipRect(renderer_.get(), &clip);
    const Painter::Vertex& vertex = batch.vertices.front();
    constexpr int STRIDE = sizeof(Painter::Vertex);
    SDL_RenderGeometryRaw(renderer_.get(), texture, &vertex.x, STRIDE,
                          reinterpret_cast<const SDL_Color*>(vertex.color), STRIDE, &vertex.u, STRIDE,
                          vertexCount, indices_.data(), indexCount, sizeof(int));
}

} // namespace tessarune
