#pragma once

#include "platform/display/Geometry.h"

#include <span>
#include <vector>

namespace tessarune {

/// What the next present copies from the kept frame into the window: the rectangles drawn since the last
/// present, where the window still shows that one, or else the whole frame. The window is taken to show
/// something else before its first present, once the frame has another size, and once it is told so, as
/// after an exposure or a lost context. Many rectangles, or a large share of the frame, cost the driver
/// more than a whole present does, so those are presented whole too.
class PresentArea {
public:
    /// Beyond this share of the frame, or this many rectangles, a whole present costs less.
    static constexpr double MOST_SHARE = 0.5;
    static constexpr std::size_t MOST_AREAS = 16;

    /// A frame drew these rectangles of output pixels.
    void drawn(std::span<const Rect> areas);
    /// The next present is whole.
    void showWhole() { isWhole_ = true; }
    /// Whether the next present of a frame of this size copies the whole of it.
    bool isWhole(Size frame) const;
    /// The rectangles drawn since the last present, which a present in part copies.
    const std::vector<Rect>& areas() const { return areas_; }
    /// A frame of this size was presented, whole or in part.
    void presented(Size frame);

private:
    std::vector<Rect> areas_;
    double area_ = 0;
    /// The size of the frame last presented; none before the first.
    Size presented_;
    bool isWhole_ = true;
};

} // namespace tessarune
