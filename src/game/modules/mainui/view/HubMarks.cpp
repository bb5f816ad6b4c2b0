/*
 * Reads the models and global counters and turns them into rings, pulses and counter balls on the
 * hub's buttons. Each public function fetches its own button, works out what is waiting there, and
 * hands the result to showCount, showPulse or showRing, which also remove a mark that no longer
 * applies. Nothing is stored here, so a function can be called again after any change of its data.
 * Where a feature is gated, a closed gate returns early and leaves the button's marks as they
 * were.
 */
#include "game/modules/mainui/view/HubMarks.h"

#include "game/global/common/Constants.h"
#include "game/global/common/Globals.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/global/ui/SingleButton.h"
#include "game/modules/bag/model/BagModel.h"
#include "game/modules/challenge/model/ChallengeModel.h"
#include "game/modules/chat/model/ChatModel.h"
#include "game/modules/fragment/model/FragmentModel.h"
#include "game/modules/mainui/model/FunLevelUtil.h"
#include "game/modules/mainui/model/FunManager.h"
#include "game/modules/mainui/view/MainScreen.h"
#include "game/modules/recharge/model/RechargeModel.h"
#include "game/modules/task/model/BountyModel.h"
#include "game/modules/treasurehunt/model/TreasurehuntModel.h"
#include "game/modules/worldboss/model/WorldBossModel.h"
#include "game/modules/yuepao/model/YuePaoModel.h"
#include "platform/formats/Convert.h"

#include <algorithm>

