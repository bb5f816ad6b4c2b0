/*
 * Lays out the two boxes, the piece's name, picture and stars, and the silver bar, all still
 * without a piece. The constructor makes these children before a derived panel adds its own lines
 * and buttons. A derived panel then calls showPiece, which sets the target, and only after that
 * showProperties, which reads it.
 */
#include "game/modules/equip/view/EquipWorkPanel.h"

#include "game/global/Kit.h"
#include "game/global/ui/YuanbaoTiao.h"
#include "game/modules/heros/view/StarTiao.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "game/modules/skill/model/SkillUtil.h"
#include "game/modules/skill/model/SkillVo.h"
#include "game/modules/skill/view/CardParts.h"

namespace tessarune {

namespace {

using namespace CardParts;

constexpr Point SILVER_BAR{20, 20};
constexpr Rect NAME{393, 110, 280, 44};
constexpr Point ICON_CENTER{533, 208};
constexpr double ICON_SCALE = 1.2;
constexpr double STARS_Y = 262;
constexpr Rect FIRST_LINE{268, 354, 250, 46};
constexpr Rect PROPERTIES{544, 324, 280, 152};

} // namespace

EquipWorkPanel::EquipWorkPanel(bool hasNameStrip)
{
    resources().hold(*this, {"ui_equip_tips", "equipItem"});
    addFrame(*this, PIECE_BOX, "panel_heidi");
    if (hasNameStrip)
        addCentered(*this, NAME.center(), "role_name_di", 0.9);
    name_ = &createTf(*this, NAME);
    icon = &add<Icon>();
    icon->setScale(ICON_SCALE);
    // Only the height is settled here; showPiece sets x once the number of stars is known.
    stars_ = &place<StarTiao>({0, STARS_Y}, 0);

    addFrame(*this, FIGURES, "panel_heidi");
    properties_ = &createTf(*this, PROPERTIES, "", {.hAlign = HAlign::Left});
    properties_->setLeading(10);
    silver_ = &place<YuanbaoTiao>(SILVER_BAR);
    updateYuanbao();
}

void EquipWorkPanel::updateYuanbao()
{
    silver_->update(dataProxy().mainRoleVo->getSilver(), 163, 37, "icon_sliver");
}

void EquipWorkPanel::showPiece(std::shared_ptr<SkillVo> piece)
{
    // The piece must not be null, as the lines below read it at once.
    targetEquipVo = std::move(piece);
    name_->setText(SkillUtil::getEquipNameStr(*targetEquipVo, true, 28));
    icon->reset(targetEquipVo->icon);
    icon->centerAt(ICON_CENTER);
    stars_->showNum(targetEquipVo->quality);
    // Measured after showNum, so that the row just drawn is centred on x 533; a row 100 wide would
    // start at 483.
    stars_->setX(ICON_CENTER.x - stars_->getStarWidth() / 2);
}

void EquipWorkPanel::showProperties(int addLevels, int addGrades)
{
    properties_->setText(SkillUtil::getSkillPropStr(*targetEquipVo, 22, "#00fafd", addLevels, addGrades));
}

TextField& EquipWorkPanel::addFigureLine(int line)
{
    Rect box = FIRST_LINE;
    box.y += line * box.height;
    return createTf(*this, box, "", {.size = 24, .hAlign = HAlign::Left});
}

} // namespace tessarune
