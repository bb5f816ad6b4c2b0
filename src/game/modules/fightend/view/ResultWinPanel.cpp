/*
 * Plays a victory as a chain of timed steps, each starting the next: stars, experience and level,
 * then rewards. The constructor only prepares empty fields; show stores the result and the earlier
 * level for the later steps and starts the chain. RewardStrip builds the rewards hidden and reveal
 * uncovers them in turn, after which COMPLETE lets ResultPanel offer the way out.
 */
#include "game/modules/fightend/view/ResultWinPanel.h"

#include "game/global/Kit.h"
#include "game/modules/fight/view/EffectClip.h"
#include "game/modules/fightend/view/RewardStrip.h"
#include "game/modules/roleinfo/model/RoleVo.h"

#include <algorithm>

namespace tessarune {

namespace {

constexpr double MIDDLE = SCREEN.width / 2;
/// Where the panel's lines stand.
constexpr Rect AREA{153, 128, 760, 428};
constexpr double TITLE_CENTER_Y = 84;
constexpr double STARS_CENTER_Y = 164;
constexpr double STAR_PITCH = 55;
constexpr int STARS = 3;
constexpr Size HEADING_SIZE{420, 36};
constexpr double GAINS_HEADING_Y = 198;
constexpr Rect NAME_BOX{273, 244, 290, 34};
constexpr Point EXP_PICTURE{580, 243};
constexpr Rect EXP_BOX{640, 244, 160, 34};
constexpr Rect LEVEL_BOX{273, 290, 140, 34};
constexpr Point EXP_BAR{420, 295};
constexpr double LEVEL_UP_X = 730;
constexpr double REWARDS_HEADING_Y = 346;
constexpr Rect STRIP{AREA.x + 24, 392, AREA.width - 48, 140};
constexpr int BAR_STEPS = 15;

// Index 1 is the middle star, so 0 to 2 stand at -55, 0 and +55 from the centre.
Point starPlace(int index)
{
    return {MIDDLE + (index - 1) * STAR_PITCH, STARS_CENTER_Y};
}

void addHeading(Node& panel, double y, std::string words)
{
    createTf(panel, {MIDDLE - HEADING_SIZE.width / 2, y, HEADING_SIZE.width, HEADING_SIZE.height},
             std::move(words), {.size = 24, .color = 0xFFE9A8, .isFilter = true});
}

} // namespace

ResultWinPanel::ResultWinPanel()
{
    resources().hold(*this, "newFunction");
    add<Icon>("fight_win").centerAt({MIDDLE, TITLE_CENTER_Y});

    addHeading(*this, GAINS_HEADING_Y, "主人获得");
    const TextOptions line{.size = 24, .hAlign = HAlign::Left, .isHtml = false};
    name_ = &createTf(*this, NAME_BOX, "", line);
    place<Icon>(EXP_PICTURE, "zi_exp");
    exp_ = &createTf(*this, EXP_BOX, "", line);
    exp_->setColor(GameDefaultTheme::GREEN_NORAML);
    level_ = &createTf(*this, LEVEL_BOX, "", line);
    expBar_ = &place<ProgressBar>(EXP_BAR, "exp_bar_di", "exp_bar", "");
    expBar_->updateValue(0, 1);

    addHeading(*this, REWARDS_HEADING_Y, "获得奖励");
}

void ResultWinPanel::show(FightResult result, bool isHasStar, int levelBefore)
{
    result_ = std::move(result);
    levelBefore_ = levelBefore;
    // With no stars to show, a zero count sends dropStar straight on to the experience.
    if (!isHasStar)
        result_.star = 0;
    for (int index = 0; isHasStar && index < STARS; ++index)
        add<Icon>("star_no_fight").centerAt(starPlace(index));
    dropStar(0);
}

// Calls itself from the end of each star's tween, so the stars land one after another. The count
// is held to the three places even if the result names more; with two stars, index 2 moves on to
// showExp.
void ResultWinPanel::dropStar(int index)
{
    if (index >= std::min(result_.star, STARS)) {
        delayCall(*this, 0.1s, [this] { showExp(); });
        return;
    }
    Icon& star = place<Icon>(starPlace(index), "star_fight");
    // The pivot is centred so that the star shrinks from six times its size around its own middle.
    star.centerPivot();
    star.setScale(6);
    resources().playEffectSound(Constants::SOUND_STRENTH);
    tween(star, 0.3s).scaleTo(1).ease(Ease::InOutBounce).onComplete([this, index] { dropStar(index + 1); });
}

void ResultWinPanel::showExp()
{
    exp_->setText(fmt::format("+{}", result_.shownExp()));
    // Without a main role the name, level and bar stay as they were, yet the rewards still follow.
    if (const auto role = dataProxy().mainRoleVo) {
        name_->setText("主人：" + role->getRealName().plain());
        level_->setText(fmt::format("等级：{}", role->getLevel()));
        // Zero means that the earlier level is not known, so it must not count as a rise.
        if (levelBefore_ > 0 && levelBefore_ < role->getLevel())
            showLevelUp();
        fillExpBar(role->exp, CommonUtil::getLevelMaxExp(role->getLevel()));
    }
    delayCall(*this, 0.5s, [this] { showRewards(); });
}

void ResultWinPanel::showLevelUp()
{
    Icon& mark = place<Icon>({LEVEL_UP_X, LEVEL_BOX.y + 15}, "shengjile");
    mark.setAlpha(0);
    tween(mark, 0.3s).yTo(LEVEL_BOX.y - 8).fadeTo(1);
}

void ResultWinPanel::fillExpBar(int exp, int max)
{
    // This is whole-number division: an exp of 100 gives steps of 6 and fills in 17 frames, the
    // last one cut short. An exp of 10 would give 0 and never arrive, so the step is raised to 1.
    const double step = std::max(1, exp / BAR_STEPS);
    filling_ = onFrame([=, this, shown = 0.0](double) mutable {
        shown = std::min<double>(shown + step, exp);
        expBar_->updateValue(shown, max);
        if (shown >= exp)
            filling_.cancel();
    });
}

void ResultWinPanel::showRewards()
{
    strip_ = &place<RewardStrip>({STRIP.x, STRIP.y + 12}, result_, STRIP.width);
    reveal(0);
}

void ResultWinPanel::reveal(int index)
{
    // Reached after the last child, or at once when the strip has no rewards, so the way out
    // appears in both cases.
    if (index == strip_->childCount())
        return emit(events::COMPLETE);
    Node& reward = *strip_->children()[index];
    // The light is placed from the bounds of the still hidden reward and starts 0.2 s ahead of it.
    if (FrameClip* light = addEffectClip(*this, "newFunction", 20, reward.boundsIn(*this).center()))
        light->playOnceAndDispose();
    resources().playEffectSound(Constants::SOUND_STRENTH);
    delayCall(*this, 0.2s, [this, &reward, index] {
        reward.setVisible(true);
        reveal(index + 1);
    });
}

} // namespace tessarune
