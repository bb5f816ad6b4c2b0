#pragma once

#include "protocol/ClientToServerMsg.h"
#include "protocol/wire.h"

/// Making a character stronger: grades, the star map and the element items.
namespace tessarune::protocol {

/// Also deifies and sanctifies; the server goes by the grade.
struct AdvanceHero {
    static constexpr MessageCode code{ClientToServerMsg::SEND_HERO_UPGRADE};
    std::string uid;
    void fields(auto& io) { io(uid); }
};

using AdvanceMainRole = Empty<ClientToServerMsg::SEND_ROLE_UPGRADE>;

/// Whose star map is meant.
struct StarMapOwner {
    static constexpr std::int32_t MAIN_ROLE = 1;
    static constexpr std::int32_t HERO = 2;
    std::int32_t who{};
    std::string uid;
    void fields(auto& io) { io(who, uid); }
};

struct AskStarMap {
    static constexpr MessageCode code{ClientToServerMsg::REQ_XIUXIAN_INFO};
    StarMapOwner owner;
    void fields(auto& io) { io(owner); }
};

struct LightStar {
    static constexpr MessageCode code{ClientToServerMsg::REQ_XIUXIAN_DICE};
    StarMapOwner owner;
    void fields(auto& io) { io(owner); }
};

struct StarBonus {
    /// A property key.
    std::int32_t key{};
    std::int32_t value{};
    void fields(auto& io) { io(key, value); }
};

/// Answers both requests.
struct StarMap {
    static constexpr MessageCode code{4320};
    /// The one track that the table "xianlu" holds.
    static constexpr std::int32_t LINK_TYPE = 2;
    StarMapOwner owner;
    std::int32_t linkType{};
    /// The index of the last lit point.
    std::int32_t position{};
    std::vector<StarBonus> totals;
    void fields(auto& io) { io(owner, linkType, position, totals); }
};

struct UpgradeElement {
    static constexpr MessageCode code{ClientToServerMsg::UPGREAD_EQUIP};
    std::string itemUid;
    void fields(auto& io) { io(itemUid); }
};

} // namespace tessarune::protocol
