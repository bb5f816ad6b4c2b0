/*
 * Measures characters in ems and draws them in pixels with FreeType, adjusting the font's Latin
 * glyphs to narrower proportions and thickening all strokes. Metrics are read once per character
 * and kept; rasters are made anew on each call. Drawing starts from the same metrics as layout, so
 * a shape sits centred in the advance that the text was laid out with.
 */
#include "platform/text/Font.h"

#include "platform/formats/Utf8.h"
#include "platform/runtime/Runtime.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <cmath>
#include <cstring>

namespace tessarune {

namespace {

// The file's digits are 0.6 em wide. Their side bearings give up more of that than their shapes do.
constexpr double LATIN_ADVANCE = 0.5 / 0.6;
// A digit 0.6 em wide advances 0.5 em, while its outline is scaled to 0.88 of its width.
constexpr double LATIN_SHAPE = 0.88;
constexpr double BLANK_ADVANCE = 0.5;
// The brush strokes are too fine for lettering on pictures; in ems.
constexpr double THICKENING = 0.022;

// FreeType's 26.6 format for lengths; matrices take 16.16, where 0x10000 is 1.
constexpr double SUBPIXELS = 64;
constexpr double FIXED_ONE = 0x10000;

bool isLatin(char32_t character)
{
    return character < 0x80;
}

FT_Pos subpixels(double pixels)
{
    return std::lround(pixels * SUBPIXELS);
}

void reshape(FT_Outline& outline, double widthFactor, double shift, double thickening)
{
    const FT_Matrix narrowing{std::lround(widthFactor * FIXED_ONE), 0, 0, std::lround(FIXED_ONE)};
    FT_Outline_Transform(&outline, &narrowing);
    FT_Outline_Embolden(&outline, subpixels(thickening));
    // Emboldening leaves the left and lower edges in place and grows the outline right and up.
    // Moving it back by half the thickening centres it again: at 100 pixels it grows by 2.2 and
    // moves back 1.1.
    FT_Outline_Translate(&outline, subpixels(shift - thickening / 2), subpixels(-thickening / 2));
}

void grow(FT_Library library, FT_Glyph& glyph, double spread)
{
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker))
        return;
    FT_Stroker_Set(stroker, subpixels(spread), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Replaces the glyph with its outer border and frees the old one, hence the reference
    // parameter. The filled border is the whole grown shape, not a ring.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

// A transparent rim keeps neighbours in the atlas out of the picture when it is stretched.
Font::Raster withRim(const FT_BitmapGlyphRec& glyph)
{
    const int width = static_cast<int>(glyph.bitmap.width);
    const int height = static_cast<int>(glyph.bitmap.rows);
    if (width == 0 || height == 0)
        return {};
    // FreeType measures `top` upwards and the offset runs downwards. A 10 by 12 glyph with left 2
    // and top 11 becomes 12 by 14 pixels at (1, -12).
    Font::Raster raster{Bitmap(width + 2, height + 2), {glyph.left - 1, -glyph.top - 1}};
    for (int row = 0; row < height; ++row) {
        const unsigned char* const coverage = glyph.bitmap.buffer + row * glyph.bitmap.pitch;
        // The coverage goes into all four channels, which makes white with premultiplied alpha.
        for (int column = 0; column < width; ++column)
            std::memset(raster.bitmap.at(column + 1, row + 1), coverage[column], 4);
    }
    return raster;
}

} // namespace

Font::Font() : glyphs_(runtime().installDirectory() / GAME_FONT_FILE) {}

const Font::Metrics& Font::metrics(char32_t character)
{
    const auto known = metrics_.find(character);
    // Blanks and missing glyphs are kept too, so a miss is noted once per character.
    return known != metrics_.end() ? known->second : metrics_[character] = readMetrics(character);
}

Font::Metrics Font::readMetrics(char32_t character) const
{
    const bool blank = GlyphSet::isBlank(character);
    if (blank || GlyphSet::isInvisible(character))
        return {.advance = blank ? BLANK_ADVANCE : 0, .blank = true};

    const FT_UInt glyph = glyphs_.glyphOf(character);
    if (glyph == 0) {
        noteMiss("glyph", utf8::encode(std::u32string(1, character)));
        return {.blank = true};
    }
    FT_Face face = glyphs_.face();
    FT_Fixed units = 0;
    // Unscaled advances come in font units; dividing by the units per em makes them independent of
    // pixel size.
    FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &units);
    const double designed = static_cast<double>(units) / face->units_per_EM;
    return {glyph, isLatin(character) ? designed * LATIN_ADVANCE : designed, designed};
}

Font::Raster Font::rasterise(char32_t character, int pixelSize, double spread)
{
    const Metrics& shape = metrics(character);
    FT_Face face = glyphs_.face();
    // Reshaping needs an outline, so embedded bitmaps are refused, and hinting would bend the
    // outline to the pixel grid before it is scaled.
    if (shape.blank || FT_Set_Pixel_Sizes(face, 0, pixelSize) ||
        FT_Load_Glyph(face, shape.glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP))
        return {};

    const double widthFactor = isLatin(character) ? LATIN_SHAPE : 1;
    // For a digit, (0.5 - 0.6 * 0.88) / 2 = -0.014 em: the shape is slightly wider than its
    // advance and hangs over equally on both sides.
    const double centring = (shape.advance - shape.designedAdvance * widthFactor) / 2;
    reshape(face->glyph->outline, widthFactor, centring * pixelSize, THICKENING * pixelSize);

    FT_Glyph glyph = nullptr;
    // Copies the outline out of the face's slot, so reshaping has to come before it.
    if (FT_Get_Glyph(face->glyph, &glyph))
        return {};
    if (spread > 0)
        grow(glyphs_.library(), glyph, spread);
    // On success the bitmap takes the outline's place in `glyph`, and only then is the cast below
    // valid. On failure the outline remains, so one release serves both cases.
    const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    Raster raster = drawn ? withRim(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : Raster{};
    FT_Done_Glyph(glyph);
    return raster;
}

} // namespace tessarune
