#pragma once

#include "game/modules/skill/model/SkillVo.h"

#include <memory>

namespace tessarune {

/// The materials and boxes among the player's cards.
class BagModel {
public:
    /// The refresh token (刷新令) and the Taiyi token (太乙令).
    static constexpr int LING_TEMPLATE_ID = 30014;
    static constexpr int TAIYILING_TEMPLATE_ID = 30002;

    std::vector<std::shared_ptr<SkillVo>> getItemList() const;
    /// The number of stacks of boxes, however many each holds.
    int getBoxNum() const;
    int getLingRefreshNum() const;
    int getLingTaiyiNum() const;
};

} // namespace tessarune
