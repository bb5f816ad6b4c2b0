#pragma once

#include "platform/display/Painter.h"
#include "platform/display/PictureDecoder.h"

#include <functional>
#include <future>

struct SDL_Renderer;

namespace tessarune {

struct Bitmap;
struct DecodedPicture;

/// Puts the pages that a picture draws on the GPU: decodes those that no worker has, side by side, uploads
/// them, and writes again the texels that a page has changed since. Each page uploaded or rewritten is told
/// to the renderer, whose kept frame shows what the page held before.
class Uploader {
public:
    /// A page's texels that changed on the GPU, or none for the whole page.
    using Changed = std::function<void(const TexturePage& page, const std::optional<Rect>& texels)>;

    Uploader(std::shared_ptr<SDL_Renderer> renderer, Changed changed);

    /// Uploads the pages that the GPU lacks or that have changed since.
    void uploadPages(std::span<const Painter::Batch> batches);
    /// Uploads one page that was decoded ahead and is not drawn yet; false when there is none.
    bool uploadDecoded();
    /// After a lost context: every page is uploaded again when it is next drawn.
    void forgetUploads() { context_ = std::make_shared<int>(); }

private:
    std::future<DecodedPicture> decode(TexturePage& page);
    void upload(TexturePage& page, const Bitmap& bitmap);
    void refresh(TexturePage& page);

    /// Decodes the pictures made while it exists, before they are drawn.
    PictureDecoder decoder_;
    std::shared_ptr<SDL_Renderer> renderer_;
    Changed changed_;
    /// Pages hold a weak pointer to this for as long as their upload is good.
    std::shared_ptr<void> context_ = std::make_shared<int>();
};

} // namespace tessarune
