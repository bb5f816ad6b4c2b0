#pragma once

#include "protocol/wire.h"

/// Short news: other players' feats, and what happened to this player while they were elsewhere.
namespace tessarune::protocol {

/// Each line gives the arguments "a1", "a2"... of the notice's content; "n" is always the player's name.
enum class NoticeType : std::int16_t {
    Text = 0,            ///< The content is the text itself.
    ElementStrengthened, ///< A row of "baseitem".
    LevelReached,        ///< The level.
    ArenaRank,           ///< The rank.
    CardObtained,        ///< Unused; a row of "skills".
    CardLevelled,        ///< A row of "skills".
    HeroRecruited,       ///< A row of "heros".
    MaidRecruited,       ///< A row of "maidservant".
    ArenaRankTaken,      ///< The rank.
    BountyRobbed,        ///< Unused; the robber's name.
    FirstTopUp,          ///< None.
    MaidByTopUp,         ///< A row of "maidservant".
    TowerFloor,          ///< The floor.
    HeroObtained,        ///< A row of "heros".
    FragmentRobbed,      ///< Unused; the victim's name; a row of "skillschiplist".
    HeroAdvanced,        ///< A row of "role" or "heros"; the grade.
    CardRefined,         ///< A row of "skills"; the refine grade.
};

/// Each line gives the event's arguments "a1", "a2"...; "who" is two, the other player's name and level.
enum class EventType {
    Gamble = 1,      ///< The chips; 1 when won; unused; who.
    EscortAttacked,  ///< The reputation lost; unused; who.
    IdleSlot,        ///< 1 when the slot was held; unused; who.
    Spied,           ///< Unused; who.
    FragmentRobbery, ///< The fragment; 1 when the robber won; unused; who; above 0 when it was taken.
    SignInShared,    ///< The gold; the silver.
    EscortCompleted, ///< The reputation gained.
};

struct BroadcastNotice {
    static constexpr MessageCode code{4125};
    NoticeType type{};
    /// JSON.
    std::string content;
    void fields(auto& io) { io(type, content); }
};

struct EventMessages {
    static constexpr MessageCode code{4447};
    /// Each is a JSON object with its "type" and arguments.
    std::vector<std::string> events;
    void fields(auto& io) { io(events); }
};

} // namespace tessarune::protocol
