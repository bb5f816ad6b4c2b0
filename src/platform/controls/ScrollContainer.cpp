/*
 * Scrolls by moving pivot and clip together, so that the children keep their coordinates while a
 * window of fixed size passes over them. Changes of position go through moveTo, whether they come
 * from a drag, a tween or a jump. A drag runs through startsDrag, beginDrag, follow and release,
 * which turns the finger's speed into a glide. Drag and glide exclude each other: beginning a drag
 * cancels the glide, and the wheel moves nothing during a drag.
 */
#include "platform/controls/ScrollContainer.h"

#include "platform/animation/Tween.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Timers.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tessarune {

namespace {

constexpr double DRAG_THRESHOLD = 12;
// The share of a pull past the end that the content follows.
constexpr double ELASTICITY = 0.33;
constexpr std::int64_t SPEED_WINDOW_MILLIS = 100;
// A fling carries on as far as its speed would take it in this time.
constexpr double FLING_REACH_SECONDS = 0.25;
// A touch on a fling that has this far to go only stops it, and taps nothing.
constexpr double CATCH_DISTANCE = 20;
constexpr double WHEEL_STEP = 90;

constexpr Seconds FLING_TIME = 0.6s;
constexpr Seconds SNAP_TIME = 0.3s;
constexpr Seconds WHEEL_TIME = 0.15s;

} // namespace

ScrollContainer::ScrollContainer(Axis axis, double width, double height) : axis_(axis), size_(width, height)
{
    setClip(window());
    on(events::TOUCH, *this, [this](const Touch& touch) { onTouch(touch); });
    onFrame([this](double) { keepInRange(); });
}

void ScrollContainer::setSize(double width, double height)
{
    size_ = {width, height};
    // The position is not clamped here; the check in each frame does that if the range has become
    // shorter.
    setClip(window());
}

Rect ScrollContainer::window() const
{
    return {axis_ == Axis::Horizontal ? Point(position_, 0) : Point(0, position_), size_};
}

double ScrollContainer::maxScrollPosition() const
{
    double extent = 0;
    for (const auto& child : children()) {
        if (child->visible()) {
            const Rect bounds = child->bounds();
            extent = std::max(extent, along({bounds.right(), bounds.bottom()}));
        }
    }
    // With pages and a window of 100, a range of 230 gives 2.2 after the 0.1 is taken off and
    // rounds up to 300. A range of 205 gives 1.95 and ends at 200, so an overhang of up to a tenth
    // of a page adds no page.
    const double range = std::max(0.0, extent + endPadding_ - length());
    // A last page that is not full still comes to rest at its start.
    return snapToPages_ && length() > 0 ? std::ceil(range / length() - 0.1) * length() : range;
}

double ScrollContainer::clamped(double position) const
{
    return position > 0 ? std::min(position, maxScrollPosition()) : 0;
}

void ScrollContainer::scrollTo(double position, Seconds duration)
{
    stopScrolling();
    if (duration > Seconds::zero())
        glideTo(clamped(position), duration);
    else
        moveTo(clamped(position));
}

void ScrollContainer::reveal(const Rect& area, Seconds duration)
{
    if (snapToPages_) {
        // Half a window is taken off because pageAt rounds the start of a window: with pages of
        // 100, an area centred on 250 gives 200, which is page 2.
        scrollToPage(pageAt(along(area.center()) - length() / 2), duration);
        return;
    }
    // For a window of 100 at 0 and an area from 150 to 180 this is 80, and the list scrolls just
    // that far. An area longer than the window shows its start, because the outer minimum has the
    // last word.
    const double showingEnd = along({area.right(), area.bottom()}) - length();
    scrollTo(std::min(std::max(position_, showingEnd), along(area.origin())), duration);
}

void ScrollContainer::stopScrolling()
{
    drag_.reset();
    glide_.cancel();
}

int ScrollContainer::pageAt(double position) const
{
    // Without the check a window of no length would divide by zero.
    return length() > 0 ? static_cast<int>(std::lround(clamped(position) / length())) : 0;
}

int ScrollContainer::pageIndex() const
{
    return pageAt(position_);
}

int ScrollContainer::pageCount() const
{
    return pageAt(maxScrollPosition()) + 1;
}

void ScrollContainer::scrollToPage(int index, Seconds duration)
{
    scrollTo(index * length(), duration);
}

void ScrollContainer::moveTo(double position)
{
    if (std::exchange(position_, position) == position)
        return;
    const Rect seen = window();
    // With the pivot at the window's start, a child at 120 appears 20 into the window when the
    // position is 100.
    setPivot(seen.x, seen.y);
    setClip(seen);
    emit(SCROLL);
}

