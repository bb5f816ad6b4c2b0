#pragma once

#include "platform/display/Node.h"

#include <array>

namespace tessarune {

class RoleVo;
class TextField;

/// A hero's first four bonds, lit while they are in force.
class FormationAsscociateShow : public Node {
public:
    FormationAsscociateShow();

    /// Against the present line-up and what the hero wears.
    void showMyHero(const RoleVo& hero);
    /// All three are model ids.
    void showBase(int heroId, const std::vector<int>& equipment, const std::vector<int>& mates);

private:
    std::array<TextField*, 4> boxes_{};
};

} // namespace tessarune
