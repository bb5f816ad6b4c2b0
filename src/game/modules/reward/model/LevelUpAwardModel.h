#pragma once

#include "core/utils/HashMap.h"

#include <string>

namespace tessarune {

/// A one-time reward for reaching a level: a row of the table "levelUpAward".
struct LevelAwardVo {
    int id = 0;
    int level = 0;
    int silverAward = 0;
    int goldAward = 0;
    int reputationAward = 0;
    /// A row of "skills" and a count, joined by "_".
    std::string itemAward;
    int itemTemplateId = 0;
    int itemNum = 0;
    /// It has been claimed.
    bool hadGeted = false;
};

/// The level-up awards and which of them the role has claimed.
class LevelUpAwardModel {
public:
    struct Claim {
        int id = 0;
    };

    LevelUpAwardModel();

    /// Marks the awards of `claimed`, ids joined by "|", as claimed; no mark is ever taken back.
    void reset(std::string_view claimed);
    /// By id.
    std::vector<std::shared_ptr<LevelAwardVo>> getAwards() const { return awards_.values(); }
    /// Null for an unknown id.
    std::shared_ptr<LevelAwardVo> getLevelAwardVo(int id) const { return awards_.getValue(id); }

    /// The award last asked for.
    std::optional<Claim> signResponse;

private:
    HashMap<int, std::shared_ptr<LevelAwardVo>> awards_;
};

} // namespace tessarune
