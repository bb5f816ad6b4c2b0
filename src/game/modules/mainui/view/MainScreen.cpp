/*
 * Builds the hub and keeps its changing parts up to date. The constructor adds everything in
 * drawing order, from the background up, and makes the top and bottom buttons from the hub tables;
 * their vectors are then indexed by enum, so table order and enum order must agree. The carousel,
 * the letter and the countdown come later, made on demand by the update methods. Since a new child
 * covers older ones, buttons that overlap the carousel are raised again afterwards.
 */
#include "game/modules/mainui/view/MainScreen.h"

#include "game/global/Kit.h"
#include "game/modules/bag/Notifications.h"
#include "game/modules/chat/Notifications.h"
#include "game/modules/chat/model/ChatModel.h"
#include "game/modules/mainui/command/NoticeCommand.h"
#include "game/modules/mainui/view/CardViewArea.h"
#include "game/modules/mainui/view/HubMarks.h"
#include "game/modules/mainui/view/InfoBar.h"
#include "game/modules/recharge/model/RechargeModel.h"
#include "platform/runtime/Runtime.h"

namespace tessarune {
namespace {

using hub::Top;

constexpr double INFO_BAR_BOTTOM = 92;

// The top row is laid out leftwards from the right edge.
constexpr double TOP_ROW_RIGHT = 1071;
// Each button's left edge lies one step further left: 1071 - 115 = 956, then 841.
constexpr double TOP_ROW_STEP = 115;
constexpr double TOP_ROW_BOTTOM = INFO_BAR_BOTTOM + 88;
constexpr Point STAGES_NUDGE{0, 4};
constexpr Point OL_REWARD_NUDGE{-10, -2};
constexpr Point MONTH_CARD_DROP{0, 105};
constexpr Point LOTTERY_DROP{0, 125};
/// The left end of the row: the online reward's place, or the month card's when no reward is left.
constexpr Point HOME{36, INFO_BAR_BOTTOM + 5};
constexpr Size COUNTDOWN{128, 32};

constexpr double CAROUSEL_TOP = 197;
constexpr double CAROUSEL_ARROW_ASIDE = 508;
constexpr double CAROUSEL_ARROW_Y = 359;

constexpr double BOTTOM_BAR_TOP = 591;
constexpr Rect STRIP{SCREEN.center().x + 8 - 400, BOTTOM_BAR_TOP - 39, 800, 88};
constexpr double STRIP_MARGIN = 16;
constexpr double STRIP_STEP = 113;
constexpr double STRIP_ARROW_ASIDE = 421;
constexpr double STRIP_ARROW_Y = BOTTOM_BAR_TOP + 33;

constexpr Point CHAT{15, 561};
constexpr Point BAG{SCREEN.width - 88, SCREEN.height - 85};
constexpr Point LETTER{SCREEN.width - 95, SCREEN.height - 155};

constexpr Seconds ATTENTION_TIME = 20s;
constexpr int LOTTERY_ALWAYS_LIT_BELOW = 20;

bool tossCoin()
{
    return runtime().random().between(0, 99) > 50;
}

SingleButton& addFeatureButton(Node& parent, double x, double bottom, const hub::ButtonEntry& entry)
{
    SingleButton& button = makeIconBtn(parent, {}, entry.icon);
    // Standing the buttons on a common bottom line evens out pictures of different heights.
    button.setPosition(x, bottom - button.height());
    button.bindData = entry;
    return button;
}

void openChat()
{
    // Once emptied, the buffer makes HubMarks::chat leave the button's marks alone until it is
    // filled again.
    ChatModel::buffer().reset();
    sendNotification(chat::SHOW_CHAT);
}

} // namespace

MainScreen::MainScreen()
{
    resources().hold(*this, {"ui_main_atlas", "bg_main", "herocard"});
    Icon& background = add<Icon>("bg_main");
    background.setSize(SCREEN.width, SCREEN.height);
    // It stays while the lights on the buttons over it turn.
    background.setLayer(true);
    infoBar_ = &add<InfoBar>();
    addBottomBar();
    btnChat_ = &makeIconBtn(*this, CHAT, "btn_b_chat", openChat);
    addTopButtons();
    addBottomStrip();
    addArrows("mian_arrow_big", CAROUSEL_ARROW_ASIDE, CAROUSEL_ARROW_Y);
    // Needs the top buttons, and comes after the arrows so that the month card and the lottery lie
    // above them.
    raiseSideButtons();
    btnBag_ = &makeIconBtn(*this, BAG, "btn_b_bag", [] { sendNotification(bag::OPEN_BAG); });
    drawAttention();
}

void MainScreen::addBottomBar()
{
    place<Icon>({0, BOTTOM_BAR_TOP}, "main_buttom");
    addArrows("buttom_arrow", STRIP_ARROW_ASIDE, STRIP_ARROW_Y);
}

void MainScreen::addArrows(std::string_view picture, double fromCenter, double y)
{
    for (const int side : {-1, 1}) {
        Icon& arrow = add<Icon>(picture);
        // The left arrow (side -1) gets scale 1 and the right one -1, so one picture serves both,
        // mirrored.
        arrow.setScaleX(-side);
        arrow.centerAt({SCREEN.center().x + side * fromCenter, y});
    }
}

void MainScreen::addTopButtons()
{
    double x = TOP_ROW_RIGHT;
    for (const hub::ButtonEntry& entry : hub::TOP_BUTTONS) {
        x -= TOP_ROW_STEP;
        SingleButton& button = addFeatureButton(*this, x, TOP_ROW_BOTTOM, entry);
        // The capture refers to the table's own entry; a loop variable held by value would be gone
        // by the time of the tap.
        button.onTriggered(*this, [&entry] { entry.press(); });
        topButtons_.push_back(&button);
    }
    const auto placeBy = [this](Top which, Top anchor, Point offset) {
        getTopButton(which).setPosition(getTopButton(anchor).position() + offset);
    };
    // The order matters: the month card and the lottery hang from buttons that are nudged first.
    // The lottery ends up 4 + 125 = 129 below the place Stages had in the row.
    placeBy(Top::Stages, Top::Stages, STAGES_NUDGE);
    placeBy(Top::OnlineReward, Top::OnlineReward, OL_REWARD_NUDGE);
    placeBy(Top::MonthCard, Top::OnlineReward, MONTH_CARD_DROP);
    placeBy(Top::Lottery, Top::Stages, LOTTERY_DROP);
}

void MainScreen::addBottomStrip()
{
    auto& strip =
        place<ScrollPanel>(STRIP.origin(), ScrollPanel::HORIZONTAL_ONLY, STRIP.width, STRIP.height, true);
    strip.setEndPadding(STRIP_MARGIN);
    for (const hub::ButtonEntry& entry : hub::BOTTOM_BUTTONS) {
        // Gives 16, 129, 242 and so on, from the count before the new button is added.
        const double x = STRIP_MARGIN + STRIP_STEP * static_cast<double>(bottomButtons_.size());
        bottomButtons_.push_back(&addFeatureButton(strip, x, STRIP.height, entry));
    }
    // The strip judges the tap, so that a finger which scrolls it a little still presses.
    strip.on(ScrollPanel::TRIGGERED, *this, [this](const Touch& touch) {
        // These buttons have no press handler of their own; the first one whose bounds hold the
        // touch is pressed through the entry stored in its bindData.
        for (const SingleButton* button : bottomButtons_) {
            if (button->stageBounds().contains(touch.position))
                return std::any_cast<hub::ButtonEntry>(button->bindData).press();
        }
    });
}

/// By chance, the shop and the lottery call for attention for a while.
void MainScreen::drawAttention()
{
    if (tossCoin()) {
        infoBar_->startShopPulse();
        delayCall(*this, ATTENTION_TIME, [this] {
            infoBar_->stopShopPulse();
            getBtnTaiyi().hideRoundLight();
        });
    }
    // A toss of its own, so ring and pulse can come together, singly or not at all; below level 20
    // the ring is lit whatever falls.
    if (tossCoin() || globals().mainRoleLv() < LOTTERY_ALWAYS_LIT_BELOW)
        HubMarks::showRing(getBtnTaiyi(), true, {0, -5});
}

SingleButton& MainScreen::getTopButton(hub::Top which) const
{
    return *topButtons_[static_cast<std::size_t>(which)];
}

SingleButton& MainScreen::getBottomButton(hub::Bottom which) const
{
    return *bottomButtons_[static_cast<std::size_t>(which)];
}

SingleButton& MainScreen::btnShop() const
{
    return infoBar_->btnShop();
}

void MainScreen::initCards()
{
    if (!cardView_)
        updateCards();
}

void MainScreen::updateCards()
{
    if (!cardView_) {
        cardView_ = &place<CardViewArea>({(SCREEN.width - CardViewArea::viewWidth) / 2, CAROUSEL_TOP});
        cardView_->on(events::TRIGGERED, *this, [] { hub::FORMATION.press(); });
    }
    cardView_->initHeros();
    raiseSideButtons();
}

/// These reach into the carousel, which would take their touches.
void MainScreen::raiseSideButtons()
{
    getMonthCardBtn().bringToFront();
    getBtnTaiyi().bringToFront();
    if (letter_)
        letter_->bringToFront();
}

void MainScreen::showSysMsg(int count)
{
    if (count == 0)
        return letter_.dispose();
    // One button is kept and reused; only its ball and its place in front are renewed.
    if (!letter_)
        letter_ = makeIconBtn(*this, LETTER, "msg_xinjian", [this] { emit(MESSAGE_TRIGED); });
    letter_->bringToFront();
    letter_->showSmallBallTip(count);
}

void MainScreen::updateOlrewardBtn()
{
    const RechargeModel& model = dataProxy().chargeModel();
    const bool isOffered = static_cast<bool>(model.onLineReward);
    const bool isReady = model.olNextRewardTime == 0;
    SingleButton& button = getOlRewardBtn();
    showOlrewardSlot(isOffered);
    HubMarks::showRing(button, isOffered && isReady);

    // Removed on every call, so repeated updates never stack countdowns. The new one is placed
    // after showOlrewardSlot, which may have moved the button.
    countdown_.dispose();
    if (!isOffered || isReady)
        return;
    const Point corner{button.bounds().center().x - COUNTDOWN.width / 2, button.bounds().bottom() - 6};
    countdown_ =
        createTf(*this, {corner, COUNTDOWN}, {}, {.size = 21, .color = GameDefaultTheme::YELLOW_NORMAL});
    countdown_->setFilter(GameDefaultTheme::BLACK_FILTERS);
    TimerCall::registerCall(*countdown_, [this] { countDownOlreward(); });
    // Fills in the text at once rather than at the first tick. It may also dispose of countdown_,
    // so nothing may use that field after this call.
    countDownOlreward();
}

void MainScreen::showOlrewardSlot(bool shown)
{
    SingleButton& button = getOlRewardBtn();
    // Only a button that reappears is moved, to (26, 95); the month card then goes 105 below it,
    // to (26, 200), or takes HOME itself at (36, 97) when the reward is gone.
    if (shown && !button.visible())
        button.setPosition(HOME + OL_REWARD_NUDGE);
    button.setVisible(shown);
    getMonthCardBtn().setPosition(shown ? button.position() + MONTH_CARD_DROP : HOME);
}

void MainScreen::countDownOlreward()
{
    RechargeModel& model = dataProxy().chargeModel();
    const std::int64_t remaining = model.olSecondsLeft();
    if (remaining > 0)
        return countdown_->setText(CommonUtil::parseTime(remaining));
    // Storing 0 marks the reward as ready; without it updateOlrewardBtn would make a new countdown
    // and call back here without end.
    model.olNextRewardTime = 0;
    updateOlrewardBtn();
}

} // namespace tessarune
