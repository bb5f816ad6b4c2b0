#pragma once

#include "platform/display/Node.h"

namespace tessarune {

/// The first page of the intro story: six lines of narration over the riverside. It emits `events::CLOSE`
/// once it has faded out.
class StoryBackgroundDesc : public Node {
public:
    /// Puts the page on the scene layer and starts it.
    void play();

private:
    void showLine(std::size_t index);
    void showContinueHint();
    void fadeOut();

    /// Owns the two ways of going on: a touch, and the time running out.
    Scope waitingToGoOn_;
};

} // namespace tessarune
