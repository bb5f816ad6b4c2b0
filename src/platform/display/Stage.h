#pragma once

#include "platform/display/Node.h"

namespace tessarune {

/// The root of a display list, shown in a viewport of the device screen. It hears the touches of all
/// its objects and those that hit nothing; `setTouchable(false)` stops them all.
class Stage final : public Node {
public:
    explicit Stage(Size size);

    /// Shows a stage of `size` points in `viewport`, a rectangle of device pixels.
    void setViewport(const Rect& viewport, Size size);
    const Rect& viewport() const { return viewport_; }
    double stageWidth() const { return size_.width; }
    double stageHeight() const { return size_.height; }
    /// Device pixels per point.
    double pixelScale() const { return viewport_.width / size_.width; }
    Transform toDevice() const;

    /// Marks the touch in progress as a drag of a scroll container; see `Touch::scrolling`.
    void claimTouchForScrolling() { touch_.scrolling = true; }

    // Driven by the runtime, in device pixels.

    Node* targetAt(Point devicePosition);
    void touch(TouchPhase phase, Point devicePosition);
    bool wheel(Point devicePosition, double notches);
    bool changed() const { return changed_; }
    void paintAll(Painter& painter);

protected:
    std::optional<Rect> contentBounds() const override { return Rect({}, size_); }

private:
    friend class Node;

    void beginTouch(Point devicePosition);
    void deliverTouch();

    Size size_;
    Rect viewport_;
    bool changed_ = true;
    Touch touch_;
    /// The touched object and its parents when the touch began; empty between touches.
    std::vector<Ref<Node>> touched_;
};

} // namespace tessarune
