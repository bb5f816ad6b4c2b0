#pragma once

#include "game/modules/hougong/model/MaidservantVo.h"

#include <memory>

namespace tessarune {

/// The player's divine beast and the day's feeds, as the server last told them.
class HougongData {
public:
    /// Fills the record from its level's row of "maidservantnew", if there is one, and returns it.
    static MaidservantVo& readModel(MaidservantVo& vo);

    int yinbiFlowerRemainNum() const { return remaining(yinbiFlowerMax, yinbiFlowerNum); }
    int yuanbaoFlowerRemainNum() const { return remaining(yuanbaoFlowerMax, yuanbaoFlowerNum); }

    /// Never null.
    std::shared_ptr<MaidservantVo> myGilrVo = std::make_shared<MaidservantVo>();
    /// The feeds for silver, then for gold: how many are used and allowed.
    int yinbiFlowerNum = 1;
    int yinbiFlowerMax = 20;
    int yuanbaoFlowerNum = 1;
    int yuanbaoFlowerMax = 50;

private:
    static int remaining(int limit, int used);
};

} // namespace tessarune
