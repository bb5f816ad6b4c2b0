/*
 * Shows the next online reward as a list of its contents beside either a countdown or a claim
 * button. resetReward() starts the timer and rebuilds the list; from then on tick() alone switches
 * between countdown and button, and it ends the timer when there is nothing left to wait for.
 * Claiming only sends a request, so resetReward() must be called again once the model holds the
 * next reward.
 */
#include "game/modules/recharge/view/OL_RewardScreen.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/recharge/model/RechargeModel.h"
#include "game/modules/recharge/view/WelfareWidgets.h"
#include "game/modules/reward/model/RewardEntry.h"
#include "game/modules/reward/view/RewardIcon.h"
#include "protocol/welfare.h"

namespace tessarune {

namespace {

/// The middle of the left half.
constexpr double CHEST_X = 262;
constexpr double BUTTON_TOP = 404;
constexpr Rect AREA{524, 34, 430, 432};
constexpr Rect LIST{AREA.x + 20, AREA.y + 36, AREA.width - 40, 384};
constexpr double ROW_STEP = 95;
/// Where the first row starts, by the number of rows.
constexpr double FIRST_ROW_TOPS[] = {0, 150, 100, 57, 0, 0};

/// A card is listed by its column, with whatever count the row gives it; the other kinds by their amounts.
std::vector<RewardEntry> entriesOf(const StaticRow& row)
{
    std::vector<RewardEntry> entries;
    // Amounts of zero are left out, so a row yields from none to five entries. FIRST_ROW_TOPS is
    // indexed by that number, and a further kind of reward would need another element there.
    const auto addIfAny = [&entries](RewardEntry entry) {
        if (entry.amount > 0)
            entries.push_back(std::move(entry));
    };
    addIfAny(RewardEntry::silver(row.integer("rewardSilver")));
    addIfAny(RewardEntry::gold(row.integer("rewardGold")));
    addIfAny(RewardEntry::reputation(row.integer("rewardMeiLi")));
    if (const int card = row.integer("rewardSkill"); card > 0)
        entries.push_back(RewardEntry::card(card, row.integer("rewardSkillNum")));
    addIfAny({"icon_tili", "体力", row.integer("rewardTiLi")});
    return entries;
}

void claim()
{
    // The sound plays at the tap, without waiting for an answer, and the button stays as it is.
    connection().send(protocol::ClaimOnlineReward{});
    resources().playEffectSound(Constants::SOUND_OL_REWARD_GET);
}

} // namespace

OnLineReward::OnLineReward()
{
    resources().hold(*this, "ui_fuli_3_online");
    place<Icon>({0, 18}, "title_zaixianjiangli").centerX(CHEST_X);
    place<Icon>({0, 70}, "fuli_box").centerX(CHEST_X);
    place<Icon>({0, 352}, "zi_shijianjue").centerX(CHEST_X);
    claim_ = &welfare::addMainButton(*this, {CHEST_X, BUTTON_TOP}, "领取", claim);
    waitLabel_ = &createTf(*this, {CHEST_X - 180, BUTTON_TOP, 210, 64}, "距离下次领奖还有", {.size = 24});
    countdown_ =
        &createTf(*this, {CHEST_X + 30, BUTTON_TOP, 150, 64}, "", {.size = 28, .color = RewardEntry::YELLOW});

    place<ScaleIcon>(AREA.origin(), "fuli_box_di", AREA.width, AREA.height);
    add<Icon>("image_ol_jiangli").centerAt({AREA.center().x, AREA.y + 6});
    list_ = &place(LIST.origin());
    resetReward();
}

void OnLineReward::resetReward()
{
    // Registered before the first tick(), because that tick removes the call at once if the reward
    // is ready or absent.
    TimerCall::registerCall(*this, [this] { tick(); });
    tick();
    listRewards();
}

void OnLineReward::tick()
{
    const RechargeModel& model = dataProxy().chargeModel();
    // There are three states: waiting shows the label and countdown, ready shows the button, and
    // no reward at all hides all three.
    const bool waits = model.onLineReward && model.olSecondsLeft() > 0;
    claim_->setVisible(model.onLineReward && !waits);
    waitLabel_->setVisible(waits);
    countdown_->setVisible(waits);
    if (waits)
        countdown_->setText(CommonUtil::parseTime(model.olSecondsLeft()));
    else
        TimerCall::remove(*this);
}

void OnLineReward::listRewards()
{
    list_->disposeChildren();
    const StaticRow& reward = dataProxy().chargeModel().onLineReward;
    if (!reward) {
        createTf(*list_, {{}, LIST.size()}, "在线奖励领取完毕", {.size = 28});
        return;
    }

    const std::vector<RewardEntry> entries = entriesOf(reward);
    Node& rows = list_->add();
    // Fewer rows start lower, to sit near the middle: two start at 100 and end at 290, three run
    // from 57 to 342.
    double y = FIRST_ROW_TOPS[entries.size()];
    for (const RewardEntry& entry : entries) {
        rows.place<RewardIcon>({60, y}, entry);
        createTf(rows, {166, y, 214, 84}, entry.label(),
                 {.size = 26, .color = entry.color, .hAlign = HAlign::Left});
        y += ROW_STEP;
    }
    // Five rows are taller than the area, and are drawn smaller to fit it.
    if (y > LIST.height) {
        // Five rows end at 5 * 95 = 475, so the scale is 384 / 475, about 0.81. Scaling also
        // narrows the rows, hence the centring after it.
        rows.setScale(LIST.height / y);
        rows.centerX(LIST.width / 2);
    }
}

void OL_RewardScreen::initUi()
{
    resources().hold(*this, "ui_fuli_1_base");
    BasePanel::initUi();
    // olReward() dereferences this pointer, so it may be used only after initUi() has run.
    olReward_ = &welfare::addFrame(*this).add<OnLineReward>();
}

} // namespace tessarune
