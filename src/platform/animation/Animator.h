#pragma once

#include "platform/animation/Tween.h"
#include "platform/runtime/Timers.h"

namespace tessarune {

/// The display's clock and everything that runs on it. Screens use the functions of Tween.h.
class Animator : public EventDispatcher {
public:
    /// Raised every frame in which time passed, with the seconds since the last one.
    static constexpr Event<double> ADVANCED{"advanced"};

    Tween& add(std::unique_ptr<Tween> tween);
    Handle schedule(const Owner& owner, std::int64_t delayMillis, std::int64_t periodMillis,
                    std::function<void()> callback);
    void cancelTweens(const Node& target);
    bool isTweening(const Node& target) const;
    bool isScaling(const Node& target) const;

    /// Runs frame handlers and clips, then tweens, then delayed calls. What they start waits a frame.
    void advance(std::int64_t passedMillis);
    void clear();

private:
    std::int64_t nowMillis_ = 0;
    std::vector<std::unique_ptr<Tween>> tweens_;
    TimerQueue calls_;
};

} // namespace tessarune
