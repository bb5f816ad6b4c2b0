#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class Icon;
class TextField;

/// Counts the cooldown after a challenge down and offers to clear it for gold. It emits `events::COMPLETE`
/// when the time is up.
class WorldBossReviveShow : public Node {
public:
    WorldBossReviveShow();

    /// Starts counting, from the model.
    void show();

    Icon& bg;

private:
    Icon& addBackground();
    /// False when no whole second is left.
    bool updateText();
    void clearCooldown() const;

    TextField* text_;
    std::int64_t cost_ = 0;
    Handle ticking_;
};

} // namespace tessarune
