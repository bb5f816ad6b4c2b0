/*
 * Lays out four rows of three fields and fills them from the bonds that `Bonds` judges, in the
 * order they come. showMyHero() and showTip() also set the name plate; showBase() called directly
 * leaves the plate as it was.
 */
#include "game/modules/roleinfo/view/RoleAssociatePanel.h"

#include "game/global/Kit.h"
#include "game/modules/roleinfo/model/Bonds.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "game/modules/roleinfo/view/RoleNamePlate.h"

namespace tessarune {

namespace {

constexpr Point NAME{40, 0};
constexpr Rect FIRST_ROW{0, 62, 500, 68};
constexpr double ROW_PITCH = 69;

} // namespace

RoleAssociatePanel::RoleAssociatePanel() : name_(&place<RoleNamePlate>(NAME, RoleNamePlate::Stars::Beside))
{
    // Rows start at 62, 131, 200 and 269. Within a row the fields meet at 138 and 310 and end at
    // 486, which leaves 14 free on either side of the 500.
    for (double top = FIRST_ROW.y; BondRow & row : rows_) {
        place<ScaleIcon>({0, top}, "panel_text_di", FIRST_ROW.width, FIRST_ROW.height);
        row.name =
            &createTf(*this, {14, top, 124, FIRST_ROW.height}, {}, {.size = 28, .hAlign = HAlign::Left});
        row.bonus = &createTf(*this, {138, top, 172, FIRST_ROW.height});
        row.need = &createTf(*this, {310, top, 176, FIRST_ROW.height}, {}, {.hAlign = HAlign::Right});
        top += ROW_PITCH;
    }
}

void RoleAssociatePanel::showMyHero(const RoleVo& role)
{
    name_->show(role, role.quality());
    showBase(role.modelId, Bonds::equipmentOf(role), Bonds::teamMatesOf(role));
}

void RoleAssociatePanel::showTip(const RoleVo& role)
{
    name_->show(role, role.quality());
    // With no equipment and no team mates given, no bond has its needs met.
    showBase(role.modelId, {}, {});
}

void RoleAssociatePanel::showBase(int modelId, const std::vector<int>& equipment,
                                  const std::vector<int>& teamMates)
{
    // Blanks all rows first, because the loop below writes only as many as the hero has bonds.
    // More than four would make at() throw.
    for (const BondRow& row : rows_) {
        for (TextField* field : {row.name, row.bonus, row.need})
            field->setText({});
    }
    for (int index = 0; const auto& [bond, active] : Bonds::judge(modelId, equipment, teamMates)) {
        const BondRow& row = rows_.at(index++);
        const char* color = active ? "#ffff00" : "#cccccc";
        row.name->setText(getFont(bond.desc, 28, color));
        row.bonus->setText(getFont(bond.getPropDescStr(), 22, color));
        row.need->setText(getFont(bond.getJibanNameStr(), 22, color));
    }
}

} // namespace tessarune
