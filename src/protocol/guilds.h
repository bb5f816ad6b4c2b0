/*
 * Declares the message bodies for browsing, founding, joining and running a guild. `GuildList`,
 * `MyGuild` and `ApplicantList` each carry a whole view, while `GuildApplied`, `ApplicantRemoved`
 * and `MemberRemoved` carry just an id, which has to be matched against entries received earlier.
 * Requests work the same way, with a gid for a guild and a uid for a person. Requests without
 * arguments are aliases of `Empty`, told apart by their code.
 */
#pragma once

/// Guilds, which the client calls gangs.

#include "protocol/ClientToServerMsg.h"

namespace tessarune::protocol {

// Pages count from 1, so page 3 starts at guild (3 - 1) * 6 + 1 = 13 and ends at guild 18.
inline constexpr int GUILDS_PER_PAGE = 6;
// The messages below do not apply this limit: `members` carries as many entries as it holds.
inline constexpr int MAX_GUILD_MEMBERS = 20;
/// In gold.
inline constexpr int GUILD_PRICE = 100;

// Gives the number of members but not who they are; the members themselves come in `MyGuild`.
struct GuildEntry {
    std::string gid;
    PlayerText name;
    std::int32_t lv{};
    std::string masterUuid;
    PlayerText masterName;
    std::int32_t memberNum{};
    void fields(auto& io) { io(gid, name, lv, masterUuid, masterName, memberNum); }
};

struct GuildMember {
    // Lower than `ORDINARY`, so sorting by `position` in ascending order puts the master ahead of
    // ordinary members.
    static constexpr std::int32_t MASTER = 1;
    static constexpr std::int32_t ORDINARY = 20;

    std::string mId;
    PlayerText name;
    std::int32_t position{};
    std::int32_t lv{};
    std::int32_t contribute{};
    void fields(auto& io) { io(mId, name, position, lv, contribute); }
};

struct GuildApplicant {
    std::string uuid;
    PlayerText name;
    std::int32_t sex{};
    std::int32_t lv{};
    void fields(auto& io) { io(uuid, name, sex, lv); }
};

/// GANG_LIST. It opens the list, so it is only ever sent when asked for.
struct GuildList {
    static constexpr MessageCode code{4301};
    std::int32_t total{};
    /// From 1.
    std::int32_t page{};
    std::vector<GuildEntry> guilds;
    void fields(auto& io) { io(total, page, guilds); }
};

/// MY_GANG_INFO. It opens the hall, so it is only ever sent when asked for.
struct MyGuild {
    static constexpr MessageCode code{4302};
    std::string gid;
    PlayerText name;
    std::int32_t level{};
    /// The silver that can still be claimed today.
    std::int32_t salary{};
    std::vector<GuildMember> members;
    void fields(auto& io) { io(gid, name, level, salary, members); }
};

/// GANG_DISMISS_RESULT.
using GuildDismissed = Empty<4303>;

/// GANG_APPLY_SUCCESS.
struct GuildApplied {
    static constexpr MessageCode code{4304};
    std::string gid;
    void fields(auto& io) { io(gid); }
};

/// DEL_APPLY_MESSAGE.
struct ApplicantRemoved {
    static constexpr MessageCode code{4305};
    std::string uid;
    void fields(auto& io) { io(uid); }
};

/// DEL_GANG_MEMBER.
struct MemberRemoved {
    static constexpr MessageCode code{4306};
    std::string uid;
    void fields(auto& io) { io(uid); }
};

/// GANG_APPLY_LIST.
struct ApplicantList {
    static constexpr MessageCode code{4307};
    std::vector<GuildApplicant> applicants;
    void fields(auto& io) { io(applicants); }
};

/// Answered by `MyGuild` or, for a player without one, by the first `GuildList`.
using AskGuild = Empty<ClientToServerMsg::REQ_GANG_INFO>;
using DismissGuild = Empty<ClientToServerMsg::REQ_GANG_DISMISS>;
using AskApplicants = Empty<ClientToServerMsg::REQ_GANG_APPLY_LIST>;
using LeaveGuild = Empty<ClientToServerMsg::REQ_LEAVE_BANG>;
using ClaimGuildSalary = Empty<ClientToServerMsg::REQ_GET_BANG_SALARY>;

// `page` is 0 until it is set, which is no page by the count from 1 that `GuildList` uses, so fill
// it in before sending.
struct AskGuildPage {
    static constexpr MessageCode code{ClientToServerMsg::REQ_GANG_PAGE_TO};
    std::int32_t page{};
    void fields(auto& io) { io(page); }
};

// Sends the name alone; `GUILD_PRICE` is not part of the request.
struct FoundGuild {
    static constexpr MessageCode code{ClientToServerMsg::REQ_GANG_CREATE};
    PlayerText name;
    void fields(auto& io) { io(name); }
};

struct ApplyToGuild {
    static constexpr MessageCode code{ClientToServerMsg::REQ_GANG_APPLY_JOIN};
    std::string gid;
    void fields(auto& io) { io(gid); }
};

struct AcceptApplicant {
    static constexpr MessageCode code{ClientToServerMsg::REQ_GANG_AGREE_JOIN};
    std::string uid;
    void fields(auto& io) { io(uid); }
};

// Has the same body as `AcceptApplicant`, so the code is all that separates a refusal from an
// acceptance.
struct RefuseApplicant {
    static constexpr MessageCode code{ClientToServerMsg::REQ_GANG_REFUSE_JOIN};
    std::string uid;
    void fields(auto& io) { io(uid); }
};

struct RemoveMember {
    static constexpr MessageCode code{ClientToServerMsg::REQ_GANG_DEL_MEMBER};
    std::string uid;
    void fields(auto& io) { io(uid); }
};

} // namespace tessarune::protocol
