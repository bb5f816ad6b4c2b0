/*
 * Builds the whole row once, in the constructor: each star whose index is below lit gets the lit
 * image, so 0 lights none and 10 all.
 */
#include "game/modules/hougong/view/BeastStarTiao.h"

#include "game/global/manager/ResManager.h"
#include "game/global/ui/Icon.h"
#include "game/modules/hougong/model/MaidservantVo.h"

namespace tessarune {

BeastStarTiao::BeastStarTiao(int lit)
{
    resources().hold(*this, "ui_beast");
    for (int index = 0; index < MaidservantVo::LEVELS_PER_FORM; ++index) {
        Icon& star = add<Icon>(index < lit ? "star_beast" : "star_no_beast");
        star.setX(index * star.width());
    }
}

} // namespace tessarune
