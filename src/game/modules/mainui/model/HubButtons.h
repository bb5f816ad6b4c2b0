#pragma once

#include <array>
#include <string_view>

/// What the hub's feature buttons show and open.
namespace tessarune::hub {

struct ButtonEntry {
    std::string_view icon;
    /// The notification that opens the feature.
    std::string_view cmd;
    /// The feature's name, which the picture also shows.
    std::string_view desc;
    /// The level gate of `FunLevelUtil`, if it has one.
    std::string_view key = {};

    /// Opens the feature, with the hub as the way back, or says at which level it opens.
    void press() const;
};

/// The top row, from right to left; the last two hang below its ends.
enum class Top {
    Stages,
    Exploration,
    Welfare,
    IdleSlots,
    MoneyTree,
    Daily,
    Arena,
    Tower,
    OnlineReward,
    MonthCard,
    Lottery
};
/// The bottom strip, from left to right.
enum class Bottom {
    Heroes,
    Equipment,
    FateCards,
    Hunting,
    Robbing,
    Tavern,
    Fragments,
    Decomposing,
    Guild,
    Friends,
    Handbook,
    Settings
};

extern const std::array<ButtonEntry, 11> TOP_BUTTONS;
extern const std::array<ButtonEntry, 12> BOTTOM_BUTTONS;
extern const ButtonEntry RECHARGE;
extern const ButtonEntry SHOP;
/// The carousel, which has no picture of its own.
extern const ButtonEntry FORMATION;

} // namespace tessarune::hub
