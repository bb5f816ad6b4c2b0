#include "platform/animation/Animator.h"

#include <algorithm>

namespace tessarune {

Tween& Animator::add(std::unique_ptr<Tween> tween)
{
    return *tweens_.emplace_back(std::move(tween));
}

Handle Animator::schedule(const Owner& owner, std::int64_t delayMillis, std::int64_t periodMillis,
                          std::function<void()> callback)
{
    return calls_.add(owner, nowMillis_ + std::max<std::int64_t>(1, delayMillis), periodMillis,
                      std::move(callback));
}

void Animator::cancelTweens(const Node& target)
{
    for (const auto& tween : tweens_) {
        if (tween->target_ == &target)
            tween->handle_.cancel();
    }
}

bool Animator::isTweening(const Node& target) const
{
    return std::ranges::any_of(
        tweens_, [&](const auto& tween) { return tween->target_ == &target && tween->active(); });
}

bool Animator::isScaling(const Node& target) const
{
    return std::ranges::any_of(tweens_, [&](const auto& tween) {
        return tween->target_ == &target && tween->active() && tween->scales();
    });
}

void Animator::advance(std::int64_t passedMillis)
{
    nowMillis_ += passedMillis;
    const std::size_t running = tweens_.size();
    // Frame handlers step by the frame, whatever time it took: in one where the display's clock stood
    // still, as when the calendar is set, they would move what the clock does not. Tweens that are due still
    // take their first step, which moves nothing.
    if (passedMillis > 0)
        emit(ADVANCED, static_cast<double>(passedMillis) / 1000);
    for (std::size_t index = 0; index < running; ++index)
        tweens_[index]->advance(passedMillis);
    calls_.runDue(nowMillis_);

    // Freeing a tween's callbacks can dispose objects, which may start or cancel tweens in turn.
    std::vector<std::unique_ptr<Tween>> finished;
    for (auto& tween : tweens_) {
        if (tween->active())
            continue;
        // Texts are drawn otherwise while their scale changes, so the end of such a change is drawn,
        // whether or not it moved anything in its last step.
        if (tween->scales() && *tween->targetLife_)
            tween->target_->invalidate();
        finished.push_back(std::move(tween));
    }
    std::erase(tweens_, nullptr);
}

void Animator::clear()
{
    const auto tweens = std::exchange(tweens_, {});
    const auto calls = std::exchange(calls_, {});
}

} // namespace tessarune
