#pragma once

#include "platform/display/Node.h"

namespace tessarune {

/// The banner that names a skill for the length of one step.
class FightSkillReport : public Node {
public:
    /// Shows it on the tips layer, above the user's place on the screen or, without one, at the top. None
    /// for an unknown skill.
    static Ref<Node> reportSkillName(int skillId, std::optional<Point> posPoint);

    FightSkillReport(std::string name, std::optional<Point> posPoint);
};

} // namespace tessarune
