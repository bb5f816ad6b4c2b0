#pragma once

#include "platform/display/Bitmap.h"

#include <memory>

namespace tessarune {

class PictureDecoding;

/// One picture on the GPU, shared by the textures cut from it and freed with the last of them.
/// A file is decoded when the page is made, on a worker while a renderer exists, else when it is first drawn;
/// its pixels are kept only until it is uploaded.
class TexturePage {
public:
    TexturePage(std::filesystem::path file, const PictureHeader& header);
    /// A page that keeps its pixels, which can be changed later.
    explicit TexturePage(Bitmap bitmap, double density = 1);
    TexturePage(const TexturePage&) = delete;
    TexturePage& operator=(const TexturePage&) = delete;
    ~TexturePage();

    int width() const { return header_.width; }
    int height() const { return header_.height; }
    double density() const { return header_.density; }
    /// Whether all of it is opaque, as a JPEG file is, or a bitmap whose every pixel is.
    bool isOpaque() const { return header_.isOpaque; }
    /// Whether its texels are still those that it was first uploaded with, so that what its picture tells of
    /// where it is opaque holds: not once they are written again, nor when its file could not be decoded.
    bool isAsTold() const { return isAsTold_; }

    /// Overwrites part of a page made from a bitmap; the patch must fit.
    void write(int x, int y, const Bitmap& patch);

    /// The GPU memory of all pages that exist, drawn yet or not.
    static std::size_t totalBytes();

private:
    friend class Renderer;
    friend class Uploader;
    friend class Damage;
    friend class PictureDecoder;

    std::size_t bytes() const { return std::size_t{4} * width() * height(); }

    std::filesystem::path file_;
    PictureHeader header_;
    /// The file being decoded ahead of its first upload; null once that has taken it.
    std::shared_ptr<PictureDecoding> decoding_;
    Bitmap bitmap_;
    /// The part of `bitmap_` that the GPU has not seen.
    std::optional<Rect> stale_;
    /// The renderer's copy, and which renderer made it.
    std::shared_ptr<void> uploaded_;
    std::weak_ptr<void> uploader_;
    bool isAsTold_ = true;
};

} // namespace tessarune
