#pragma once

#include "platform/display/Node.h"

namespace tessarune {

struct RankerVo;

/// One player on the arena's strip. The head opens the player menu; a nearby player can be challenged.
class JingjichangCell : public Node {
public:
    /// Builds the cell; call it once.
    void update(const RankerVo& vo);

private:
    void addHead(const RankerVo& vo, bool isOwn);
};

} // namespace tessarune
