/*
 * Decodes picture files into four-byte pixels through SDL_image, writes such pixels out as PNG,
 * and reads a picture's size and resolution without decoding it. Loading and saving both start the
 * codecs first and go through an SDL surface. Reading a header needs neither: it walks the file's
 * blocks with a plain stream, and the stream's own failure state tells at the end whether the
 * numbers can be used.
 */
#include "platform/display/Bitmap.h"

#include <SDL_image.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>

namespace tessarune {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int MAX_SIDE = 8192;
constexpr double POINTS_PER_INCH = 72;
constexpr double INCHES_PER_METRE = 39.3701;

void startCodecs()
{
    // Threads that arrive together wait here until the one call has finished, so none decodes
    // before the codecs are up.
    static std::once_flag started;
    std::call_once(started, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

// Adding 127 rounds to the nearest: a channel of 3 at alpha 128 gives 511 / 255 = 2, where plain
// division would give 1. The size must be a multiple of four.
void premultiply(std::vector<std::uint8_t>& pixels)
{
    for (std::uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += 4) {
        const unsigned alpha = pixel[3];
        for (int channel = 0; channel < 3 && alpha != 255; ++channel)
            pixel[channel] = (pixel[channel] * alpha + 127) / 255;
    }
}

// Big-endian, as both formats store numbers. Past the end each byte reads as 0xff and the stream
// stays failed, which ends the callers' loops.
std::uint32_t readNumber(std::istream& in, int bytes)
{
    std::uint32_t value = 0;
    while (bytes-- > 0)
        value = value << 8 | (in.get() & 0xff);
    return value;
}

// Files store their resolution in whole dots, so 144 dpi comes back as 143.99.
double densityOf(double dotsPerInch)
{
    // Rounds to fortieths: 143.99 / 72 * 40 is 79.99, so 80 / 40 = 2. Below 0.9 dpi this comes to
    // 0, and 1 stands in.
    const double density = std::round(dotsPerInch / POINTS_PER_INCH * 40) / 40;
    return density > 0 ? density : 1;
}

PictureHeader readPngHeader(std::istream& in)
{
    constexpr std::uint32_t IHDR = 0x49484452, PHYS = 0x70485973, IDAT = 0x49444154;
    PictureHeader header;
    // The first chunk follows the eight-byte signature.
    for (std::streamoff chunk = 8; in.seekg(chunk);) {
        const std::uint32_t length = readNumber(in, 4);
        const std::uint32_t kind = readNumber(in, 4);
        // The resolution has to come before the pixel data, so nothing beyond is needed.
        if (kind == IDAT)
            break;
        if (kind == IHDR) {
            header.width = static_cast<int>(readNumber(in, 4));
            header.height = static_cast<int>(readNumber(in, 4));
        } else if (kind == PHYS) {
            const std::uint32_t dotsPerUnit = readNumber(in, 4);
            // Skips the vertical resolution; the horizontal one counts for both.
            if (const bool inMetres = in.ignore(4).get() == 1; inMetres)
                header.density = densityOf(dotsPerUnit / INCHES_PER_METRE);
        }
        // The length leaves out itself, the kind and the checksum, four bytes each: an IHDR of 13
        // at 8 leads to 33. The sum is taken in the wider type so that a huge length cannot wrap.
        chunk += std::streamoff{length} + 12;
    }
    return header;
}

PictureHeader readJpegHeader(std::istream& in)
{
    constexpr std::uint32_t JFIF = 0xffe0, FIRST_FRAME = 0xffc0, LAST_FRAME = 0xffc2;
    PictureHeader header;
    for (std::streamoff segment = 2; in.seekg(segment);) {
        const std::uint32_t marker = readNumber(in, 2);
        const std::uint32_t length = readNumber(in, 2);
        if (marker == JFIF) {
            // Skips the five-byte identifier and the two-byte version to reach the unit.
            if (const bool inInches = in.ignore(7).get() == 1; inInches)
                header.density = densityOf(readNumber(in, 2));
        } else if (marker >= FIRST_FRAME && marker <= LAST_FRAME) {
            // Skips the sample precision; height is stored before width.
            header.height = static_cast<int>(readNumber(in.ignore(1), 2));
            header.width = static_cast<int>(readNumber(in, 2));
            break;
        }
        // The length counts its own two bytes but not the marker's.
        segment += length + 2;
    }
    return header;
}

} // namespace

// `offset` reads `width`, which must therefore stay declared before `pixels`. The vector zeroes
// its bytes.
Bitmap::Bitmap(int wide, int high) : width(wide), height(high), pixels(offset(0, high)) {}

Bitmap::Bitmap(int wide, int high, Rgb opaqueColor) : Bitmap(wide, high)
{
    const std::uint8_t pixel[] = {std::uint8_t(opaqueColor >> 16), std::uint8_t(opaqueColor >> 8),
                                  std::uint8_t(opaqueColor), 255};
    for (std::size_t index = 0; index < pixels.size(); index += 4)
        std::memcpy(&pixels[index], pixel, 4);
}

Rgb Bitmap::colorAt(int x, int y) const
{
    const std::size_t index = offset(x, y);
    return pixels.at(index) << 16 | pixels.at(index + 1) << 8 | pixels.at(index + 2);
}

std::optional<Bitmap> Bitmap::load(const std::filesystem::path& file)
{
    startCodecs();
    Surface surface(IMG_Load(file.c_str()), SDL_FreeSurface);
    // A JPEG, or a PNG without alpha, comes three bytes a pixel and, unless it keys a colour, opaque:
    // converted straight into the bitmap, it needs no surface in between, and nothing to premultiply.
    if (surface && surface->format->format == SDL_PIXELFORMAT_RGB24 && !SDL_HasColorKey(surface.get())) {
        Bitmap bitmap(surface->w, surface->h);
        if (SDL_ConvertPixels(bitmap.width, bitmap.height, SDL_PIXELFORMAT_RGB24, surface->pixels,
                              surface->pitch, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                              static_cast<int>(bitmap.offset(0, 1))) == 0)
            return bitmap;
    }
    // The conversion finishes before `reset` frees the old surface; if it fails, the null ends in
    // no bitmap.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;

    Bitmap bitmap(surface->w, surface->h);
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
    // Row by row, since the surface's pitch may exceed the bitmap's.
    for (int y = 0; y < bitmap.height; ++y, row += surface->pitch)
        std::memcpy(bitmap.at(0, y), row, bitmap.offset(0, 1));
    premultiply(bitmap.pixels);
    return bitmap;
}

void Bitmap::savePng(const std::filesystem::path& file) const
{
    startCodecs();
    // The surface borrows the pixels rather than copying them.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width,
                                                             height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
}

std::optional<PictureHeader> PictureHeader::read(const std::filesystem::path& file)
{
    constexpr std::uint32_t PNG_START = 0x8950, JPEG_START = 0xffd8;
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened gives 0xffff, which matches neither start.
    const std::uint32_t start = readNumber(in, 2);
    if (start != PNG_START && start != JPEG_START)
        return std::nullopt;

    PictureHeader header = start == PNG_START ? readPngHeader(in) : readJpegHeader(in);
    header.isOpaque = start == JPEG_START;
    const auto fits = [](int side) { return side > 0 && side <= MAX_SIDE; };
    // A size never found is still 0 and fails here too.
    return in && fits(header.width) && fits(header.height) ? std::optional(header) : std::nullopt;
}

} // namespace tessarune
