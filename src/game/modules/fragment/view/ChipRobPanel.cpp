/*
 * Shows the fragments to rob for as a horizontal strip, with the attempts left, a countdown and a
 * report button. `initUi` creates these widgets, so the three update methods need it to have run.
 * Each of them reads the fragment model anew and can be called without the others. From the first
 * `updateNumInfo` on, a frame handler keeps the countdown current.
 */
#include "game/modules/fragment/view/ChipRobPanel.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/fragment/Notifications.h"
#include "game/modules/fragment/model/FragmentModel.h"
#include "game/modules/fragment/view/ChipTiao.h"
#include "game/modules/fragment/view/ChipTiaoMinge.h"
#include "game/modules/skill/view/CardParts.h"
#include "protocol/fragments.h"

#include <algorithm>
#include <tuple>

namespace tessarune {

namespace {

constexpr double ATTEMPTS_X = 20;
constexpr double COUNTDOWN_X = 286;
constexpr Rect COUNTER{0, 62, 254, 38};
constexpr double COUNTER_INSET = 14;
constexpr Point REPORT_BUTTON{890, 44};
constexpr Rect STRIP{ChipTiao::STRIP_X, 131, ChipTiao::STRIP_WIDTH, 394};
constexpr Rect NOTE{233, 558, 600, 34};

} // namespace

void ChipRobPanel::updateCards()
{
    auto chips = dataProxy().fragmentModel().getCanRobChipList();
    // Lowest quality first and, within one quality, lowest model: (2, 7) comes before (3, 1).
    std::ranges::stable_sort(chips, {},
                             [](const auto& chip) { return std::tuple(chip->quality, chip->model); });
    strip_->disposeChildren();
    for (const auto& chip : chips)
        ChipTiao::appendTo<ChipTiaoMinge>(*strip_).reset(*chip);
}

void ChipRobPanel::updateNumInfo()
{
    attempts_->setText(fmt::format("{}/{}", dataProxy().fragmentModel().currentNum, FragmentModel::NUM_MAX));
    showCountdown();
    // Later calls keep the running subscription that `ticking_` holds instead of adding another.
    if (!ticking_.active())
        ticking_ = onFrame([this](double) { showCountdown(); });
}

void ChipRobPanel::updateEventNum()
{
    if (const int unread = dataProxy().fragmentModel().eventNewNum; unread > 0)
        reportButton_->showSmallBallTip(unread, 1.2);
    else
        reportButton_->hideSmallBallTip();
}

void ChipRobPanel::initUi()
{
    resources().hold(*this, {"ui_chip", "card_mingge"});
    BasePanel::initUi();
    // The values given here and for the countdown only fill the fields until `updateNumInfo`
    // writes the real ones.
    attempts_ = &addCounter(ATTEMPTS_X, "可抢夺次数：", "15/15");
    countdown_ = &addCounter(COUNTDOWN_X, "次数回复：", "05:15");
    // Asks for the report screen first and then for the events, without waiting for the server's
    // answer.
    reportButton_ = &makePanelBtn(*this, REPORT_BUTTON, "战报", [] {
        sendNotification(fragment::SHOW_FIGHT_REPORT);
        connection().send(protocol::AskRobEvents{});
    });
    strip_ = &CardParts::addStrip(*this, STRIP);
    createTf(*this, NOTE, "抢夺次数每30分钟增加一次，上限为15次",
             {.color = GameDefaultTheme::DISABLED_TEXT_COLOR, .isFilter = true});
}

TextField& ChipRobPanel::addCounter(double x, std::string label, std::string value)
{
    // Label and value share this rectangle, one aligned left and the other right. The inset comes
    // off both sides: for x = 20 it starts at 34 and is 254 - 28 = 226 wide.
    const Rect inside{x + COUNTER_INSET, COUNTER.y, COUNTER.width - 2 * COUNTER_INSET, COUNTER.height};
    createTf(*this, inside, std::move(label), {.hAlign = HAlign::Left});
    return createTf(*this, inside, std::move(value),
                    {.color = GameDefaultTheme::YELLOW_NORMAL, .hAlign = HAlign::Right});
}

void ChipRobPanel::showCountdown()
{
    countdown_->setText(CommonUtil::parseTime(dataProxy().fragmentModel().secondsToNextAttempt()));
}

} // namespace tessarune
