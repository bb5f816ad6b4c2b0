/*
 * Shows the top-up tiers that are still unclaimed, one to a page, with a button to claim the one
 * on show. resetReward() takes the tiers from RechargeModel and draws the pages in the same order,
 * so that a page's index is also its index in tiers_. onPageSettled() then ties the button to the
 * page in view through currentTier_, and claim() sends that value. The claimed marks belong to the
 * model, so resetReward() has to run again after they change.
 */
#include "game/modules/recharge/view/LeijiRewardPanel.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/recharge/model/RechargeModel.h"
#include "game/modules/recharge/view/WelfareWidgets.h"
#include "game/modules/reward/model/RewardEntry.h"
#include "game/modules/reward/view/RewardIcon.h"
#include "game/modules/skill/model/SkillUtil.h"
#include "game/modules/skill/view/EquipIcon.h"
#include "game/modules/skill/view/SkillCard.h"
#include "platform/formats/Convert.h"
#include "protocol/recharge.h"

namespace tessarune {

namespace {

using welfare::MIDDLE;

constexpr Rect BOX{123, 92, 739, 311};
constexpr Rect PAGE{298, 136, 390, 250};
constexpr Point PRIZE_CENTER{PAGE.width / 2, 90};
constexpr int CARD_REWARD = 8;

// Types 1 to 7 are plain amounts. Type 8 is a card, which drawTier() handles before it asks here;
// an unknown type gives no entry, and its page shows no prize.
std::optional<RewardEntry> amountOf(int rewardType, int amount)
{
    const auto entry = [amount](std::string icon, std::string name, std::string atlas = {}) {
        return RewardEntry{std::move(icon), std::move(name), amount, RewardEntry::YELLOW, std::move(atlas)};
    };
    switch (rewardType) {
    case 1:
        return entry("hun_blue", Lang::BLUE_HUN(), "icon_hun");
    case 2:
        return entry("hun_purple", Lang::PURPLE_HUN(), "icon_hun");
    case 3:
        return entry("hun_orange", Lang::ORANGE_HUN(), "icon_hun");
    case 4:
        return entry("icon_yinliang", Lang::SLIVER());
    case 5:
        return entry("icon_jinyuanbao", Lang::YUAN_BAO());
    case 6:
        return entry("icon_shengwang", "声望");
    case 7:
        return entry("icon_lingqi", Lang::LING_QI());
    default:
        return std::nullopt;
    }
}

void drawCard(Node& page, const std::shared_ptr<SkillVo>& card)
{
    // Equipment and bag items are drawn as an icon with the name below, the rest as a whole card
    // without a separate name.
    if (!card->isEquipType() && !card->isBagItem()) {
        SkillCard& face = page.add<SkillCard>(false);
        face.reset(card);
        face.centerAt(PRIZE_CENTER + Point{0, 14});
        return;
    }
    EquipIcon& icon = page.add<EquipIcon>(false);
    icon.reset(card);
    icon.setTfLvVisible(false);
    icon.centerAt(PRIZE_CENTER);
    // Runs from 144 to 182, which keeps it clear of the tier's line at 204.
    createTf(page, {0, PRIZE_CENTER.y + 54, PAGE.width, 38}, card->name,
             {.size = 30, .color = GameDefaultTheme::SKILL_QUAILTY_COLOR2(card->quality), .isFilter = true});
}

void drawTier(Node& page, const StaticRow& tier)
{
    // A fully clear sheet that gives the page its full size, however small the prize is.
    page.add<Quad>(PAGE.width, PAGE.height, BLACK, 0);
    const int rewardType = tier.integer("rewardType");
    // The second field holds the value: "0|200" gives 200, which is a model id for a card and an
    // amount for the other types.
    const int value = toInt(part(tier.text("rewardArg0"), "|", 1));
    if (rewardType == CARD_REWARD)
        drawCard(page, SkillUtil::makeSkillVo(value));
    else if (const auto entry = amountOf(rewardType, value))
        page.place<LabelledReward>(PRIZE_CENTER, *entry, entry->label(),
                                   LabelledReward::Look{30, 10, PAGE.width});
    createTf(page, {0, 204, PAGE.width, 32}, fmt::format("累计充值{}元宝", tier.integer("chargeGold")),
             {.isFilter = true});
}

} // namespace

LeijiRewardPanel::LeijiRewardPanel()
{
    place<Icon>({36, 14}, "zi_leijichongzhifanli");
    place<Icon>({630, 28}, "zi_leijichongzhi");
    total_ = &place<TextTiao>({776, 29}, 170, "", TextTiaoOptions{.color = RewardEntry::YELLOW});

    place<ScaleIcon>(BOX.origin(), "fuli_box_di", BOX.width, BOX.height);
    add<Icon>("fuli_hoard").centerAt(BOX.center());
    add<Icon>("title_jiangli").centerAt({MIDDLE, BOX.y + 6});
    add<Icon>("arrow_normal").centerAt({BOX.x + 34, BOX.center().y - 20});
    Icon& right = add<Icon>("arrow_normal");
    right.setScaleX(-1);
    right.centerAt({BOX.right() - 34, BOX.center().y - 20});

    pages_ = &place<ScrollPanel>(PAGE.origin(), ScrollPanel::HORIZONTAL_ONLY, PAGE.width, PAGE.height);
    pages_->isSnapPages(true);
    pages_->on(ScrollPanel::SCROLL_COMPLETE, *this, [this] { onPageSettled(); });
    claim_ = &welfare::addMainButton(*this, {MIDDLE, 410}, "领取", [this] { claim(); });
    // Has to come last, since it writes to total_, claim_ and pages_, which are set above.
    resetReward();
}

void LeijiRewardPanel::resetReward()
{
    RechargeModel& model = dataProxy().chargeModel();
    total_->setText(std::to_string(model.totalCharge));
    // Hidden first, so that it stays hidden on the early return; only onPageSettled() shows it
    // again.
    claim_->setVisible(false);
    if (model.hasAccumulateGetAll()) {
        // The last page stays on show, but must not offer its button again.
        tiers_.clear();
        return;
    }

    // The old pages must go first, because childCount() gives each new page its place: 0, 390,
    // 780.
    pages_->disposeChildren();
    tiers_ = model.getAccumulateObj();
    for (const StaticRow& tier : tiers_)
        drawTier(pages_->place({PAGE.width * pages_->childCount(), 0}), tier);
    pages_->scrollTo(0);
    // Called directly, so the button is set even if scrollTo(0) moves nothing and no
    // SCROLL_COMPLETE follows.
    onPageSettled();
}

void LeijiRewardPanel::onPageSettled()
{
    // The cast turns a negative index into a huge one, so the check below covers both ends, and an
    // empty tiers_ as well.
    const auto page = static_cast<std::size_t>(pages_->pageIndex());
    if (page >= tiers_.size())
        return;
    currentTier_ = tiers_[page].integer("chargeGold");
    // With 500 topped up, the tier of 300 shows the button and the tier of 600 hides it.
    claim_->setVisible(dataProxy().chargeModel().totalCharge >= currentTier_);
}

void LeijiRewardPanel::claim()
{
    // 0 stands for no tier, as long as no page has settled.
    if (currentTier_ == 0)
        return simpleTip("该奖励当前还不能领！");
    if (dataProxy().chargeModel().totalCharge < currentTier_)
        return simpleTip("累计充值不足！");
    // Nothing is marked as claimed here; the tier stays open until resetAccumulate() marks it.
    connection().send(protocol::ClaimTopUpTier{currentTier_});
}

} // namespace tessarune
