/*
 * Decides which bonds of a hero are active by comparing the bond table with two lists of model
 * ids. The first two functions gather these lists from a character; judge needs only the lists, so
 * it also works for a line-up that is merely supposed.
 */
#include "game/modules/roleinfo/model/Bonds.h"

#include "game/global/proxy/DataModelProxy.h"
#include "game/modules/roleinfo/model/RoleAssociateManager.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "game/modules/skill/model/SkillVo.h"

#include <algorithm>

namespace tessarune::Bonds {

std::vector<int> equipmentOf(const RoleVo& role)
{
    std::vector<int> models;
    for (const auto& [slot, card] : role.skillSet) {
        if (card->isEquipType())
            models.push_back(card->model());
    }
    return models;
}

std::vector<int> teamMatesOf(const RoleVo& role)
{
    std::vector<int> models;
    if (!role.isInFightTeam())
        return models;
    for (const auto& [uid, other] : dataProxy().heroMap) {
        // Compares uids, not models, so another hero of the same model still counts as a team
        // mate.
        if (uid != role.uid && other->isInFightTeam())
            models.push_back(other->modelId);
    }
    return models;
}

std::vector<Judged> judge(int modelId, const std::vector<int>& equipment, const std::vector<int>& teamMates)
{
    std::vector<Judged> judged;
    for (const RoleAssociateVo& bond : dataProxy().associateManager().getRoleAsscoArr(modelId)) {
        // The type must match as well as the id: an equipment bond with target 7 is not met by a
        // hero of model 7.
        const auto isMet = [&](int type, const std::vector<int>& models) {
            return bond.jibanType == type && std::ranges::count(models, bond.targetModelId) > 0;
        };
        // Inactive bonds take up places too. Of six bonds the first four are kept, even if only
        // the fifth is active.
        if (judged.size() < MOST)
            judged.push_back({bond, isMet(RoleAssociateManager::JIBAN_EQUIP, equipment) ||
                                        isMet(RoleAssociateManager::JIBAN_ROLE, teamMates)});
    }
    return judged;
}

} // namespace tessarune::Bonds
