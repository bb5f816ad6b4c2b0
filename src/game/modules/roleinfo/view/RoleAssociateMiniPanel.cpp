/*
 * Keeps four text fields in a two by two grid and fills them with the bonds that `Bonds` judges.
 * The other show methods gather equipment and team mates and end in showBase().
 */
#include "game/modules/roleinfo/view/RoleAssociateMiniPanel.h"

#include "game/global/Kit.h"
#include "game/modules/roleinfo/model/Bonds.h"
#include "game/modules/roleinfo/model/RoleVo.h"

namespace tessarune {

namespace {

constexpr Rect FIRST_NAME{5, 5, 138, 30};

} // namespace

RoleAssociateMiniPanel::RoleAssociateMiniPanel() : bg(add<Icon>("name_hei_di"))
{
    bg.setScaleX(1.1);
    for (int index = 0; index < std::ssize(names_); ++index) {
        // Fills row by row: index 3 is column 1, row 1, so its offset is (138, 30).
        const Point offset{FIRST_NAME.width * (index % 2), FIRST_NAME.height * (index / 2)};
        names_[index] = &createTf(*this, {FIRST_NAME.origin() + offset, FIRST_NAME.size()});
    }
}

void RoleAssociateMiniPanel::showMyHero(const RoleVo& role)
{
    showOtherRole(role, Bonds::teamMatesOf(role));
}

void RoleAssociateMiniPanel::showOtherRole(const RoleVo& role, const std::vector<int>& teamMates)
{
    showBase(role.modelId, Bonds::equipmentOf(role), teamMates);
}

void RoleAssociateMiniPanel::showBase(int modelId, const std::vector<int>& equipment,
                                      const std::vector<int>& teamMates)
{
    // Cleared first, since a hero with fewer bonds would otherwise keep names of the one before. A
    // fifth bond would make at() throw.
    for (TextField* name : names_)
        name->setText({});
    for (int index = 0; const auto& [bond, active] : Bonds::judge(modelId, equipment, teamMates))
        names_.at(index++)->setText(getFont("[" + bond.desc + "]", 22, active ? "#ffff00" : "#aaaaaa"));
}

} // namespace tessarune
