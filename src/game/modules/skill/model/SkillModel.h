#pragma once

#include "game/modules/skill/model/SkillVo.h"

#include <memory>

namespace tessarune {

/// Queries over the player's card list; every answer is in the list's order.
class SkillModel {
public:
    /// The equipment kind of the stones, which only feed other equipment.
    static constexpr int STONE_KIND = 99;

    /// The equipment of one kind (1 takes both kinds of weapon), or with kind 0 of every kind but the stones.
    std::vector<std::shared_ptr<SkillVo>> getEquipList(int kind, bool withMaterials = false) const;
    std::vector<std::shared_ptr<SkillVo>>
    getCards(int cardType, const std::vector<std::string>& leaveOut = {}, bool unwornOnly = true) const;
    /// How many of a material are held.
    int getCardPropNum(int modelId) const;
};

} // namespace tessarune
