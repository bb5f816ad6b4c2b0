/*
 * Maps device pixels to stage points and routes touch, wheel and paint calls through the node
 * tree. A touch is hit-tested once, when it begins; the node found and its parents stay in
 * `touched_`, and each later step goes to that list until an end or a cancel empties it. Wheel
 * steps are hit-tested afresh every time.
 */
#include "platform/display/Stage.h"

#include "platform/display/Painter.h"

namespace tessarune {

Stage::Stage(Size size)
{
    stage_ = this;
    setViewport(Rect({}, size), size);
}

void Stage::setViewport(const Rect& viewport, Size size)
{
    viewport_ = viewport;
    size_ = size;
    setClip(Rect({}, size));
    changed_ = true;
}

Transform Stage::toDevice() const
{
    // With a 1920 pixel viewport at x 100 and a stage 960 points wide, the scale is 2 and point 10
    // lands on pixel 120.
    return {viewport_.width / size_.width, 0, 0, viewport_.height / size_.height, viewport_.x, viewport_.y};
}

Node* Stage::targetAt(Point devicePosition)
{
    return hitTest(toDevice().inverted().apply(devicePosition));
}

void Stage::touch(TouchPhase phase, Point devicePosition)
{
    if (phase == TouchPhase::Began) {
        beginTouch(devicePosition);
        return;
    }
    // Also makes the cancel sent by `beginTouch` do nothing when no touch is in progress.
    if (touched_.empty())
        return;

    touch_.phase = touchable() ? phase : TouchPhase::Cancelled;
    touch_.previous = touch_.position;
    // A cancel keeps the last position, since its caller may have none to give, as `beginTouch`
    // has not.
    if (!touch_.cancelled())
        touch_.position = toDevice().inverted().apply(devicePosition);
    deliverTouch();
}

void Stage::beginTouch(Point devicePosition)
{
    // A touch still in progress is cancelled first, so that its receivers hear it end before the
    // list is refilled.
    touch(TouchPhase::Cancelled, {});
    Node* const target = targetAt(devicePosition);
    if (!target)
        return;

    const Point position = toDevice().inverted().apply(devicePosition);
    touch_ = {.position = position, .previous = position, .start = position};
    for (Node* node : target->lineage())
        touched_.emplace_back(node);
    deliverTouch();
}

void Stage::deliverTouch()
{
    const bool isOver = touch_.ended() || touch_.cancelled();
    // Receivers run from a local list, because a listener may begin or cancel a touch and so
    // change `touched_`.
    const auto receivers = isOver ? std::exchange(touched_, {}) : touched_;
    for (const Ref<Node>& receiver : receivers) {
        if (!receiver)
            continue;
        // Copied anew for each receiver: a cancel meant for one stays with it, while a scrolling
        // claim made by an earlier one reaches the next.
        Touch touch = touch_;
        touch.target = receivers.front().get();
        // An object that has left the screen under the finger is not tapped by its lifting.
        if (touch.ended() && !receiver->isShown())
            touch.phase = TouchPhase::Cancelled;
        receiver->emit(events::TOUCH, touch);
    }
}

bool Stage::wheel(Point devicePosition, double notches)
{
    for (Node* node = targetAt(devicePosition); node; node = node->parent()) {
        if (node->onWheel(notches))
            return true;
    }
    return false;
}

// What changes while it is being painted, such as a text laid out for the first time, is painted next frame.
void Stage::paintAll(Painter& painter)
{
    changed_ = false;
    const Painter::State outer = painter.state();
    painter.enter(toDevice(), 1, std::nullopt);
    paintTree(painter);
    painter.restore(outer);
}

} // namespace tessarune
