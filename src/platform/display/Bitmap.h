#pragma once

#include "platform/display/Geometry.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace tessarune {

/// Pixels in memory: rows from the top, four bytes each, red first, the colour premultiplied by alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Bitmap() = default;
    /// All transparent.
    Bitmap(int wide, int high);
    Bitmap(int wide, int high, Rgb opaqueColor);

    std::uint8_t* at(int x, int y) { return &pixels[offset(x, y)]; }
    Rgb colorAt(int x, int y) const;

    /// Decodes a PNG or JPEG file; none when that fails. Safe on any thread.
    static std::optional<Bitmap> load(const std::filesystem::path& file);
    /// Throws `std::runtime_error` when the file cannot be written.
    void savePng(const std::filesystem::path& file) const;

private:
    std::size_t offset(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * 4; }
};

/// What the first bytes of a PNG or JPEG file tell.
struct PictureHeader {
    int width = 0;
    int height = 0;
    /// Pixels per point: the file's resolution over 72 dpi.
    double density = 1;
    /// Whether every pixel is opaque, as in a JPEG file, which has no alpha.
    bool isOpaque = false;

    static std::optional<PictureHeader> read(const std::filesystem::path& file);
};

} // namespace tessarune
