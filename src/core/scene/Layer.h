#pragma once

#include "platform/display/Node.h"

namespace tessarune {

/// One of the display's permanent containers, which screens fill and a log-out empties.
class Layer : public Node {
public:
    /// Disposes everything on it; the layer itself stays.
    void clear() { disposeChildren(); }
};

} // namespace tessarune
