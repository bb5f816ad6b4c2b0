#pragma once

#include "platform/runtime/Clock.h"
#include "platform/runtime/Owner.h"

namespace tessarune {

class SoundChannel;

/// The music of one battle, in place of the chapter's.
class FightMusic {
public:
    /// Fades in; battle music that plays already goes on.
    void play(bool isBoss);
    void setAudible(bool audible);
    void fadeOut();
    void endSound();

private:
    void fadeTo(double volume, Seconds time, std::function<void()> then = {});

    std::shared_ptr<SoundChannel> channel_;
    Scope fade_;
};

} // namespace tessarune