void ScrollContainer::glideTo(double position, Seconds duration)
{
    glide_.cancel();
    glideTarget_ = position;
    // Cleared for each glide; release sets it again after its call, so a finger catches only
    // flings.
    flung_ = false;
    glide_ = tweenValue(*this, duration)
                 .value(position_, position, [this](double value) { moveTo(value); })
                 .ease(Ease::Out)
                 .onComplete([this] { emit(SCROLL_COMPLETE); })
                 .handle();
}

// Checked once a frame, so a list that is emptied and filled again keeps its place.
void ScrollContainer::keepInRange()
{
    // Zero lies in every range, so a list at its start is spared the walk over its children. A
    // drag is left out because it may pull past an end.
    if (position_ != 0 && !isScrolling())
        moveTo(clamped(position_));
}

bool ScrollContainer::onWheel(double notches)
{
    if (maxScrollPosition() <= 0)
        return false;
    if (drag_ || notches == 0)
        return true;
    // Quick notches add up from the target of the running glide: two of -1 from 0 aim at 180,
    // however far the first has come. With pages, a turn during a glide is swallowed, so one spin
    // does not skip pages.
    if (!snapToPages_)
        glideTo(clamped((glide_.active() ? glideTarget_ : position_) - notches * WHEEL_STEP), WHEEL_TIME);
    else if (!glide_.active())
        scrollToPage(pageIndex() + (notches < 0 ? 1 : -1), SNAP_TIME);
    return true;
}

void ScrollContainer::onTouch(const Touch& touch)
{
    if (touch.ended() || touch.cancelled()) {
        if (drag_)
            release();
    } else if (drag_) {
        follow(fingerAt(touch.position));
    } else if (stage() && startsDrag(touch)) {
        stage()->claimTouchForScrolling();
        // Starting from the previous position makes the content move by the last step only, not by
        // the whole threshold at once.
        beginDrag(fingerAt(touch.previous));
        follow(fingerAt(touch.position));
    }
}

bool ScrollContainer::startsDrag(const Touch& touch) const
{
    if (touch.scrolling)
        return false;
    if (touch.began())
        return flung_ && glide_.active() && std::abs(glideTarget_ - position_) > CATCH_DISTANCE;
    const double travel = std::abs(along(touch.position - touch.start));
    return travel > DRAG_THRESHOLD && travel >= touch.travel() && maxScrollPosition() > 0;
}

// Measured from the window, which stays put while the children's space slides.
double ScrollContainer::fingerAt(Point stagePosition) const
{
    return along(stageToLocal(stagePosition)) - position_;
}

void ScrollContainer::beginDrag(double finger)
{
    glide_.cancel();
    drag_ = Drag{position_, finger, {}};
}

void ScrollContainer::follow(double finger)
{
    // The newest sample from before the window stays, so that a drag over slow frames still has a speed.
    const std::int64_t now = millis();
    std::vector<Sample>& recent = drag_->recent;
    while (recent.size() > 1 && now - recent[1].millis > SPEED_WINDOW_MILLIS)
        recent.erase(recent.begin());
    recent.push_back({now, finger});

    // A start at 200 and a finger that went from 300 to 250 give 250. If the range ends at 240,
    // the 10 beyond count by ELASTICITY and the content stands at 243.3.
    const double pulled = drag_->startPosition + drag_->startFinger - finger;
    const double inRange = clamped(pulled);
    moveTo(inRange + (pulled - inRange) * ELASTICITY);
}

void ScrollContainer::release()
{
    // Taken out first, so that isScrolling is already false when SCROLL_COMPLETE is emitted below.
    // There is at least one sample, because onTouch calls follow right after beginDrag.
    const Drag drag = *std::exchange(drag_, std::nullopt);
    const Sample& first = drag.recent.front();
    const Sample& last = drag.recent.back();
    // A finger that rested before it lifted has an old last sample and flings nothing. One that
    // went from 300 to 250 in 100 ms has a speed of 500 a second, which reaches 125 further.
    const bool isMoving = millis() - last.millis <= SPEED_WINDOW_MILLIS && last.millis > first.millis;
    const double speed = isMoving ? (first.finger - last.finger) * 1000 / (millis() - first.millis) : 0;
    const double reach = position_ + speed * FLING_REACH_SECONDS;

    if (snapToPages_) {
        const int from = pageAt(drag.startPosition);
        // However fast the fling, it turns at most one page from where the drag began.
        glideTo(std::clamp(pageAt(reach), from - 1, from + 1) * length(), SNAP_TIME);
    } else if (clamped(reach) == position_) {
        emit(SCROLL_COMPLETE);
    } else {
        glideTo(clamped(reach), clamped(reach) == reach ? FLING_TIME : SNAP_TIME);
        flung_ = true;
    }
}

} // namespace tessarune
