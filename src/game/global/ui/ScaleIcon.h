#pragma once

#include "platform/display/NineSlice.h"

namespace tessarune {

/// A nine-slice picture by texture name, never smaller than its skin:
/// `place<ScaleIcon>({40, 80}, "panel_box", 600, 400)`.
class ScaleIcon : public NineSlice {
public:
    /// Stretches the very middle of the skin, which suits any frame with plain edges.
    ScaleIcon(std::string_view skin, double width, double height);
    /// `gridRect` is the part of the skin that stretches.
    ScaleIcon(std::string_view skin, const Rect& gridRect, double width, double height);

    void setSize(double width, double height) override;

    /// The grid that stretches only the very middle of `skin`.
    static Rect middleOf(const Texture& skin);

private:
    ScaleIcon(const Texture& skin, double width, double height);
};

} // namespace tessarune
