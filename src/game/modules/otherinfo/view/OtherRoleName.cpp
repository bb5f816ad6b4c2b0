/*
 * Draws a role's name on a background with a row of stars centred below it, both refilled by each
 * update.
 */
#include "game/modules/otherinfo/view/OtherRoleName.h"

#include "game/global/Kit.h"
#include "game/modules/heros/view/StarTiao.h"
#include "game/modules/roleinfo/model/RoleVo.h"

namespace tessarune {

namespace {

constexpr Rect NAME{0, 0, 280, 48};
constexpr double STARS_TOP = 52;
constexpr int MOST_STARS = 5;

} // namespace

OtherRoleName::OtherRoleName(int fontSize) : fontSize_(fontSize)
{
    add<Icon>("role_name_di");
    name_ = &createTf(*this, NAME, "", {.size = fontSize, .isFilter = true});
    stars_ = &place<StarTiao>({0, STARS_TOP}, 0, "star_small", 0);
}

void OtherRoleName::update(const RoleVo& role)
{
    // The main role is looked up in a different table from the others. A model without a row gets
    // an empty name.
    const bool isKnown =
        static_cast<bool>(resources().findStaticData(role.isMain ? "role" : "heros", role.modelId));
    name_->setText(isKnown ? CommonUtil::getRoleNameString(role, true, fontSize_) : "");
    // A quality of 7 shows five stars. The number is set first, as the centring below reads the
    // width of the row.
    stars_->showNum(std::min(role.quality(), MOST_STARS));
    stars_->setX((NAME.width - stars_->getStarWidth()) / 2);
}

} // namespace tessarune
