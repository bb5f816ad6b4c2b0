/*
 * Builds tweens and runs them frame by frame, and offers the free functions that hand work to the
 * runtime's animator. The chained setters only record tracks and callbacks. `advance` then counts
 * the time, calls `start` once the delay is over, writes each track's value and calls `finish` at
 * the end. A tween counts as active while its handle is and its second owner, if it has one, is
 * alive.
 */
#include "platform/animation/Tween.h"

#include "platform/animation/Animator.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tessarune {

Tween::Tween(const Owner& owner, Node* target, Seconds duration)
    : handle_(owner), target_(target), targetLife_(target ? target->life() : nullptr),
      durationMillis_(toMillis(duration))
{
}

Tween& Tween::track(double (Node::*read)() const, void (Node::*write)(double), double to)
{
    if (!target_)
        throw std::logic_error("this tween has no target");
    // The starting value 0 is a placeholder that `start` overwrites with what `read` returns.
    tracks_.push_back({read, write, nullptr, 0, to});
    return *this;
}

Tween& Tween::xTo(double x)
{
    return track(&Node::x, &Node::setX, x);
}

Tween& Tween::yTo(double y)
{
    return track(&Node::y, &Node::setY, y);
}

Tween& Tween::scaleXTo(double scale)
{
    return track(&Node::scaleX, &Node::setScaleX, scale);
}

Tween& Tween::scaleYTo(double scale)
{
    return track(&Node::scaleY, &Node::setScaleY, scale);
}

Tween& Tween::rotateTo(double radians)
{
    return track(&Node::rotation, &Node::setRotation, radians);
}

Tween& Tween::fadeTo(double alpha)
{
    return track(&Node::alpha, &Node::setAlpha, alpha);
}

Tween& Tween::value(double from, double to, std::function<void(double)> apply)
{
    // Without a `read`, the track keeps the given `from`; without a `write`, its values go to
    // `apply`.
    tracks_.push_back({nullptr, nullptr, std::move(apply), from, to});
    return *this;
}

Tween& Tween::ease(Ease ease)
{
    ease_ = ease;
    return *this;
}

Tween& Tween::delay(Seconds delay)
{
    // The delay is time below zero. With 200 ms and frames of 50 ms, the count reaches 0 in the
    // fourth frame, which already takes the first step.
    elapsedMillis_ = -toMillis(delay);
    return *this;
}

Tween& Tween::ownedBy(const Owner& owner)
{
    secondOwner_ = owner.life();
    return *this;
}

Tween& Tween::onStart(std::function<void()> callback)
{
    onStart_ = std::move(callback);
    return *this;
}

Tween& Tween::onUpdate(std::function<void()> callback)
{
    onUpdate_ = std::move(callback);
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback)
{
    onComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::thenDispose()
{
    // Ignored without a target, so `finish` never disposes through a null pointer.
    disposesTarget_ = target_ != nullptr;
    return *this;
}

bool Tween::active() const
{
    return handle_.active() && (!secondOwner_ || *secondOwner_);
}

// One whose delay is over takes its first step in the next frame, from the scale that its target has then,
// which is the scale that it has now: it counts from the frame in which it was set, so that the text drawn in
// that frame is drawn as in the frames after it.
bool Tween::scales() const
{
    // Tracks made by `value` have a null `write`, so they fail the first test and their null
    // `read` is never called. A track that ends at the scale it starts from does not count.
    return elapsedMillis_ >= 0 && std::ranges::any_of(tracks_, [this](const Track& track) {
               return (track.write == &Node::setScaleX || track.write == &Node::setScaleY) &&
                      (started_ ? track.from : (target_->*track.read)()) != track.to;
           });
}

// Any callback may end the tween, hence the checks between the steps.
void Tween::advance(std::int64_t passedMillis)
{
    elapsedMillis_ += passedMillis;
    if (!active() || elapsedMillis_ < 0)
        return;
    if (!started_)
        start();

    // Tested before the division, so a duration of 0 ends in the first step and is never divided
    // by. With 300 ms, 75 gone and `Ease::Out`, the way is 1 - 0.75³, about 0.578.
    const bool isOver = elapsedMillis_ >= durationMillis_;
    const double way = isOver ? 1 : eased(ease_, static_cast<double>(elapsedMillis_) / durationMillis_);
    for (const Track& track : tracks_) {
        if (!active())
            return;
        // Yields exactly `to` at way 1, and goes past it when the curve overshoots.
        const double value = std::lerp(track.from, track.to, way);
        if (track.write)
            (target_->*track.write)(value);
        else
            track.apply(value);
    }
    if (onUpdate_ && active())
        onUpdate_();
    if (isOver && active())
        finish();
}

void Tween::start()
{
    started_ = true;
    // Runs before the starting values are read, so the callback can still place the target.
    if (onStart_)
        onStart_();
    for (Track& track : tracks_) {
        if (track.read)
            track.from = (target_->*track.read)();
    }
}

void Tween::finish()
{
    // Cancelled first, so the tween is already inactive while `onComplete` runs and may start a
    // successor.
    handle_.cancel();
    if (onComplete_)
        onComplete_();
    if (disposesTarget_)
        target_->dispose();
}

Tween& tween(Node& target, Seconds duration)
{
    return runtime().animator().add(std::make_unique<Tween>(target, &target, duration));
}

Tween& tweenValue(const Owner& owner, Seconds duration)
{
    // The null target makes `xTo`, `fadeTo` and the like throw; only `value` can add tracks.
    return runtime().animator().add(std::make_unique<Tween>(owner, nullptr, duration));
}

void cancelTweens(const Node& target)
{
    runtime().animator().cancelTweens(target);
}

bool isTweening(const Node& target)
{
    return runtime().animator().isTweening(target);
}

bool isScaling(const Node& target)
{
    return runtime().animator().isScaling(target);
}

Handle delayCall(const Owner& owner, Seconds delay, std::function<void()> callback)
{
    return runtime().animator().schedule(owner, toMillis(delay), 0, std::move(callback));
}

Handle repeatCall(const Owner& owner, Seconds period, std::function<void()> callback)
{
    // A period that comes to 0 milliseconds is raised to 1, since 0 is what `delayCall` passes for
    // a call without repetition.
    const std::int64_t step = std::max<std::int64_t>(1, toMillis(period));
    return runtime().animator().schedule(owner, step, step, std::move(callback));
}

Handle everyFrame(const Owner& owner, std::function<void(double)> callback)
{
    return runtime().animator().on(Animator::ADVANCED, owner, std::move(callback));
}

} // namespace tessarune
