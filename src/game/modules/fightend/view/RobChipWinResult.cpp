/*
 * Adapts the end panel of card drawing to one won fragment, of a hero or of a card. The fragment
 * is looked up once in the constructor, and its type then decides which picture and which static
 * table the overrides use.
 */
#include "game/modules/fightend/view/RobChipWinResult.h"

#include "game/global/Kit.h"
#include "game/modules/fragment/model/FragmentModel.h"
#include "game/modules/fragment/model/FragmentVo.h"
#include "game/modules/heros/view/HeroHeadIcon.h"

namespace tessarune {

namespace {

constexpr double NAME_ABOVE_BUTTON = 66;

} // namespace

RobChipWinResult::RobChipWinResult(int chipId) : chip_(FragmentModel::makeChipVo(chipId))
{
    isChip = true;
}

bool RobChipWinResult::isHero() const
{
    return chip_->type == FragmentVo::TYPE_HERO;
}

std::vector<int> RobChipWinResult::getIdArr() const
{
    // A hero fragment's target is a row of the heros table and not a card, so 0 is given and
    // showItem draws the head instead.
    return {isHero() ? 0 : chip_->targetId};
}

void RobChipWinResult::showItem()
{
    if (const StaticRow hero = isHero() ? resources().getStaticData("heros", chip_->targetId) : StaticRow()) {
        HeroHeadIcon& head = place<HeroHeadIcon>(SCREEN.center());
        head.showModel(hero);
        head.isChip(true);
        head.centerPivot();
        head.setScale(0.7);
        disObjArr.emplace_back(head);
    }
    DrawCardEndPanel::showItem();
}

void RobChipWinResult::showBtn()
{
    // The base goes first, since the name is placed from btnOk: 66 above it, with a box 56 high,
    // leaves 10 between them.
    DrawCardEndPanel::showBtn();
    const StaticRow target = resources().getStaticData(isHero() ? "heros" : "skills", chip_->targetId);
    if (!target)
        return;
    const Rgb color = GameDefaultTheme::SKILL_QUAILTY_COLOR2(target.integer("quality"));
    createTf(*this, {0, btnOk->y() - NAME_ABOVE_BUTTON, SCREEN.width, 56}, target.text("name") + "*碎片",
             {.size = 26, .color = color, .isFilter = true});
}

} // namespace tessarune
