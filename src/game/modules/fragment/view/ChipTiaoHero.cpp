/*
 * Fills a fragment tablet with the head, name, attack and life of the hero that the fragments
 * make, and adds a combine button.
 */
#include "game/modules/fragment/view/ChipTiaoHero.h"

#include "game/global/Kit.h"
#include "game/modules/fragment/model/FragmentVo.h"
#include "game/modules/heros/view/HeroHeadIcon.h"
#include "game/modules/roleinfo/model/RoleVo.h"

namespace tessarune {

void ChipTiaoHero::reset(const FragmentVo& chip, const RoleVo& hero)
{
    const auto head = makeNode<HeroHeadIcon>();
    head->showRole(hero);
    fill(chip, head, hero.name(), fmt::format("攻击：{}<br>生命：{}", hero.physicalAttack, hero.showHp));
    // Added after `fill`, which would remove it; the lambda keeps a copy of `chip`.
    addButton("合成", [chip] { combine(chip); });
}

} // namespace tessarune
