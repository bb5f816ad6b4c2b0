#pragma once

#include "platform/display/Image.h"

namespace tessarune {

/// A picture that steps through frames. It plays, looping, from the moment it is made, on stage or not,
/// and emits `events::COMPLETE` each time its last frame has had its time.
class FrameClip : public Image {
public:
    /// Without frames it shows nothing and completes after one frame's time.
    FrameClip(std::vector<Texture> frames, double fps);

    /// Goes on from the present frame, or from the start after it has run out.
    void play();
    void pause();
    /// Pauses on the first frame.
    void stop();
    bool isPlaying() const { return ticking_.active(); }

    /// Without looping it stays on its last frame.
    void setLoop(bool loop) { loop_ = loop; }
    /// Plays once and then disposes itself, after the listeners of `events::COMPLETE`.
    void playOnceAndDispose();
    void setFps(double fps);
    double fps() const { return fps_; }
    /// Turns the order of the frames round and goes to the new first one.
    void reverse();

    int frameCount() const { return static_cast<int>(frames_.size()); }
    int currentFrame() const { return frame_; }
    void setCurrentFrame(int frame);

    /// Calls `callback` once, when `frame` is next reached or skipped over, and at the latest just before
    /// the clip completes. `stop` drops the cues that have not fired.
    Handle cue(int frame, const Owner& owner, std::function<void()> callback);

private:
    struct Cue {
        int frame;
        Handle handle;
        std::function<void()> callback;
    };

    void advance(double seconds);
    void complete();
    void fireCues(int upToFrame);
    void show(int frame);

    std::vector<Texture> frames_;
    double fps_ = 1;
    /// How far it has played, in frames.
    double progress_ = 0;
    int frame_ = 0;
    /// Counts the jumps made from outside, so that one made by a cue is noticed.
    int jumps_ = 0;
    bool loop_ = true;
    bool disposesItself_ = false;
    Handle ticking_;
    std::vector<Cue> cues_;
};

} // namespace tessarune
