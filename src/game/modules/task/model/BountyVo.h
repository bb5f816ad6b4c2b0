#pragma once

#include "game/modules/task/model/TaskVo.h"
#include "protocol/PlayerText.h"

#include <cstdint>

namespace tessarune {

/// A bounty order (xuanshangling): a small task on offer to all players, which one of them may take.
struct BountyVo : TaskVo {
    /// The order's own id; `id` is its kind.
    std::string uid;
    int star = 0;
    int consumeTili = 0;
    int quality = 0;
    int level = 0;
    int probability = 0;

    /// Who has taken it; empty or "0" for nobody.
    std::string ownId;
    PlayerText ownName;
    int ownLv = 0;
    bool isMyself = false;
    /// In milliseconds.
    std::int64_t protectTime = 0;
};

} // namespace tessarune
