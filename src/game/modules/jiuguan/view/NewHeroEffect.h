#pragma once

#include "platform/display/Node.h"

namespace tessarune {

/// Announces one new hero: its card grows out of a burst of light. It emits `events::CLOSE` on "确定", or by
/// itself three seconds after that button has appeared.
class NewHeroEffect : public Node {
public:
    /// While paused, single heroes are not announced: for screens that present them their own way.
    /// A log-out ends the pause.
    static bool isPause();
    static void setIsPause(bool paused);

    /// A further hero replaces the one on show and starts the entrance again.
    void show(int modelId);

private:
    void showButtons();

    int newModelId_ = 0;
    Handle delayClose_;
};

} // namespace tessarune
