/*
 * Builds one row of icon and amount for each entry of `STAR_REWARD_KINDS`, and later rewrites only
 * the texts. `amounts_` runs parallel to that table, so both loops pair them by index.
 */
#include "game/modules/instance/view/ThreeStarRewardShow.h"

#include "game/global/Kit.h"
#include "game/modules/instance/model/GuanKaModel.h"

namespace tessarune {

namespace {

constexpr Point FIRST_ROW{130, 136};
constexpr double ROW_STEP = 98;
/// What the rows read until a chapter with a reward is shown, one for each of `STAR_REWARD_KINDS`.
constexpr int FIRST_AMOUNTS[] = {2000, 2000, 200};
// The constructor indexes both arrays with one counter; a shorter list of amounts would be read
// past its end.
static_assert(std::size(FIRST_AMOUNTS) == std::size(STAR_REWARD_KINDS));

std::string amountText(const StarRewardKind& kind, std::string_view amount)
{
    // The brackets make a `std::string` first, as `kind.name` is a plain `const char*`.
    return kind.name + (Lang::CHA + std::string(amount));
}

} // namespace

ThreeStarRewardShow::ThreeStarRewardShow(double width) : rows_(place(FIRST_ROW))
{
    createTf(*this, {0, 28, width, 76},
             getFont("完美过关奖励", 26, "#ffff00") + "<br>" + getFont("(本章所有关卡3星过关)", 22));

    double top = 0;
    for (std::size_t index = 0; index < std::size(STAR_REWARD_KINDS); ++index) {
        const StarRewardKind& kind = STAR_REWARD_KINDS[index];
        const Rect icon = rows_.place<Icon>({0, top}, kind.icon).bounds();
        // The text starts 20 right of its icon and takes its height; the rows lie at 0, 98 and
        // 196.
        amounts_.push_back(&createTf(rows_, {icon.right() + 20, top, 220, icon.height},
                                     amountText(kind, std::to_string(FIRST_AMOUNTS[index])),
                                     {.size = 26, .color = kind.color, .hAlign = HAlign::Left}));
        top += ROW_STEP;
    }
}

void ThreeStarRewardShow::show(int chapter)
{
    const StaticRow reward = GuanKaModel::getChapterThreeStarReward(chapter);
    if (!reward)
        return;
    for (std::size_t index = 0; index < std::size(STAR_REWARD_KINDS); ++index)
        amounts_[index]->setText(
            amountText(STAR_REWARD_KINDS[index], reward.text(STAR_REWARD_KINDS[index].column)));
}

} // namespace tessarune
