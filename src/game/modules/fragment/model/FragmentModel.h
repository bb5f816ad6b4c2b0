#pragma once

#include "game/modules/fragment/model/FragmentVo.h"
#include "protocol/PlayerText.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace tessarune {

/// The player who guards one's fragments.
struct FragmentProtecter {
    PlayerText name;
    int lv = 0;
    std::string uuid;
};

/// Someone's attempt on one of the player's fragments.
struct RobReport {
    std::string uuid;
    PlayerText name;
    int level = 0;
    int chipModelId = 0;
    int result = 0;
    std::int64_t time = 0;
};

/// The player's fragments and the state of robbing others for more.
class FragmentModel {
public:
    /// The most rob attempts that can be saved up.
    static constexpr int NUM_MAX = 15;

    /// What the fragment combines into; 0 for an unknown one.
    static int chipToTargetId(int chipModelId);
    /// Describes a fragment of which none are owned. Never null.
    static std::shared_ptr<FragmentVo> makeChipVo(int chipModelId);

    /// The owned fragments of a card kind: 1 fate cards, 2 equipment, 3 active skill cards, 6 heroes.
    std::vector<std::shared_ptr<FragmentVo>> getChipList(int cardType) const;
    /// The fragments that can be robbed: the owned ones, then the others.
    std::vector<std::shared_ptr<FragmentVo>> getCanRobChipList() const;
    /// Whether any fragment of the kind can be combined.
    bool getHasEnoughChip(int cardType) const;
    /// Until the next rob attempt comes back; never below 0.
    std::int64_t secondsToNextAttempt() const;

    /// One record for each fragment model owned.
    std::vector<std::shared_ptr<FragmentVo>> chipList;

    /// Rob attempts left.
    int currentNum = NUM_MAX;
    /// Seconds until the next attempt comes back, counted from the `millis()` at which they arrived.
    int recevieRemainTimes = 0;
    std::int64_t recevieTimer = 0;
    /// The same for the end of the protection.
    int protectRemainTimes = 0;
    std::int64_t protectTimer = 0;
    std::optional<FragmentProtecter> protecter;
    /// The fragment model chosen to rob.
    int currentTargetModel = 0;
    std::vector<RobReport> eventList;
    int eventNewNum = 0;
};

} // namespace tessarune
