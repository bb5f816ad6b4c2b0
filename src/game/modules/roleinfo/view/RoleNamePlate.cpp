/*
 * Draws a hero's name on a ribbon with its stars beside or below, as chosen at construction.
 */
#include "game/modules/roleinfo/view/RoleNamePlate.h"

#include "game/global/Kit.h"
#include "game/modules/heros/view/StarTiao.h"

namespace tessarune {

namespace {

constexpr int NAME_SIZE = 30;
constexpr Point STARS_BESIDE{RoleNamePlate::SIZE.width - 6, 9};

} // namespace

RoleNamePlate::RoleNamePlate(Stars stars) : starPlace_(stars)
{
    setTouchable(false);
    add<Icon>("role_name_di");
    name_ = &createTf(*this, {{}, SIZE}, {}, {.size = NAME_SIZE, .isFilter = true});
    stars_ = &add<StarTiao>(0, "star_small", 0);
}

void RoleNamePlate::show(const RoleVo& role, int starCount, int addGrade)
{
    name_->setText(CommonUtil::getRoleNameString(role, true, NAME_SIZE, addGrade));
    stars_->showNum(starCount);
    // The width is taken after showNum, so it fits the new count; a row 100 wide would start at
    // (280 - 100) / 2 = 90.
    const Point below{(SIZE.width - stars_->getStarWidth()) / 2, SIZE.height};
    stars_->setPosition(starPlace_ == Stars::Beside ? STARS_BESIDE : below);
}

} // namespace tessarune
