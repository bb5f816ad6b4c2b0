#pragma once

#include "platform/display/Node.h"
#include "protocol/cards.h"

namespace tessarune {

/// Shows what a decomposition gave.
class BreakCardResultShow : public Node {
public:
    /// Puts it on the tips layer; a second call replaces what it shows.
    void pop(const protocol::DecomposeYield& yield);

private:
    void fadeOut();
};

} // namespace tessarune
