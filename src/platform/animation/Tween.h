#pragma once

#include "platform/animation/Ease.h"
#include "platform/display/Node.h"
#include "platform/runtime/Clock.h"

namespace tessarune {

/// A gradual change, set up in one chain:
/// `tween(card, 0.3s).moveTo({10, 20}).fadeTo(0).ease(Ease::Out).onComplete([this] { next(); });`
/// It starts from the values that the target has when its delay is over, and ends with the target.
class Tween {
public:
    Tween(const Owner& owner, Node* target, Seconds duration);

    Tween& moveTo(Point position) { return xTo(position.x).yTo(position.y); }
    Tween& xTo(double x);
    Tween& yTo(double y);
    Tween& scaleTo(double scale) { return scaleXTo(scale).scaleYTo(scale); }
    Tween& scaleXTo(double scale);
    Tween& scaleYTo(double scale);
    Tween& rotateTo(double radians);
    Tween& fadeTo(double alpha);
    /// Any other number: `apply` gets each value on the way.
    Tween& value(double from, double to, std::function<void(double)> apply);

    Tween& ease(Ease ease);
    Tween& delay(Seconds delay);
    /// Also ends with `owner`. Needed when the callbacks capture something that may die before the target.
    Tween& ownedBy(const Owner& owner);

    Tween& onStart(std::function<void()> callback);
    Tween& onUpdate(std::function<void()> callback);
    Tween& onComplete(std::function<void()> callback);
    /// Disposes the target when the tween completes, after `onComplete`.
    Tween& thenDispose();

    /// The tween itself must not be kept; keep this to cancel it.
    const Handle& handle() const { return handle_; }

private:
    friend class Animator;

    struct Track {
        double (Node::*read)() const;
        void (Node::*write)(double);
        std::function<void(double)> apply;
        double from;
        double to;
    };

    Tween& track(double (Node::*read)() const, void (Node::*write)(double), double to);
    bool active() const;
    /// Under way or about to start, and changing the target's scale.
    bool scales() const;
    void advance(std::int64_t passedMillis);
    void start();
    void finish();

    Handle handle_;
    Owner::Life secondOwner_;
    Node* target_;
    Owner::Life targetLife_;
    std::int64_t durationMillis_;
    std::int64_t elapsedMillis_ = 0;
    Ease ease_ = Ease::Linear;
    bool started_ = false;
    bool disposesTarget_ = false;
    std::vector<Track> tracks_;
    std::function<void()> onStart_;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;
};

// All of these run on the display's clock, which pauses while the display is stopped.

Tween& tween(Node& target, Seconds duration);
/// A tween without a target, for `Tween::value`.
Tween& tweenValue(const Owner& owner, Seconds duration);
/// Stops the target's tweens where they are; their completion callbacks never run.
void cancelTweens(const Node& target);
bool isTweening(const Node& target);
/// Whether a tween whose delay is over is changing the target's scale.
bool isScaling(const Node& target);

Handle delayCall(const Owner& owner, Seconds delay, std::function<void()> callback);
Handle repeatCall(const Owner& owner, Seconds period, std::function<void()> callback);
/// `callback` gets the seconds since the last frame; a frame in which no time passed calls none.
Handle everyFrame(const Owner& owner, std::function<void(double seconds)> callback);

} // namespace tessarune
