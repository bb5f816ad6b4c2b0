/*
 * Shows the arena's daily salary: the player's own cell on top and a scrolling list of what the
 * ranges of ranks earn. The list is filled once, in the constructor, from static data. The
 * player's own cell is made by the first updateMyReward() and refilled by later ones, first with
 * the reward for the settled rank and then with the state of the claim. Both uses share
 * RewardObjCell, which rebuilds its children on each fill.
 */
#include "game/modules/recharge/view/SalaryRewardPanel.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/challenge/model/ChallengeModel.h"
#include "game/modules/recharge/view/WelfareWidgets.h"

namespace tessarune {

namespace {

constexpr Point OWN_CELL_AT{67, 55};
constexpr double CONDITIONS_TOP = 200;
constexpr Rect LIST{80, 232, 890, 243};
constexpr Size CELL{880, 110};
constexpr double CELL_STEP = 126;
constexpr Rect SILVER_STRIP{24, 52, 270, 45};
constexpr double STRIP_GAP = 30;
/// Below this level the player may not have been in the arena at the last settlement.
constexpr int SETTLED_LEVEL = 16;

} // namespace

/// The salary of a range of ranks.
class RewardObjCell : public Node {
public:
    /// A model is a row of the list; the player's own cell also names its condition and has a state.
    void initReward(int rankMin, int rankMax, int silver, int reputation, bool isModel = false)
    {
        // Removes the strips and claim slot of an earlier fill as well, so the same cell can be
        // filled again. description_ is replaced here and must not be kept across calls.
        disposeChildren();
        add<ScaleIcon>("panel_text_di", CELL.width, CELL.height);
        // A range of one rank is worded as that exact place, a wider one by its lower end: 1 to 1
        // gives "第1名", 4 to 10 gives "前10名".
        description_ =
            &createTf(*this, {SILVER_STRIP.x, 12, 620, 32},
                      fmt::format("{}{}{}名", isModel ? "" : "获得条件：",
                                  rankMin == rankMax ? "竞技场排名达到第" : "竞技场排名达到前", rankMax),
                      {.color = welfare::CAPTION_COLOR, .hAlign = HAlign::Left});
        description_->setVisible(rankMin > 0);
        if (silver > 0)
            addStrip(SILVER_STRIP.x, "icon_sliver_ts", fmt::format("银两×{}", silver));
        // This strip keeps its place at 24 + 270 + 30 = 324 even when there is no silver strip
        // before it.
        if (reputation > 0)
            addStrip(SILVER_STRIP.right() + STRIP_GAP, "zi_shengwang", fmt::format("声望×{}", reputation));
    }

    void initReward(const StaticRow& row, bool isModel)
    {
        // An empty row still draws the cell's background, but the zeros hide the description and
        // add no strips.
        if (!row)
            return initReward(0, 0, 0, 0, isModel);
        initReward(row.integer("beginPostion"), row.integer("endPostion"), row.integer("silverAward"),
                   row.integer("xiuweiAward"), isModel);
    }

    void updateState()
    {
        const ChallengeModel& arena = dataProxy().challengeModel();
        // Appends to the text that initReward() has just set, so each call needs a fresh
        // initReward() before it; otherwise the rank and the claim slot would be added twice.
        description_->setText(description_->text() +
                              getFont(fmt::format("（我的排名：{}）", arena.rewardRank), 22, "#38d720"));

        auto& slot = place<ClaimSlot>({CELL.width - 140, CELL.height / 2}, 266, [] {
            connection().sendSimple(ClientToServerMsg::REQ_CHALLEGE_REWARD);
        });
        // The unsettled rank is tested first, so no button is offered without a rank. The level
        // matters only when there is a rank but nothing to claim, to choose between the two
        // explanations.
        if (arena.rewardRank == 0)
            slot.showText("排名还未结算，还不能领取奖励");
        else if (arena.canGetReward)
            slot.showButton();
        else
            slot.showText(globals().mainRoleLv() < SETTLED_LEVEL ? "奖励可能还未刷新"
                                                                 : "今日已领,每天21:00点刷新");
    }

private:
    void addStrip(double x, std::string_view icon, std::string text)
    {
        Node& strip =
            place<ScaleIcon>({x, SILVER_STRIP.y}, "di_zm_2", SILVER_STRIP.width, SILVER_STRIP.height);
        strip.add<Icon>(icon).centerAt({32, SILVER_STRIP.height / 2});
        createTf(strip, {60, 0, 200, SILVER_STRIP.height}, std::move(text), {.hAlign = HAlign::Left});
    }

    TextField* description_ = nullptr;
};

SalaryRewardPanel::SalaryRewardPanel()
{
    createTf(*this, {LIST.x + 6, 16, 400, 34}, "今日可领取的俸禄：", {.size = 24, .hAlign = HAlign::Left});
    welfare::addSideTitle(*this, "每日俸禄");
    createTf(*this, {LIST.x + 6, CONDITIONS_TOP, 400, 32}, "俸禄获得条件：", {.hAlign = HAlign::Left});

    auto& list = place<ScrollPanel>(LIST.origin(), ScrollPanel::VERTICAL_ONLY, LIST.width, LIST.height);
    for (const StaticRow& row : resources().getStaticData("jingjiAwards").rows()) {
        // A zero end rank closes the list: neither this row nor any after it is shown.
        if (row.integer("endPostion") == 0)
            break;
        // childCount() is read before the new cell is added, which stacks the cells at 0, 126, 252
        // and so on.
        list.place<RewardObjCell>({0, CELL_STEP * list.childCount()}).initReward(row, true);
    }
}

void SalaryRewardPanel::updateMyReward()
{
    if (!own_)
        own_ = place<RewardObjCell>(OWN_CELL_AT);
    own_->initReward(CommonUtil::getRankRewardObj(dataProxy().challengeModel().rewardRank), false);
    own_->updateState();
}

} // namespace tessarune
