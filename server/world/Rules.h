#pragma once

#include "protocol/login.h"
#include "server/world/Player.h"

#include <functional>

namespace tessarune::server {

class Realm;
class Turn;
struct Team;

/// Something that a player has done and another feature may count, such as a task.
struct Deed {
    static constexpr std::string_view LEVEL_REACHED = "level reached";

    std::string_view kind;
    /// What it was done to: a level, a stage, a hero's model.
    int subject = 0;
    int times = 1;
};

/// The prices in gold that the role message tells the client.
namespace prices {
inline constexpr int DRAW_ONE_HERO = 400;
inline constexpr int DRAW_TEN_HEROES = 4000;
inline constexpr int SUMMON = 200;
} // namespace prices

/// Functions to run at some moment, in the order in which they were added.
template <class... Args>
class Hook {
public:
    void add(std::function<void(Args...)> function) { functions_.push_back(std::move(function)); }
    void run(Args... args) const
    {
        for (const auto& function : functions_)
            function(args...);
    }

private:
    std::vector<std::function<void(Args...)>> functions_;
};

/// Everything that the features have the server do. Each file of server/features adds its own.
class Rules {
public:
    using Handler = std::function<void(Turn&, protocol::BodyView)>;

    /// `rules.on(buyStamina)` serves the request that is the function's second parameter.
    template <protocol::Coded Request>
    void on(void (*serve)(Turn&, const Request&))
    {
        handlers_[Request::code] = [serve](Turn& turn, protocol::BodyView body) {
            serve(turn, protocol::decode<Request>(body));
        };
    }

    /// For a request whose body does not matter.
    void on(MessageCode code, void (*serve)(Turn&));
    /// Null when no feature serves the code.
    const Handler* handlerOf(MessageCode code) const;

    /// A realm opens for the first time, with its simulated players in place.
    Hook<Realm&> founded;
    /// A role was made, real or simulated, and holds its starting heroes and cards. Nothing is sent yet.
    Hook<Turn&> roleCreated;
    /// The role message is about to leave.
    Hook<Turn&, protocol::RoleInfo&> roleInfo;
    /// The role and its records have been sent.
    Hook<Turn&> loggedIn;
    /// The client's hub stands.
    Hook<Turn&> ready;
    Hook<Turn&> loggedOut;
    /// The first moment of a calendar day at which the player is connected; also a new role's first day.
    Hook<Turn&> newDay;
    /// About once a second, for each connected player and for the realm. Seconds may be skipped.
    Hook<Turn&> playerTick;
    Hook<Realm&> realmTick;
    Hook<Turn&, const Deed&> deeds;
    /// A player's line-up is about to fight; a feature may add to the team.
    Hook<Realm&, const Player&, Team&> teamFormed;
    /// The client's records were brought up to date from the given state; send what else follows from it.
    Hook<Turn&, const Player&> synced;

private:
    std::map<MessageCode, Handler> handlers_;
};

/// The rules of all the features.
Rules gameRules();

} // namespace tessarune::server
