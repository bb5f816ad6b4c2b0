#pragma once

#include "platform/display/Geometry.h"

#include <string>

namespace tessarune {

/// An amount of something, as the reward lists and overlays show it.
struct RewardEntry {
    static constexpr Rgb YELLOW = 0xFFFF00;

    static RewardEntry silver(int amount, Rgb color = WHITE);
    static RewardEntry gold(int amount, Rgb color = YELLOW);
    static RewardEntry reputation(int amount, Rgb color = YELLOW);
    /// Any row of "skills", in its quality's colour.
    static RewardEntry card(int modelId, int amount);

    /// The name and the amount with `sign` between them.
    std::string label(std::string_view sign = "×") const;
    /// "银两*15万" and its like; only silver is shortened.
    std::string shortLabel() const;

    std::string icon;
    std::string name;
    int amount = 0;
    Rgb color = WHITE;
    /// The atlas of `icon`, unless that is always loaded.
    std::string atlas = {};
};

} // namespace tessarune
