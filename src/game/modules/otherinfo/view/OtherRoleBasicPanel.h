#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class Icon;
class OtherRoleName;
class RoleAssociateMiniPanel;
class RoleVo;

/// The viewer's first page: a role's picture amid its equipment, its bonds and its particulars.
class OtherRoleBasicPanel : public Node {
public:
    /// `team` holds the models of all the player's roles, which decide the bonds.
    explicit OtherRoleBasicPanel(std::vector<int> team);

    /// For the record that replaces the one that the page was made for.
    void setTeam(std::vector<int> team) { team_ = std::move(team); }
    void updateByVo(const RoleVo& role);

private:
    void showLines(const RoleVo& role);
    void showEquipment(const RoleVo& role);

    std::vector<int> team_;
    Icon* body_ = nullptr;
    RoleAssociateMiniPanel* bonds_ = nullptr;
    OtherRoleName* name_ = nullptr;
    Node* lines_ = nullptr;
    Node* equipment_ = nullptr;
};

} // namespace tessarune
