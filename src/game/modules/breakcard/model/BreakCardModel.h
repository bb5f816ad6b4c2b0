#pragma once

#include "game/modules/breakcard/model/BreakHeroVo.h"

#include <memory>
#include <vector>

namespace tessarune {

class SkillVo;

/// What the player may decompose.
class BreakCardModel {
public:
    /// Lists the spare hero cards one by one, and the benched heroes that have none.
    void resetBreakHeroList();
    const std::vector<BreakHeroVo>& getBreakHeroVoList() const { return heroes_; }
    /// The unworn equipment, best first.
    std::vector<std::shared_ptr<SkillVo>> getBreakEquipList() const;

private:
    void addSpareCards(int modelId, int count);

    std::vector<BreakHeroVo> heroes_;
};

} // namespace tessarune
