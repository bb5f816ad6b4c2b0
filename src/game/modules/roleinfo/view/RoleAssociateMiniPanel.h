#pragma once

#include "platform/display/Node.h"

#include <array>

namespace tessarune {

class Icon;
class RoleVo;
class TextField;

/// The names of a hero's bonds, the active ones in yellow: a strip of 286 x 70 to go under its picture.
class RoleAssociateMiniPanel : public Node {
public:
    RoleAssociateMiniPanel();

    /// Judged against the hero's equipment and the player's line-up.
    void showMyHero(const RoleVo& role);
    /// Another player's hero, with the models of that player's heroes.
    void showOtherRole(const RoleVo& role, const std::vector<int>& teamMates);
    void showBase(int modelId, const std::vector<int>& equipment, const std::vector<int>& teamMates);

    Icon& bg;

private:
    std::array<TextField*, 4> names_{};
};

} // namespace tessarune
