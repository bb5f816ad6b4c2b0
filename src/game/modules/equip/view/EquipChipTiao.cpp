/*
 * Fills one fragment row from a record made out of the fragment's model id, which supplies the
 * icon, name and properties.
 */
#include "game/modules/equip/view/EquipChipTiao.h"

#include "game/global/Kit.h"
#include "game/modules/fragment/model/FragmentVo.h"
#include "game/modules/skill/model/SkillUtil.h"
#include "game/modules/skill/model/SkillVo.h"

namespace tessarune {

void EquipChipTiao::reset(const FragmentVo& chip)
{
    resources().hold(*this, "equipItem");
    const auto piece = SkillUtil::makeSkillVo(chip.skillModelId);
    fill(chip, makeNode<Icon>(piece->icon), piece->name, SkillUtil::getSkillPropStr(*piece));
    // The button keeps its own copy of the fragment, so it does not depend on the caller's.
    addButton("合成", [chip] { combine(chip); });
}

} // namespace tessarune
