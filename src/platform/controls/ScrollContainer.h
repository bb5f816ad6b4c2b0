#pragma once

#include "platform/display/Node.h"
#include "platform/runtime/Clock.h"

namespace tessarune {

enum class Axis { Horizontal, Vertical };

/// A window onto its own children that a drag or the wheel moves along one axis. Add children to it as to
/// any node, from (0, 0) on; its range follows them. Its own space is that of the children, and its pivot
/// and clip do the scrolling, so leave those two alone.
class ScrollContainer : public Node {
public:
    /// The position has changed.
    static constexpr Event<> SCROLL{"scroll"};
    /// A drag, a turn of the wheel or a `scrollTo` that takes time has come to rest.
    static constexpr Event<> SCROLL_COMPLETE{"scrollComplete"};

    ScrollContainer(Axis axis, double width, double height);

    Axis axis() const { return axis_; }
    /// Resizes the window.
    void setSize(double width, double height) override;
    /// Free room after the last child.
    void setEndPadding(double padding) { endPadding_ = padding; }

    /// 0 is the start. It lies outside the range only while a drag pulls past an end.
    double scrollPosition() const { return position_; }
    double maxScrollPosition() const;
    /// The position is clamped to the range; without a duration it jumps.
    void scrollTo(double position, Seconds duration = {});
    void scrollToEnd(Seconds duration = {}) { scrollTo(maxScrollPosition(), duration); }
    /// Scrolls as little as shows `area`, given in the children's space.
    void reveal(const Rect& area, Seconds duration = {});
    /// Ends any drag or glide where it is.
    void stopScrolling();
    bool isScrolling() const { return drag_.has_value() || glide_.active(); }

    /// A page is as long as the window.
    void setSnapToPages(bool snap) { snapToPages_ = snap; }
    int pageIndex() const;
    int pageCount() const;
    void scrollToPage(int index, Seconds duration = {});

    Rect localBounds() const override { return window(); }
    bool onWheel(double notches) override;

protected:
    std::optional<Rect> contentBounds() const override { return window(); }

private:
    struct Sample {
        std::int64_t millis;
        double finger;
    };

    struct Drag {
        double startPosition;
        double startFinger;
        std::vector<Sample> recent;
    };

    Rect window() const;
    double along(Point point) const { return axis_ == Axis::Horizontal ? point.x : point.y; }
    double length() const { return along({size_.width, size_.height}); }
    double clamped(double position) const;
    int pageAt(double position) const;
    void moveTo(double position);
    void glideTo(double position, Seconds duration);
    void keepInRange();

    void onTouch(const Touch& touch);
    bool startsDrag(const Touch& touch) const;
    double fingerAt(Point stagePosition) const;
    void beginDrag(double finger);
    void follow(double finger);
    void release();

    Axis axis_;
    Size size_;
    double position_ = 0;
    double endPadding_ = 0;
    bool snapToPages_ = false;
    std::optional<Drag> drag_;
    Handle glide_;
    double glideTarget_ = 0;
    /// The glide is the player's fling, which a finger can catch.
    bool flung_ = false;
};

} // namespace tessarune
