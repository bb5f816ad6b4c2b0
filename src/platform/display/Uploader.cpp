#include "platform/display/Uploader.h"

#include "platform/display/Gpu.h"
#include "platform/display/PictureDecoding.h"
#include "platform/display/TexturePage.h"
#include "platform/runtime/Trace.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <utility>

namespace tessarune {

namespace {

/// How long a frame that waits for its pictures' decoding looks away from the others.
constexpr std::chrono::microseconds WAIT_FOR_A_DECODING{200};

} // namespace

Uploader::Uploader(std::shared_ptr<SDL_Renderer> renderer, Changed changed)
    : renderer_(std::move(renderer)), changed_(std::move(changed))
{
}

// A screen that opens shows several new pages at once; their files are decoded side by side.
void Uploader::uploadPages(std::span<const Painter::Batch> batches)
{
    std::map<TexturePage*, std::future<DecodedPicture>> decoding;
    for (const Painter::Batch& batch : batches) {
        TexturePage* const page = batch.page.get();
        if (!page || decoding.contains(page))
            continue;
        if (!page->uploader_.expired())
            refresh(*page);
        else if (page->file_.empty())
            upload(*page, page->bitmap_);
        else
            decoding[page] = decode(*page);
    }
    // Each goes up as soon as it is decoded, while the others still are, not each after the one before.
    while (!decoding.empty()) {
        const auto ready = std::ranges::find_if(decoding, [](const auto& pending) {
            return pending.second.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
        });
        if (ready == decoding.end()) {
            decoding.begin()->second.wait_for(WAIT_FOR_A_DECODING);
            continue;
        }
        const DecodedPicture decoded = ready->second.get();
        TexturePage& page = *ready->first;
        decoding.erase(ready);
        if (!decoded.bitmap)
            noteMiss("picture", page.file_.filename().string());
        // What stands for a picture that could not be decoded is opaque nowhere, whatever the picture tells.
        page.isAsTold_ = decoded.bitmap.has_value();
        upload(page, decoded.bitmap ? *decoded.bitmap : Bitmap(1, 1));
    }
}

bool Uploader::uploadDecoded()
{
    const std::shared_ptr<TexturePage> page = decoder_.nextDecoded();
    if (!page)
        return false;
    const DecodedPicture decoded = decode(*page).get();
    upload(*page, *decoded.bitmap);
    return true;
}

// A picture that a worker has started is waited for, one that none has is decoded here as before; a page
// uploaded anew after a lost context decodes its file again.
std::future<DecodedPicture> Uploader::decode(TexturePage& page)
{
    const std::shared_ptr<PictureDecoding> ahead = std::exchange(page.decoding_, nullptr);
    // One that a worker is still decoding is waited for beside the frame's own, so that it can tell when it
    // is done; one that is decoded is taken at once.
    if (ahead && !ahead->claim()) {
        const auto launch = ahead->isPending() ? std::launch::async : std::launch::deferred;
        return std::async(launch, [ahead] { return ahead->take(); });
    }
    return std::async(std::launch::async, DecodedPicture::decode, page.file_);
}

void Uploader::upload(TexturePage& page, const Bitmap& bitmap)
{
    SDL_Texture* const texture = SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                                   SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
    changed_(page, std::nullopt);
    page.uploader_ = context_;
    page.stale_.reset();
    page.uploaded_.reset();
    if (!texture) {
        trace("no texture for {}: {}", page.file_.string(), SDL_GetError());
        return;
    }
    SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.width * 4);
    blendPremultiplied(texture);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // A renderer that goes first takes its textures with it.
    page.uploaded_.reset(texture, [owner = std::weak_ptr(renderer_)](SDL_Texture* doomed) {
        if (!owner.expired())
            SDL_DestroyTexture(doomed);
    });
}

void Uploader::refresh(TexturePage& page)
{
    if (!page.stale_ || !page.uploaded_)
        return;
    const Rect stale = *std::exchange(page.stale_, std::nullopt);
    changed_(page, stale);
    const SDL_Rect area = wholePixels(stale);
    SDL_UpdateTexture(static_cast<SDL_Texture*>(page.uploaded_.get()), &area, page.bitmap_.at(area.x, area.y),
                      page.width() * 4);
}

} // namespace tessarune
