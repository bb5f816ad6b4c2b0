/*
 * Words a bond for display, taking the numbers from the record and looking up the names in the
 * tables on each call.
 */
#include "game/modules/roleinfo/model/RoleAssociateVo.h"

#include "game/global/manager/ResManager.h"
#include "game/modules/roleinfo/model/RoleAssociateManager.h"

#include <fmt/format.h>

namespace tessarune {

std::string RoleAssociateVo::getPropDescStr() const
{
    // A type other than 1 or 2 leaves the stat's name out, so 15 reads "加成+15%".
    const std::string_view stat = addPropType == 1 ? "攻击" : addPropType == 2 ? "生命" : "";
    return fmt::format("{}加成+{}%", stat, addPropParam);
}

std::string RoleAssociateVo::getJibanNameStr() const
{
    // Any kind but JIBAN_ROLE is worded as equipment, whose name comes from "skills".
    if (jibanType == RoleAssociateManager::JIBAN_ROLE)
        return "同" + resources().getStaticData("heros", targetModelId, "name") + "组队";
    return "装备" + resources().getStaticData("skills", targetModelId, "name");
}

std::string RoleAssociateVo::getheroName() const
{
    return resources().getStaticData(isRole ? "role" : "heros", heroId, "name");
}

} // namespace tessarune
