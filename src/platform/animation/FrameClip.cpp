/*
 * Steps an image through its textures by time. While the clip plays, a frame handler adds to a
 * fractional position, whose whole part picks the texture; then the due cues fire, and a clip that
 * ran out completes. Cues and listeners may call back into the clip, so its state is settled
 * before they run.
 */
#include "platform/animation/FrameClip.h"

#include "platform/animation/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tessarune {

FrameClip::FrameClip(std::vector<Texture> frames, double fps) : frames_(std::move(frames))
{
    if (frames_.empty())
        frames_.emplace_back();
    setFps(fps);
    show(0);
    play();
}

void FrameClip::play()
{
    // A clip that ran out without looping still has its position at or past the end.
    if (progress_ >= frameCount())
        setCurrentFrame(0);
    if (!isPlaying())
        ticking_ = everyFrame(*this, [this](double seconds) { advance(seconds); });
}

void FrameClip::pause()
{
    ticking_.cancel();
}

void FrameClip::stop()
{
    pause();
    setCurrentFrame(0);
    for (const Cue& cue : std::exchange(cues_, {}))
        cue.handle.cancel();
}

void FrameClip::playOnceAndDispose()
{
    loop_ = false;
    disposesItself_ = true;
    play();
}

void FrameClip::setFps(double fps)
{
    fps_ = fps > 0 ? fps : 1;
}

void FrameClip::reverse()
{
    std::ranges::reverse(frames_);
    setCurrentFrame(0);
}

void FrameClip::setCurrentFrame(int frame)
{
    show(std::clamp(frame, 0, frameCount() - 1));
    progress_ = frame_;
    // `advance` compares this count around the cues: if one of them jumped or stopped the clip,
    // the old run no longer completes.
    ++jumps_;
}

Handle FrameClip::cue(int frame, const Owner& owner, std::function<void()> callback)
{
    const auto place = std::ranges::upper_bound(cues_, frame, {}, &Cue::frame);
    return cues_.insert(place, {frame, Handle(owner), std::move(callback)})->handle;
}

void FrameClip::advance(double seconds)
{
    progress_ += seconds * fps_;
    const bool ranOut = progress_ >= frameCount();
    show(ranOut ? frameCount() - 1 : static_cast<int>(progress_));

    const int jumps = jumps_;
    // Running out also fires cues set beyond the last frame.
    fireCues(ranOut ? std::numeric_limits<int>::max() : frame_);
    if (ranOut && jumps == jumps_)
        complete();
}

void FrameClip::complete()
{
    if (loop_) {
        // Keeps the surplus time: with 4 frames, a position of 4.5 goes on at 0.5.
        progress_ = std::fmod(progress_, frameCount());
        show(static_cast<int>(progress_));
    } else {
        pause();
    }
    emit(events::COMPLETE);
    if (disposesItself_)
        dispose();
}

void FrameClip::fireCues(int upToFrame)
{
    const auto firstLater = std::ranges::upper_bound(cues_, upToFrame, {}, &Cue::frame);
    const std::vector<Cue> due(cues_.begin(), firstLater);
    // Taken out before any callback runs, because a callback may add cues or stop the clip.
    cues_.erase(cues_.begin(), firstLater);
    for (const Cue& cue : due) {
        if (alive() && cue.handle.active()) {
            cue.handle.cancel();
            cue.callback();
        }
    }
}

void FrameClip::show(int frame)
{
    frame_ = frame;
    setTexture(frames_[frame]);
}

} // namespace tessarune
