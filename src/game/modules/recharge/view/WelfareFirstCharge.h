#pragma once

#include "platform/display/Node.h"

namespace tessarune {

/// The tab that shows the gift for a first top-up, which the server grants unasked.
class WelfareFirstCharge : public Node {
public:
    WelfareFirstCharge();
};

} // namespace tessarune
