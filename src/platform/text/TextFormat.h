#pragma once

#include "platform/display/Geometry.h"

#include <algorithm>

namespace tessarune {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// How a text looks where its markup says nothing else. There is one face, "SimHei".
struct TextFormat {
    int size = 22;
    Rgb color = WHITE;
    HAlign align = HAlign::Left;
    /// Extra space between lines.
    int leading = 0;
    bool underline = false;

    bool operator==(const TextFormat&) const = default;
};

/// A copy of the lettering drawn behind it, grown and shifted. The default is none.
struct TextFilter {
    Rgb color = BLACK;
    double alpha = 0;
    /// How far it reaches beyond the strokes.
    double spread = 0;
    Point offset{};

    /// An outline; `blur` is its whole width, half of which shows on each side of a stroke. The blur spreads
    /// the lettering's ink and `strength` multiplies it back: a glow at least as strong as it is blurred is
    /// opaque, a weaker one is fainter in proportion. Only the alpha changes, so a strength costs nothing to
    /// draw.
    static constexpr TextFilter glow(Rgb color = BLACK, double blur = 4, double strength = 4,
                                     double alpha = 1)
    {
        return {color, alpha * std::clamp(strength / blur, 0.0, 1.0), 0.5 + blur * 0.375, {}};
    }

    /// A shadow to the lower right, with a hairline all round that lifts the text off bright pictures.
    static constexpr TextFilter dropShadow(Rgb color = BLACK, double distance = 1, double alpha = 1)
    {
        return {color, alpha * 0.85, 0.9, {distance * 0.57, distance * 0.82}};
    }

    bool operator==(const TextFilter&) const = default;
};

} // namespace tessarune
