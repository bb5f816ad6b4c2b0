#include "game/modules/instance/view/ThreeStarRewardShow.h"

#include "game/global/Kit.h"
#include "game/modules/instance/model/GuanKaModel.h"

namespace tessarune {

namespace {

constexpr Point FIRST_ROW{130, 136};
constexpr double ROW_STEP = 98;

} // namespace

ThreeStarRewardShow::ThreeStarRewardShow(double width) : rows_(place(FIRST_ROW))
{
    createTf(*this, {0, 28, width, 76},
             getFont("完美过关奖励", 26, "#ffff00") + "<br>" + getFont("(本章所有关卡3星过关)", 22));
    place<Icon>({0, 108}, "line_gold").centerX(width / 2);
}

void ThreeStarRewardShow::show(int chapter)
{
    rows_.disposeChildren();
    const StaticRow reward = GuanKaModel::getChapterThreeStarReward(chapter);
    if (!reward)
        return;
    double top = 0;
    for (const StarRewardKind& kind : STAR_REWARD_KINDS) {
        const Rect icon = rows_.place<Icon>({0, top}, kind.icon).bounds();
        createTf(rows_, {icon.right() + 20, top, 220, icon.height},
                 kind.name + (Lang::CHA + reward.text(kind.column)),
                 {.size = 26, .color = kind.color, .hAlign = HAlign::Left});
        top += ROW_STEP;
    }
}

} // namespace tessarune
