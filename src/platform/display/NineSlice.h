#pragma once

#include "platform/display/Image.h"

namespace tessarune {

/// A picture that stretches only its middle: the corners keep their size at any width and height.
class NineSlice : public Image {
public:
    /// `grid` is the part that stretches, in the texture's points. It starts at the texture's size.
    NineSlice(Texture texture, const Rect& grid);

    /// Resizes the picture, not its children. Below the size of its corners, the corners shrink.
    void setSize(double width, double height) override;
    Rect shownOpaque() const override;

protected:
    std::optional<Rect> contentBounds() const override { return Rect({}, size_); }
    void paint(Painter& painter) override;

private:
    Rect grid_;
    Size size_;
};

} // namespace tessarune
