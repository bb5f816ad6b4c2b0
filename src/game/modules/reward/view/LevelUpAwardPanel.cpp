/*
 * Lists the level awards with what they give and a button or a text for their state. reset()
 * builds the cells once; update() then looks each award up again by its id, sets the cell's state
 * and picks where to scroll. Before reset() there are no cells, so update() does nothing. A claim
 * records the award's id and sends the request, while the cell keeps its button until the next
 * update().
 */
#include "game/modules/reward/view/LevelUpAwardPanel.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/recharge/view/WelfareWidgets.h"
#include "game/modules/reward/model/LevelUpAwardModel.h"
#include "game/modules/reward/model/RewardEntry.h"
#include "game/modules/reward/view/RewardIcon.h"
#include "protocol/welfare.h"

namespace tessarune {

namespace {

constexpr Rect LIST{80, 31, 890, 424};
constexpr double CELL_STEP = 163;
/// The left edge and the middle's height of the first reward's picture.
constexpr Point FIRST_REWARD{200, 62};
constexpr double REWARD_STEP = 136;

std::vector<RewardEntry> entriesOf(const LevelAwardVo& award)
{
    std::vector entries{RewardEntry::gold(award.goldAward), RewardEntry::silver(award.silverAward),
                        RewardEntry::reputation(award.reputationAward)};
    std::erase_if(entries, [](const RewardEntry& entry) { return entry.amount <= 0; });
    // Added after the empty currencies are gone, so an item is shown whatever its amount.
    if (award.itemTemplateId > 0)
        entries.push_back(RewardEntry::card(award.itemTemplateId, award.itemNum));
    return entries;
}

/// The cell of the lowest level among those offered to it.
struct Lowest {
    void offer(const Node& candidate, int candidateLevel)
    {
        // Strictly lower, so the first of several cells with the same level is kept.
        if (candidateLevel < level)
            *this = {&candidate, candidateLevel};
    }

    const Node* cell = nullptr;
    // Starts above the levels expected; a cell of level 10000 or more would not be taken.
    int level = 10000;
};

} // namespace

void RoleLevelAwardCell::initReward(const LevelAwardVo& award)
{
    constexpr double WIDE_STEP = 200;
    awardId_ = award.id;
    add<ScaleIcon>("panel_text_di", cellWidth, cellHeight);
    createTf(*this, {14, 0, 170, cellHeight}, fmt::format("达到{}级可领：", award.level),
             {.color = welfare::CAPTION_COLOR});

    // Four rewards would run into the button at the usual distance.
    const std::vector<RewardEntry> entries = entriesOf(award);
    // Three rewards start at x 200, 400 and 600; four start at 200, 336, 472 and 608.
    const double step = entries.size() > 3 ? REWARD_STEP : WIDE_STEP;
    Point at = FIRST_REWARD;
    for (const RewardEntry& entry : entries) {
        auto& reward =
            place<LabelledReward>(at, entry, entry.shortLabel(), LabelledReward::Look{.width = step - 4});
        // The reward's origin is the middle of its picture, so it moves right by half the width to
        // line up left edges. A picture 88 wide at 200 gets its middle at 244.
        reward.setX(at.x + reward.pictureSize().width / 2);
        at.x += step;
    }
    slot_ = &place<ClaimSlot>({cellWidth - 90, cellHeight / 2}, 160, [this] { claim(); });
}

void RoleLevelAwardCell::updateState(State state)
{
    switch (state) {
    case CLAIMABLE:
        return slot_->showButton();
    case CLAIMED:
        return slot_->showText("已经领取");
    case LEVEL_TOO_LOW:
        return slot_->showText("等级不足", GameDefaultTheme::GREEN_NORAML);
    }
}

void RoleLevelAwardCell::claim()
{
    // Recorded before the request goes out, so the id is in place when an answer comes.
    dataProxy().levelAwardModel().signResponse = LevelUpAwardModel::Claim{awardId_};
    connection().send(protocol::ClaimLevelAward{awardId_});
}

void LevelUpAwardPanel::reset()
{
    if (list_)
        return;
    welfare::addSideTitle(*this, "升级奖励");
    list_ = &place<ScrollPanel>(LIST.origin(), ScrollPanel::VERTICAL_ONLY, LIST.width, LIST.height);
    for (const auto& award : dataProxy().levelAwardModel().getAwards()) {
        // The size is read before the new cell is added: the first cell stands at 0, the second at
        // 163, which leaves 7 between cells.
        cells_.push_back(
            &list_->place<RoleLevelAwardCell>({0, CELL_STEP * static_cast<double>(cells_.size())}));
        cells_.back()->initReward(*award);
    }
}

void LevelUpAwardPanel::update()
{
    using enum RoleLevelAwardCell::State;
    Lowest claimable;
    Lowest ahead;
    for (RoleLevelAwardCell* cell : cells_) {
        const auto award = dataProxy().levelAwardModel().getLevelAwardVo(cell->getAwardId());
        if (!award)
            continue;
        // The level is tested first, so `hadGeted` counts only once the level is reached.
        const auto state = globals().mainRoleLv() < award->level ? LEVEL_TOO_LOW
                           : award->hadGeted                     ? CLAIMED
                                                                 : CLAIMABLE;
        cell->updateState(state);
        if (state != CLAIMED)
            (state == CLAIMABLE ? claimable : ahead).offer(*cell, award->level);
    }
    // An award to claim goes before one still ahead, even if both exist. With 20 claimed, 25 open
    // and 40 not reached, the list goes to 25, and after that claim to 40. When everything is
    // claimed it stays where it is.
    if (const Node* target = claimable.cell ? claimable.cell : ahead.cell)
        list_->scrollTo(target->y(), 0.3s);
}

} // namespace tessarune
