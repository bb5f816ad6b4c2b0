#include "game/modules/fight/command/FightConfig.h"

#include "game/global/common/Globals.h"
#include "game/global/manager/ResManager.h"
#include "game/global/tips/ToolTip.h"
#include "game/modules/fight/view/WaitingScreen.h"
#include "game/modules/mainui/model/FunLevelUtil.h"
#include "platform/animation/Tween.h"

namespace tessarune {

namespace {

/// As long as the spinner waits.
constexpr Seconds REPORT_TIME_OUT = 120s;

} // namespace

void FightConfig::beginFight()
{
    isFighting_ = true;
    awaitsReport_ = true;
    timeOut_.cancel();
    timeOut_ = delayCall(globals().login(), REPORT_TIME_OUT, [this] { requestFailed(); });
    // The request and the server's battle stand between the tap and the curtain that opens with the report.
    WaitingScreen::decodeLoadingAhead();
}

void FightConfig::reportArrived()
{
    awaitsReport_ = false;
    timeOut_.cancel();
}

void FightConfig::endFight()
{
    reportArrived();
    isFighting_ = false;
}

void FightConfig::requestFailed()
{
    if (!awaitsReport_)
        return;
    endFight();
    // Nor will the loading animation come that was decoded for it.
    resources().decodeAhead({});
    // No result screen will come to release what was held back meanwhile.
    ToolTip::ins().showBuffer();
    FunLevelUtil::checkBuffer();
}

} // namespace tessarune
