#pragma once

#include "platform/runtime/Runtime.h"

namespace tessarune {

/// Keeps the turns of the window's loop on a grid of ticks, `Runtime::FRAME_RATE` a second. A turn that ends
/// after the next tick is made up for by the turns after it, which start at once until the loop is back on
/// the grid; once the loop is a whole tick behind, the grid starts anew from then, so that it never hurries
/// through the turns that it missed. The game's time follows the clock, so missing a turn only skips a
/// drawing. A clock that stands or goes back, so that the next tick is more than two off, starts the grid
/// anew a tick from then.
class FramePacer {
public:
    static constexpr double TICK_MILLIS = 1000.0 / Runtime::FRAME_RATE;

    /// The first turn starts at this time.
    explicit FramePacer(double startMillis) : due_(startMillis) {}

    /// How long to wait, after a turn that ended at this time, for the next one to start.
    double waitAfter(double nowMillis);

private:
    /// When the turn under way was due to start.
    double due_;
};

} // namespace tessarune
