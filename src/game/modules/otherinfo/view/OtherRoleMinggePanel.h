#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class OtherRoleName;
class RoleVo;

/// The viewer's second page: the first four of a role's fate cards.
class OtherRoleMinggePanel : public Node {
public:
    OtherRoleMinggePanel();

    void update(const RoleVo& role);

private:
    OtherRoleName* name_ = nullptr;
    Node* cards_ = nullptr;
};

} // namespace tessarune
