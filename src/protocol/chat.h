#pragma once

/// The public chat channels.

#include "protocol/ClientToServerMsg.h"

namespace tessarune::protocol {

/// Says a line to everybody; it comes back as a `WorldLine`.
struct SayToWorld {
    static constexpr MessageCode code{ClientToServerMsg::SND_CHAT_WORD};
    PlayerText text;
    void fields(auto& io) { io(text); }
};

struct WorldLine {
    static constexpr MessageCode code{4053};
    std::string uid;
    PlayerText name;
    std::int32_t sex{};
    PlayerText text;
    void fields(auto& io) { io(uid, name, sex, text); }
};

struct SystemText {
    static constexpr MessageCode code{4453};
    /// Markup.
    std::string text;
    void fields(auto& io) { io(text); }
};

/// Each line gives the rumour's arguments from "a1" on; "who" is three: a player's uid, name and level.
enum class RumourType {
    LastBlow = 1, ///< Who; the foe's name; the silver.
    BossAppeared, ///< None.
    BossSurvived, ///< The minutes.
    BossesKilled, ///< None.
    DamageRank,   ///< Who; the rank; the reputation; the boxes.
    BoxOpened,    ///< Who; the kind of reward; the soul's quality or a row of "skills"; the amount.
    Text,         ///< Markup.
    Duel,         ///< Who attacked; who defended; the winner's uid.
    BossLevelled, ///< Unused; unused; the level.
};

struct Rumour {
    static constexpr MessageCode code{4533};
    /// A JSON object with its "type" and arguments.
    std::string content;
    void fields(auto& io) { io(content); }
};

} // namespace tessarune::protocol