namespace tessarune::HubMarks {
namespace {

using hub::Bottom;
using hub::Top;

constexpr char RING[] = "huan_btn_light";
constexpr Point RING_SCALE{0.87, 0.87};

// Stamina is divided by this and rounded down: 23 gives 4 fights, and 500 gives 100, which the cap
// below brings to 99.
constexpr int STAMINA_PER_FIGHT = 5;
constexpr int MOST_FIGHTS_SHOWN = 99;
constexpr int EXPLORATION_LEVEL = 5;
constexpr int SHAKES_A_DAY = 50;
constexpr int ESCORTS_A_DAY = 3;
constexpr int ARENA_FIGHTS_A_DAY = 15;

/// No ball unless the count is above 0.
void showCount(SingleButton& button, std::int64_t count, double scale, Point offset)
{
    if (count > 0)
        button.showSmallBallTip(toInt(static_cast<double>(count)), scale, "tip_ball_red", offset);
    else
        button.hideSmallBallTip();
}

void showPulse(SingleButton& button, bool shown, double alpha)
{
    if (shown)
        button.showWhiteLight("btnLight3", alpha);
    else
        button.hideWhiteLight();
}

// Widened before the subtraction, so that an extreme used count can't overflow an int. The result
// goes below 0 when more was used than allowed, as 3 - 4 = -1, which showCount on its own treats
// as nothing left.
std::int64_t leftOf(int allowance, int used)
{
    return std::int64_t{allowance} - used;
}

bool isOpen(std::string_view key)
{
    return FunLevelUtil::isFunOpen(key, false);
}

} // namespace

void showRing(SingleButton& button, bool shown, Point offset)
{
    if (shown)
        button.showRoundLight(RING, offset, RING_SCALE);
    else
        button.hideRoundLight();
}

void stages(MainScreen& screen)
{
    SingleButton& button = screen.getTopButton(Top::Stages);
    const int fights = std::min(MOST_FIGHTS_SHOWN, globals().tili / STAMINA_PER_FIGHT);
    // The ring is lit whatever the stamina, and without RING_SCALE, hence not through showRing.
    button.showRoundLight(RING, {0, 1});
    showPulse(button, fights > 0, 0.75);
    showCount(button, fights, 1.2, {-9, 9});
}

void exploration(MainScreen& screen)
{
    if (globals().mainRoleLv() < EXPLORATION_LEVEL)
        return;
    SingleButton& button = screen.getBtnQiyu();
    const int charges = dataProxy().xunbaoModel().currentNum;
    showRing(button, charges > 0);
    showPulse(button, charges > 0, 0.99);
    showCount(button, charges, 1.2, {-2, 8});
}

void welfare(MainScreen& screen)
{
    SingleButton& button = screen.getTopButton(Top::Welfare);
    showRing(button, true);
    showPulse(button, true, 0.5);
}

void moneyTree(MainScreen& screen)
{
    if (!FunManager::getInstance().isOpen(FunManager::MONEYTREE))
        return;
    SingleButton& button = screen.getBtnZhaocai();
    const std::int64_t shakes = leftOf(SHAKES_A_DAY, dataProxy().moneytree_usenum);
    showPulse(button, shakes > 0, 0.75);
    showCount(button, shakes, 1.2, {-3, 2});
}

// Sets only the ring and the pulse, while dailyCount sets only the ball, so the two can run in
// either order on their shared button.
void worldBoss(MainScreen& screen)
{
    SingleButton& button = screen.getTopButton(Top::Daily);
    const bool isOn = dataProxy().worldBossModel().state > 0;
    showRing(button, isOn);
    showPulse(button, isOn, 0.7);
}

void dailyCount(MainScreen& screen)
{
    if (!isOpen(FunLevelUtil::FUN_YUNBIAO))
        return;
    const std::int64_t escorts = leftOf(ESCORTS_A_DAY, dataProxy().yuepaoModel().yuepaoNum);
    // One ball stands for two features: 1 escort used and a currentTuneNum of 4 show 2 + 4 = 6.
    showCount(screen.getTopButton(Top::Daily), escorts + dataProxy().bountyModel().currentTuneNum, 1.1,
              {-5, 5});
}

void arena(MainScreen& screen)
{
    if (!isOpen(FunLevelUtil::FUN_JINGJICHANG))
        return;
    const std::int64_t fights = leftOf(ARENA_FIGHTS_A_DAY, dataProxy().challengeModel().fightNum);
    showCount(screen.getTopButton(Top::Arena), fights, 1.2, {-3, 5});
}

void monthCard(MainScreen& screen)
{
    const RechargeModel& model = dataProxy().chargeModel();
    // The ring stays until the card is bought and today's collection is made; either one missing
    // keeps it lit.
    const bool isDone = model.isHadBuyMonthCard && model.isHadGetTodayFromJbp;
    showRing(screen.getMonthCardBtn(), !isDone, {0, -5});
}

void fragments(MainScreen& screen)
{
    const FragmentModel& model = dataProxy().fragmentModel();
    if (isOpen(FunLevelUtil::FUN_MINGGE)) {
        SingleButton& button = screen.getBottomButton(Bottom::Equipment);
        const bool isComplete = model.getHasEnoughChip(Constants::CARD_EQUIP);
        showPulse(button, isComplete, 0.6);
        // The flag counts as 1 or 0, so the ball reads 1 however many chips there are.
        showCount(button, isComplete, 1, {-3, 1});
    }
    if (isOpen(FunLevelUtil::FUN_CHIPROB)) {
        SingleButton& button = screen.getBottomButton(Bottom::Robbing);
        // Pulses for either reason, though the ball below counts currentNum alone, so the button
        // can pulse without a ball.
        showPulse(button, model.currentNum > 0 || model.getHasEnoughChip(Constants::CARD_MINGGE), 0.6);
        showCount(button, model.currentNum, 1.2, {-4, 5});
    }
}

void friends(MainScreen& screen)
{
    // An empty buffer leaves the marks alone; a held value sets or clears both of them at once.
    if (const auto isUnread = ChatModel::bufferFriendChat()) {
        SingleButton& button = screen.getBottomButton(Bottom::Friends);
        showPulse(button, *isUnread, 0.5);
        showCount(button, *isUnread, 1.1, {});
    }
}

void chat(MainScreen& screen)
{
    if (const auto isUnread = ChatModel::buffer()) {
        showPulse(screen.btnChat(), *isUnread, 0.5);
        showCount(screen.btnChat(), *isUnread, 1, {-3, 2});
    }
}

void bag(MainScreen& screen)
{
    showCount(screen.btnBag(), dataProxy().bagModel().getBoxNum(), 1, {-3, 2});
}

} // namespace tessarune::HubMarks
