/*
 * Declares the fragment messages as plain structs, each tied to its number by `code`. A struct's
 * `fields()` hands its members to whatever `io` it is given, so one list can serve both writing
 * and reading. The order in that call is the order in the message, whatever the order of
 * declaration, and must change only together with the other side. Lists hold entry structs that
 * have `fields()` of their own but no code.
 */
#pragma once

#include "protocol/ClientToServerMsg.h"
#include "protocol/wire.h"

/// Fragments (chips): the stacks owned, combining them, and robbing other players for more.
namespace tessarune::protocol {

/// Answered by `FragmentList` and `RobAttempts`.
using AskFragments = Empty<ClientToServerMsg::REQ_FRAGMENT_INFO>;
using AskRobAttempts = Empty<ClientToServerMsg::REQ_FRAGMENT_NUM>;
using AskRobEvents = Empty<ClientToServerMsg::REQ_FRAGMENT_EVENT>;

struct AskRobTargets {
    static constexpr MessageCode code{ClientToServerMsg::REQ_FRAGMENT_ROB_LIST};
    std::int32_t chipModelId{};
    void fields(auto& io) { io(chipModelId); }
};

/// Answered by `RobBattle`.
struct RobFragment {
    static constexpr MessageCode code{ClientToServerMsg::REQ_FRAGMENT_FIGHT};
    std::string targetUid;
    std::int32_t chipModelId{};
    void fields(auto& io) { io(targetUid, chipModelId); }
};

// Names one owned stack by its uid, whereas the robbing messages name the kind of fragment by its
// model id.
struct CombineFragments {
    static constexpr MessageCode code{ClientToServerMsg::REQ_FRAGMENT_COMBINE};
    std::string stackUid;
    void fields(auto& io) { io(stackUid); }
};

struct FragmentStack {
    std::string uid;
    std::int32_t modelId{};
    std::int32_t count{};
    void fields(auto& io) { io(uid, modelId, count); }
};

struct FragmentList {
    static constexpr MessageCode code{4580};
    std::vector<FragmentStack> stacks;
    void fields(auto& io) { io(stacks); }
};

struct RobAttempts {
    static constexpr MessageCode code{4581};
    static constexpr char NO_PROTECTOR[] = "0";
    std::int32_t attempts{};
    std::int32_t secondsToNext{};
    // Starts as "0" rather than empty, so a fresh message already says that there is no protector.
    std::string protectorUid{NO_PROTECTOR};
    PlayerText protectorName{};
    std::int32_t unused{};
    std::int32_t protectorLevel{};
    std::int32_t protectedSeconds{};
    void fields(auto& io)
    {
        // `unused` must keep its place between the protector's name and level; without it the
        // level and the protected seconds would each be read one value too early.
        io(attempts, secondsToNext, protectorUid, protectorName, unused, protectorLevel, protectedSeconds);
    }
};

struct RobTarget {
    std::string uuid;
    PlayerText name;
    /// A row of "role".
    std::int32_t modelId{};
    std::int32_t lv{};
    std::int32_t power{};
    void fields(auto& io) { io(uuid, name, modelId, lv, power); }
};

struct RobTargets {
    static constexpr MessageCode code{4582};
    std::vector<RobTarget> list;
    void fields(auto& io) { io(list); }
};

struct RobBattle {
    static constexpr MessageCode code{4583};
    // Carried as a single string; nothing here looks inside it.
    std::string json;
    void fields(auto& io) { io(json); }
};

/// Someone's attempt on one of the player's fragments.
struct RobEvent {
    static constexpr std::int32_t TAKEN = 1;
    std::string uuid;
    PlayerText name;
    std::int32_t level{};
    std::int32_t chipModelId{};
    // Compare with `TAKEN`, which is 1; a fresh event holds 0.
    std::int32_t result{};
    /// Milliseconds since 1970, in decimal.
    std::string time;
    void fields(auto& io) { io(uuid, name, level, chipModelId, result, time); }
};

struct RobEvents {
    static constexpr MessageCode code{4584};
    // A number of its own in the message, not derived from the length of `events`.
    std::int32_t unread{};
    /// Oldest first.
    std::vector<RobEvent> events;
    void fields(auto& io) { io(unread, events); }
};

struct FragmentsCombined {
    static constexpr MessageCode code{4585};
    /// What to show: a row of "skills" or of "skillschiplist", or 0 for nothing.
    std::int32_t id{};
    void fields(auto& io) { io(id); }
};

} // namespace tessarune::protocol
