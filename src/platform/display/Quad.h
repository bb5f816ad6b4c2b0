#pragma once

#include "platform/display/Node.h"

namespace tessarune {

/// A rectangle of one colour. It takes touches however transparent it is, so it also serves as a mask.
class Quad : public Node {
public:
    Quad(double width, double height, Rgb color = BLACK, double alpha = 1);

    Rgb color() const { return color_; }
    void setColor(Rgb color);
    void setSize(double width, double height) override;
    Rect shownOpaque() const override { return {{}, size_}; }

protected:
    std::optional<Rect> contentBounds() const override { return Rect({}, size_); }
    void paint(Painter& painter) override;

private:
    Size size_;
    Rgb color_;
};

} // namespace tessarune
