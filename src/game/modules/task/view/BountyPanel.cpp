/*
 * Fills the strip of bounty cards from BountyModel and keeps it current. updateCells rebuilds the
 * whole strip, while updateCell and delCell change one card found by its uid; these share cells_,
 * whose pointers refer to children of row_. The countdown runs apart from the cards: updateTimer
 * registers a timer that calls tick until the refresh time has passed or the panel is off the
 * stage.
 */
#include "game/modules/task/view/BountyPanel.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/task/model/BountyModel.h"
#include "game/modules/task/view/BountyCell.h"
#include "protocol/tasks.h"

#include <algorithm>

namespace tessarune {

namespace {

constexpr double HEADER_TOP = 75;
constexpr Rect ROW{39, 115, 988, 429};
constexpr double CARD_STEP = 202;
constexpr TextOptions LABEL{.hAlign = HAlign::Right, .isFilter = true};
constexpr TextTiaoOptions VALUE{.color = 0xEAD50B};

} // namespace

BountyPanel::BountyPanel()
{
    resources().hold(*this, "ui_bounty");
    createTf(*this, {40, HEADER_TOP, 126, 34}, "可接数量：", LABEL);
    count_ = &place<TextTiao>({168, HEADER_TOP}, 120, "1/5", VALUE);
    createTf(*this, {670, HEADER_TOP, 206, 34}, "距离下次刷新：", LABEL);
    countdown_ = &place<TextTiao>({878, HEADER_TOP}, 140, "05:23", VALUE);

    row_ = &place<ScrollPanel>(ROW.origin(), ScrollPanel::HORIZONTAL_ONLY, ROW.width, ROW.height);
    emptyText_ = &createTf(*this, ROW, "本时段已经没有可接的悬赏令了", {.size = 26, .isFilter = true});
    emptyText_->setVisible(false);
}

void BountyPanel::reqinfo()
{
    connection().send(protocol::AskBounties{});
}

void BountyPanel::updateCells()
{
    // Disposing the cards leaves the pointers in cells_ dangling, so both are emptied before a new
    // card is added.
    row_->disposeChildren();
    cells_.clear();
    for (const auto& order : dataProxy().bountyModel().getTaskList()) {
        cells_.push_back(&row_->add<BountyCell>());
        cells_.back()->update(order);
    }
    layOut();
    emptyText_->setVisible(cells_.empty());
}

BountyCell* BountyPanel::findCell(const std::string& uid) const
{
    const auto found = std::ranges::find(cells_, uid, &BountyCell::uid);
    return found == cells_.end() ? nullptr : *found;
}

void BountyPanel::updateCell(const std::string& uid)
{
    if (BountyCell* cell = findCell(uid))
        cell->update(dataProxy().bountyModel().getTask(uid));
}

void BountyPanel::delCell(const std::string& uid)
{
    if (BountyCell* cell = findCell(uid)) {
        // Dropped from cells_ before it is disposed, so that layOut meets living cards only and
        // closes the gap.
        std::erase(cells_, cell);
        cell->dispose();
        layOut();
    }
}

void BountyPanel::layOut()
{
    for (int position = 0; position < std::ssize(cells_); ++position)
        cells_[position]->setX(CARD_STEP * position);
}

void BountyPanel::updateNum()
{
    count_->setText(
        fmt::format("{}/{}", dataProxy().bountyModel().currentTuneNum, BountyModel::ACCEPT_LIMIT));
}

void BountyPanel::updateTimer()
{
    // Registered before the first tick, so that a tick finding the time already past can remove
    // the call at once.
    TimerCall::registerCall(*this, [this] { tick(); });
    tick();
}

void BountyPanel::tick()
{
    const std::int64_t left = dataProxy().bountyModel().millisToRefresh();
    // Whole seconds, held at 0: 65400 ms left gives 65, and -300 ms gives 0 and ends the
    // countdown.
    countdown_->setText(CommonUtil::parseTime(std::max<std::int64_t>(left / 1000, 0), 2));
    if (left < 0 || !stage())
        TimerCall::remove(*this);
}

} // namespace tessarune
