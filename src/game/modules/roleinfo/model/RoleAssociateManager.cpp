/*
 * Loads the bonds once and files a copy of each under its owner and, for equipment bonds, a second
 * under the piece needed. init has to run before the lookups, which do not load anything
 * themselves. Lookups return copies, so a caller cannot alter the stored bonds.
 */
#include "game/modules/roleinfo/model/RoleAssociateManager.h"

#include "game/global/manager/ResManager.h"
#include "game/global/proxy/DataModelProxy.h"
#include "platform/formats/Convert.h"

namespace tessarune {

namespace {

RoleAssociateVo readBond(const StaticRow& row)
{
    return {
        .id = row.integer("id"),
        .desc = row.text("jibanDesc"),
        .heroId = row.integer("heroId"),
        .isRole = toInt(row.find("isRole").value_or("")) == 1,
        .jibanType = row.integer("jibanType"),
        .targetModelId = row.integer("targetModelId"),
        .addPropType = row.integer("addPropType"),
        .addPropParam = row.integer("addPropParam"),
    };
}

std::vector<RoleAssociateVo> bondsOf(const std::map<int, std::vector<RoleAssociateVo>>& bonds, int modelId)
{
    // Searching with find keeps the maps unchanged, where the index operator would add an empty
    // entry for an unknown id.
    const auto found = bonds.find(modelId);
    return found == bonds.end() ? std::vector<RoleAssociateVo>() : found->second;
}

} // namespace

RoleAssociateManager& DataModelProxy::associateManager()
{
    return model<RoleAssociateManager>();
}

void RoleAssociateManager::init()
{
    // exchange tests and sets the flag in one step; a second pass would append every bond again.
    if (std::exchange(initialised_, true))
        return;

    for (const StaticRow& row : resources().getStaticData("role_associate").rows()) {
        const RoleAssociateVo bond = readBond(row);
        // Bonds of both kinds go here. Owners from "role" and "heros" share this map by number
        // alone, and `isRole` tells them apart.
        byHero_[bond.heroId].push_back(bond);
        if (bond.jibanType == JIBAN_EQUIP)
            byEquipment_[bond.targetModelId].push_back(bond);
    }
}

std::vector<RoleAssociateVo> RoleAssociateManager::getRoleAsscoArr(int heroModelId) const
{
    return bondsOf(byHero_, heroModelId);
}

std::vector<RoleAssociateVo> RoleAssociateManager::getEquipAsscoArr(int cardModelId) const
{
    return bondsOf(byEquipment_, cardModelId);
}

} // namespace tessarune
