/*
 * Runs the result screen from the veil to the way out. setup fades the veil in and then branches:
 * a victory plays ResultWinPanel and waits for its COMPLETE before showing a fragment and the
 * continue button, while a defeat shows its panel and the button at once. The player leaves by
 * onContinue or onShortcut, and hasReturned_ lets just one of them reach the launcher's helper.
 */
#include "game/modules/fightend/view/ResultPanel.h"

#include "game/global/Kit.h"
#include "game/modules/fight/command/FightConfig.h"
#include "game/modules/fight/model/FightConst.h"
#include "game/modules/fightend/model/ResultContinueHelper.h"
#include "game/modules/fightend/view/ResultFailPanel.h"
#include "game/modules/fightend/view/ResultWinPanel.h"
#include "game/modules/fightend/view/RobChipWinResult.h"
#include "game/modules/mainui/Notifications.h"
#include "game/modules/roleinfo/model/RoleVo.h"

namespace tessarune {

namespace {

constexpr double FAIL_TOP = 23;
constexpr double CONTINUE_MARGIN = 10;
/// 继续 takes the corner of 跳过: a tap meant for that must not dismiss the result unseen.
constexpr Seconds CONTINUE_GUARD = 0.4s;

/// The level that this battle's launcher saved, or 0; no later battle may go by it.
int takeSavedLevel(const ResultContinueHelper& launcher)
{
    // The current level takes the place of the saved one. Saved 11 and now 12 returns 11, which
    // makes the win panel mark a level-up, and leaves 12 in oldLv.
    const auto role = dataProxy().mainRoleVo;
    return role && launcher.savesLevels() ? std::exchange(role->oldLv, role->getLevel()) : 0;
}

} // namespace

ResultPanel::ResultPanel(std::shared_ptr<ResultContinueHelper> continueHelper)
    : continueHelper_(std::move(continueHelper))
{
    resources().hold(*this, "ui_fight");
}

void ResultPanel::setup(const FightResult& result)
{
    // The callback holds its own copy of the result, because the caller's may be gone when the
    // fade ends.
    tween(add<Veil>(0), 0.4s).fadeTo(0.85).onComplete([this, result] {
        if (result.won)
            showWin(result);
        else
            showFail(result);
    });
}

void ResultPanel::showWin(const FightResult& result)
{
    ResultWinPanel& panel = add<ResultWinPanel>();
    // Subscribed before show, which starts the sequence that ends in COMPLETE.
    panel.on(events::COMPLETE, *this, [this, result] {
        showChip(result);
        showContinue();
    });
    const bool isHasStar = continueHelper_->trigType == ResultContinueHelper::TRIG_INSTANCE;
    panel.show(result, isHasStar, takeSavedLevel(*continueHelper_));
}

void ResultPanel::showFail(const FightResult& result)
{
    ResultFailPanel& panel = place<ResultFailPanel>({0, FAIL_TOP});
    panel.centerX(SCREEN.center().x);
    panel.showGet(result);
    panel.on(ResultFailPanel::SELECT, *this,
             [this](std::string_view notification) { onShortcut(notification); });
    showContinue();
}

// Only a robbery or a tower battle gets the large fragment view. Winning none is told to the
// player after a robbery but passes silently after the tower.
void ResultPanel::showChip(const FightResult& result)
{
    const bool isRob = continueHelper_->trigType == ResultContinueHelper::TRIG_FRAGMENT;
    if (!isRob && continueHelper_->trigType != ResultContinueHelper::TRIG_ABYSS)
        return;
    if (result.chipId > 0 && result.chipNum > 0) {
        const auto overlay = makeNode<RobChipWinResult>(result.chipId);
        overlay->on(events::CLOSE, *this, [this] { chipOverlay_.dispose(); });
        overlay->show();
        // The overlay is not added as a child here, so the reference is kept for onDispose to
        // remove it if the result goes first.
        chipOverlay_ = overlay;
    } else if (isRob) {
        simpleTip("可惜，没有抢到碎片！", {.dey = 3000ms});
    }
}

void ResultPanel::showContinue()
{
    Node& button = makeIconBtn(*this, {}, "btnContinue", [this] { onContinue(); });
    button.setPosition(SCREEN.width - button.width() - CONTINUE_MARGIN,
                       SCREEN.height - button.height() - CONTINUE_MARGIN);
    button.setTouchable(false);
    delayCall(button, CONTINUE_GUARD, [&button] { button.setTouchable(true); });
    fightConfig().endFight();
    ToolTip::ins().showBuffer();
    // The automatic return calls onContinue directly, so it does not wait for the button, which
    // takes touches only from 0.4 s.
    if (FightConst::isAutoFightBoss())
        delayCall(*this, 0.3s, [this] { onContinue(); });
}

void ResultPanel::onContinue()
{
    if (!std::exchange(hasReturned_, true))
        continueHelper_->doContinue();
}

void ResultPanel::onShortcut(std::string_view notification)
{
    // Set before anything is sent, so a second press or a pending automatic return finds it true
    // and does nothing.
    if (std::exchange(hasReturned_, true))
        return;
    continueHelper_->doFailLink();
    // The hub becomes the place to go back to before the shortcut's screen is asked to open.
    BasePanel::setCurrentGoto(mainui::BACK_TO_MAIN);
    sendNotificationNamed(notification);
}

} // namespace tessarune
