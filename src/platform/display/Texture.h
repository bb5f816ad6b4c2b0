#pragma once

#include "platform/display/Geometry.h"

#include <filesystem>
#include <memory>
#include <string>

namespace tessarune {

class TexturePage;
struct Bitmap;

/// A picture to draw: a whole page or a region of one. It is cheap to copy and keeps its page alive.
/// Sizes are in points whatever the pixel density. A default texture is "none" and draws nothing.
class Texture {
public:
    Texture() = default;
    /// `region` in pixels; it lies at `offset` on a transparent canvas of `canvas`, in pixels too. `opaque`
    /// is the part of the page within it that is wholly opaque, where that is known.
    Texture(std::shared_ptr<TexturePage> page, std::string name, const Rect& region, Point offset,
            Size canvas, const Rect& opaque = {});
    Texture(const std::shared_ptr<TexturePage>& page, std::string name);

    /// None when the file is missing or is not a PNG or JPEG picture.
    static Texture fromFile(const std::filesystem::path& file, std::string name);
    static Texture fromBitmap(Bitmap bitmap, std::string name = {}, double density = 1);

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Texture&) const = default;

    const std::string& name() const { return data().name; }
    /// The whole canvas, with the transparent margins that were trimmed away.
    Size size() const { return data().canvas; }
    double width() const { return size().width; }
    double height() const { return size().height; }
    /// Where the pixels lie on the canvas, in points.
    const Rect& trimmed() const { return data().trimmed; }

    const std::shared_ptr<TexturePage>& page() const { return data().page; }
    /// Where the pixels lie on the page, in pixels.
    const Rect& region() const { return data().region; }
    /// The pixels of the page within the region that are wholly opaque, as its picture tells: all of them on
    /// a page that is wholly opaque, none where it does not tell.
    const Rect& opaque() const;

private:
    struct Data {
        std::shared_ptr<TexturePage> page;
        std::string name;
        Rect region;
        Rect trimmed;
        Size canvas;
        Rect opaque;
    };

    const Data& data() const { return data_ ? *data_ : NONE; }

    static const Data NONE;
    std::shared_ptr<const Data> data_;
};

} // namespace tessarune
