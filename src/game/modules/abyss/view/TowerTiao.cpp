/*
 * Draws one tower point and starts its battle. reset stores the record and its state, and a later
 * tap decides by that stored state alone, so a tile has to be reset again after the climb moves
 * on.
 */
#include "game/modules/abyss/view/TowerTiao.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/abyss/model/AbyssModel.h"
#include "game/modules/fight/Notifications.h"
#include "game/modules/fight/command/FightConfig.h"
#include "game/modules/fightend/Notifications.h"
#include "game/modules/fightend/model/ResultContinueHelper.h"
#include "game/modules/mainui/Notifications.h"
#include "game/modules/roleinfo/Notifications.h"
#include "protocol/tower.h"

namespace tessarune {

namespace {

constexpr Rect TITLE_COLUMN{54, 12, 40, 124};
constexpr Rect NAME_LINE{0, 398, 148, 44};

std::string_view backgroundOf(int state)
{
    // Any state other than open or passed gets the closed picture.
    return state == AbyssModel::STATE_OPEN     ? "t_cell_doing"
           : state == AbyssModel::STATE_PASSED ? "t_cell_passed"
                                               : "t_cell_close";
}

} // namespace

TowerTiao::TowerTiao()
{
    background_ = &add<Icon>("t_cell_close");
    Icon& overlay = add<Icon>("t_cell_down");
    overlay.setAlpha(0.5);
    setPressedOverlay(overlay);

    createTf(*this, TITLE_COLUMN, "通天塔", {.size = 32, .isFilter = true});
    name_ = &createTf(*this, NAME_LINE, {},
                      {.size = 32, .color = GameDefaultTheme::YELLOW_NORMAL, .isFilter = true});
}

void TowerTiao::reset(const std::shared_ptr<GuankaVo>& vo)
{
    vo_ = vo;
    // Written into the shared record, where the strip reads it right after this call to find the
    // open point.
    vo->state = dataProxy().abyssModel().getPointState(*vo);
    background_->reset(backgroundOf(vo->state));
    // allIndex runs through the whole tower: floor 3 with allIndex 25 gives 25 - 2 * 10 = 5, shown
    // as "3-5".
    name_->setText(
        fmt::format("{}-{}", vo->groupId, vo->allIndex - (vo->groupId - 1) * AbyssModel::POINTS_PER_FLOOR));
}

void TowerTiao::onTapped()
{
    if (!vo_ || vo_->state != AbyssModel::STATE_OPEN)
        return;
    // Too little stamina leads to the purchase window and sends no request.
    if (globals().tili < vo_->stamina)
        return sendNotification(mainui::SHOW_TILI_BUY);

    // All local preparation comes before the request, so it is in place when the server's answer
    // arrives.
    sendNotification(roleinfo::SAVE_OLD_EXP);
    sendNotification(fight::DATA, std::to_string(vo_->fightBg));
    fightConfig().beginFight();
    sendNotification(fightend::SET_CONTINUE_CMD, ResultContinueHelper(ResultContinueHelper::TRIG_ABYSS));
    connection().send(protocol::FightTowerPoint{vo_->id});
}

} // namespace tessarune
