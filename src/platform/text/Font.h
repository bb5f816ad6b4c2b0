#pragma once

#include "platform/display/Bitmap.h"
#include "platform/runtime/Service.h"
#include "platform/text/GlyphSet.h"

#include <unordered_map>

namespace tessarune {

/// The one typeface, "SimHei". Ideographs are 1 em wide, digits and the blank half of that, and Latin
/// letters about half: the proportions that the screens are laid out for.
class Font : public Service<Font> {
public:
    /// In ems.
    static constexpr double LINE_HEIGHT = 1.15;
    static constexpr double ASCENT = 0.93;

    /// White pixels, and where their top left corner lies from the pen on the baseline.
    struct Raster {
        Bitmap bitmap;
        Point offset;
    };

    /// Throws `std::runtime_error` when the font file is not installed.
    Font();

    /// In ems. A character that the font lacks is noted as a miss, and left out: it takes no room and shows
    /// nothing, so that a text keeps what it can show, whoever wrote it.
    double advance(char32_t character) { return metrics(character).advance; }
    /// `spread` grows the shape by that many pixels all round.
    Raster rasterise(char32_t character, int pixelSize, double spread);

    const GlyphSet& glyphs() const { return glyphs_; }

private:
    struct Metrics {
        unsigned glyph = 0;
        double advance = 0;
        /// The advance that the font file gives.
        double designedAdvance = 0;
        bool blank = false;
    };

    const Metrics& metrics(char32_t character);
    Metrics readMetrics(char32_t character) const;

    GlyphSet glyphs_;
    std::unordered_map<char32_t, Metrics> metrics_;
};

} // namespace tessarune
