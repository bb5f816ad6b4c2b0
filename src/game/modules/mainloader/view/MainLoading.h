#pragma once

#include "platform/runtime/Owner.h"

#include <cstdint>

namespace tessarune {

class Node;
class SimpleProgressBar;

/// The screen between the login and the hub: a random portrait, a tip and a bar that fills by the clock.
/// It lies above all the layers, and is built anew each time it is shown.
class MainLoading {
public:
    /// `addedCallback` runs once, about a second in. Does nothing while the screen is shown.
    void showSimple(std::function<void()> addedCallback);
    /// Fills the bar and fades out. Does nothing unless the screen is shown.
    void hideAndCallback(std::function<void()> callback = {});
    /// Takes the screen away at once; no callback runs.
    void dispose();

private:
    void build();
    void showTip();
    void step();

    Ref<Node> screen_;
    SimpleProgressBar* bar_ = nullptr;
    Ref<Node> tip_;

    std::function<void()> addedCallback_;
    /// Owns the fade-in and the steps.
    Scope progress_;
    std::int64_t nextStepAfterMillis_ = 0;
    int steps_ = 0;
};

} // namespace tessarune
