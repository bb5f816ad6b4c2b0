/*
 * Declares message bodies for relations, private chat and viewing another player's team. `fields`
 * passes the members to `io` in the order in which they travel, so reordering its arguments
 * changes the packet. Structs with a `code` go out as whole messages, and the others are parts
 * nested in them. Codes from `ClientToServerMsg` mark requests, while the numbers from 4060 to
 * 4090 mark what the server sends.
 */
#pragma once

/// Relations with other players, private lines, and the look at another player's team.

#include "protocol/ClientToServerMsg.h"

namespace tessarune::protocol {

// Shared by `Relation`, `StrangerLines` and `PlayersFound`, so a change to its `fields` alters the
// layout of every message that nests one of them.
struct PlayerSummary {
    std::string uid;
    PlayerText name;
    std::int32_t sex{};
    /// A row of "role".
    std::int32_t job{};
    std::int32_t level{};
    void fields(auto& io) { io(uid, name, sex, job, level); }
};

struct Relation {
    // Compare `type` with this. A default `Relation` has type 0, which is none of the four listed
    // kinds.
    static constexpr std::int32_t FRIEND = 1;

    PlayerSummary player;
    /// 1 friend, 2 blacklisted, 3 stranger, 4 nearby.
    std::int32_t type{};
    void fields(auto& io) { io(player, type); }
};

struct RelationList {
    static constexpr MessageCode code{4060};
    std::vector<Relation> relations;
    void fields(auto& io) { io(relations); }
};

struct RelationChanged {
    static constexpr MessageCode code{4061};
    Relation relation;
    void fields(auto& io) { io(relation); }
};

// Carries no type, so the uid alone has to identify which relation goes.
struct RelationRemoved {
    static constexpr MessageCode code{4062};
    std::string uid;
    void fields(auto& io) { io(uid); }
};

struct FriendLines {
    static constexpr MessageCode code{4065};
    std::string uid;
    std::vector<PlayerText> lines;
    void fields(auto& io) { io(uid, lines); }
};

// Unlike `FriendLines`, it brings the whole summary, so a sender who is in no relation list can
// still be shown by name and level.
struct StrangerLines {
    static constexpr MessageCode code{4066};
    PlayerSummary player;
    std::vector<PlayerText> lines;
    void fields(auto& io) { io(player, lines); }
};

struct PlayersFound {
    static constexpr MessageCode code{4068};
    std::vector<PlayerSummary> players;
    void fields(auto& io) { io(players); }
};

struct SearchPlayers {
    static constexpr MessageCode code{ClientToServerMsg::REQ_SEARCH_NAME};
    PlayerText name;
    void fields(auto& io) { io(name); }
};

struct AddFriend {
    static constexpr MessageCode code{ClientToServerMsg::REQ_ADD_FRIEND_BY_ID};
    std::string uid;
    void fields(auto& io) { io(uid); }
};

struct RemoveRelation {
    static constexpr MessageCode code{ClientToServerMsg::REQ_DEL_RELATION};
    std::string uid;
    void fields(auto& io) { io(uid); }
};

struct SayToFriend {
    static constexpr MessageCode code{ClientToServerMsg::REQ_CHAT_TO_SOMEONE};
    std::string uid;
    PlayerText text;
    void fields(auto& io) { io(uid, text); }
};

struct AskOtherPlayer {
    static constexpr MessageCode code{ClientToServerMsg::REQ_OTHER_INFO};
    std::string uid;
    void fields(auto& io) { io(uid); }
};

/// An element item: a row of "baseitem".
struct OtherItem {
    std::int32_t itemId{};
    std::int32_t level{};
    void fields(auto& io) { io(itemId, level); }
};

/// A worn card: a row of "skills".
struct OtherCard {
    std::int32_t modelId{};
    std::int32_t grade{};
    std::int32_t strengthLevel{};
    void fields(auto& io) { io(modelId, grade, strengthLevel); }
};

struct OtherRole {
    std::string uid;
    // Tells the player's own role from the heroes, since `OtherPlayerInfo` puts them all in one
    // list.
    bool isMain{};
    PlayerText name;
    std::int32_t modelId{};
    std::int32_t level{};
    std::int32_t power{};
    std::vector<OtherItem> items;
    std::vector<OtherCard> cards;
    std::int32_t grade{};
    // `grade` travels last, after both lists, not beside `level` and `power`.
    void fields(auto& io) { io(uid, isMain, name, modelId, level, power, items, cards, grade); }
};

struct OtherPlayerInfo {
    static constexpr MessageCode code{4090};
    /// 0 without a divine beast.
    std::int32_t beastLevel{};
    std::vector<OtherRole> roles;
    void fields(auto& io) { io(beastLevel, roles); }
};

} // namespace tessarune::protocol
