#pragma once

#include "platform/display/Node.h"

#include <array>

namespace tessarune {

class RoleNamePlate;
class RoleVo;
class TextField;

/// The table of a hero's bonds under its name: what each is called, gives and needs.
class RoleAssociatePanel : public Node {
public:
    RoleAssociatePanel();

    /// Judged against the hero's equipment and the player's line-up.
    void showMyHero(const RoleVo& role);
    /// A preview, with every bond inactive.
    void showTip(const RoleVo& role);
    void showBase(int modelId, const std::vector<int>& equipment, const std::vector<int>& teamMates);

private:
    struct BondRow {
        TextField* name;
        TextField* bonus;
        TextField* need;
    };

    RoleNamePlate* name_;
    std::array<BondRow, 4> rows_{};
};

} // namespace tessarune
