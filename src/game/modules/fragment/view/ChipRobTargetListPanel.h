#pragma once

#include "platform/display/Node.h"
#include "protocol/fragments.h"

#include <string>
#include <vector>

namespace tessarune {

class ScrollPanel;

/// The players who can be robbed of the chosen fragment. It closes when a battle is asked for.
class ChipRobTargetListPanel : public Node {
public:
    ChipRobTargetListPanel();

    void update(const std::vector<protocol::RobTarget>& list);

private:
    void rob(const std::string& targetUid);

    ScrollPanel* list_;
};

} // namespace tessarune
