#pragma once

/// The way into the game: credentials, the role, and its creation.

#include "protocol/ClientToServerMsg.h"
#include "protocol/heroes.h"

namespace tessarune::protocol {

template <MessageCode Code>
struct Credentials {
    static constexpr MessageCode code{Code};
    std::string user;
    std::string password;
    void fields(auto& io) { io(user, password); }
};

/// Both are answered by `RoleInfo` when they succeed.
using Register = Credentials<ClientToServerMsg::REGISTER>;
using Login = Credentials<ClientToServerMsg::LOGIN>;

struct LoginState {
    static constexpr MessageCode code{4700};
    /// No such account, or the wrong password.
    static constexpr std::int32_t REFUSED = 1;
    std::int32_t state{};
    void fields(auto& io) { io(state); }
};

struct CreateRole {
    static constexpr MessageCode code{ClientToServerMsg::CREAT_ROLE};
    PlayerText name;
    /// A row of the table "role".
    std::int32_t leaderId{};
    /// The device, platform and edition that the role was made on.
    std::string createFlag;
    void fields(auto& io) { io(name, leaderId, createFlag); }
};

/// The account's role, or just that it has none yet.
struct RoleInfo {
    static constexpr MessageCode code{4001};
    bool hasRole{};
    std::string uid;
    PlayerText name;
    std::int32_t sex{};
    std::int32_t leaderId{};
    std::int32_t level{};
    std::int32_t exp{};
    std::int32_t silver{};
    std::int32_t gold{};
    std::int32_t reputation{};
    std::int32_t stamina{};
    std::int32_t sceneId{};
    std::int16_t x{};
    std::int16_t y{};
    CombatValues combat;
    std::int32_t defaultSkill{};
    /// Switches the world-boss reminders off.
    bool funOff{};
    std::string propertyText;
    std::int32_t grade{};
    std::int32_t camp{};
    /// Ids joined by "|"; "0" for no award.
    std::string claimedLevelAwards;
    std::string finishedTutorials;
    std::int32_t drawOneHeroPrice{};
    std::int32_t drawTenHeroPrice{};
    std::int32_t summonPrice{};

    void fields(auto& io)
    {
        io(hasRole);
        if (!hasRole)
            return;
        io(uid, name, sex, leaderId, level, exp, silver, gold, reputation, stamina, sceneId, x, y, combat,
           defaultSkill, funOff, propertyText, grade, camp, claimedLevelAwards, finishedTutorials,
           drawOneHeroPrice, drawTenHeroPrice, summonPrice);
    }
};

/// The hub stands; the server may now push what it shows.
using GameReady = Empty<ClientToServerMsg::REQ_GAME_INIT_COMPLETE>;
using Heartbeat = Empty<ClientToServerMsg::SENT_HEART_REQ>;

} // namespace tessarune::protocol
