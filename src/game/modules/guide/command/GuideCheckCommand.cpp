/*
 * Picks the tutorial a new player should see next. Outside a fight and up to level 6, it walks the
 * ids in ascending order and requests the first that is unfinished and whose condition holds in
 * the player's data. If none qualifies, it clears the guide.
 */
#include "game/modules/guide/command/GuideCheckCommand.h"

#include "game/global/common/Globals.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/modules/bag/model/BagModel.h"
#include "game/modules/fight/command/FightConfig.h"
#include "game/modules/guide/Notifications.h"
#include "game/modules/guide/model/GuideModel.h"
#include "game/modules/recharge/model/RechargeModel.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "game/modules/skill/model/SkillModel.h"

namespace tessarune {

namespace {

constexpr int LAST_GUIDED_LEVEL = 6;
constexpr int GOLD_FOR_A_DRAW = 400;

/// The tutorials that have a condition; the others up to `LAST` can always start.
enum Tutorial {
    SIGN_IN = 1,
    OPEN_BOXES = 2,
    WEAPON = 3,
    LINE_UP = 4,
    DRAW_HERO = 6,
    ADVANCE_HERO = 7,
    LAST = 12
};

bool canStart(int tutorial)
{
    DataModelProxy& data = dataProxy();
    switch (tutorial) {
    case SIGN_IN:
        return data.chargeModel().rewardSign.getValue(1) == RechargeModel::SIGN_CLAIMABLE;
    case OPEN_BOXES:
        return data.bagModel().getBoxNum() > 0;
    case WEAPON:
        return !data.skillcardModel().getEquipList(0, true).empty();
    case LINE_UP:
    case ADVANCE_HERO:
        return data.heroMap.size() > 1;
    case DRAW_HERO:
        // The role can still be absent, in which case the draw tutorial is not ready.
        return data.mainRoleVo && data.mainRoleVo->getGold() >= GOLD_FOR_A_DRAW;
    default:
        // Ids without a case, such as 5 or 8, need only be unfinished.
        return true;
    }
}

} // namespace

void GuideCheckCommand::execute(const Notice&)
{
    if (fightConfig().isFighting())
        return;
    GuideModel& model = dataProxy().guideModel();
    // Comes before the level check, so the tutorials are loaded for higher levels too.
    model.initGuideListMap();
    if (globals().mainRoleLv() > LAST_GUIDED_LEVEL)
        return;

    for (int tutorial = SIGN_IN; tutorial <= LAST; ++tutorial) {
        // With progress "1|2" the search begins in effect at 3, and passes on to 4 if no weapon is
        // available.
        if (!model.isFinished(tutorial) && canStart(tutorial)) {
            sendNotification(guide::SHOW_GUIDE, tutorial, 0);
            return;
        }
    }
    sendNotification(guide::CLEAR_GUIDE);
}

} // namespace tessarune
