#pragma once

#include "platform/display/Node.h"

namespace tessarune {

/// A strip above every screen on which the old combat power gives way to the new.
class PowerUpEffect {
public:
    /// Replaces an effect that is still running.
    void play(std::int64_t fromValue, std::int64_t toValue);
    void dispose() { strip_.dispose(); }

private:
    Ref<Node> strip_;
};

} // namespace tessarune
