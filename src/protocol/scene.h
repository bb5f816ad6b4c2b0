/*
 * Declares the messages that tell who enters and leaves a shared map, where the main role stands,
 * and the path it asks to walk. `PlayersEntered` brings full entries and `PlayerLeft` only a uid,
 * so the receiver has to keep the entries by uid. Both lists here are wrapped in `count16`, unlike
 * the bare lists of most other messages.
 */
#pragma once

/// Who stands where on a shared map.

#include "protocol/ClientToServerMsg.h"

namespace tessarune::protocol {

struct SceneCell {
    std::int16_t x{};
    std::int16_t y{};
    void fields(auto& io) { io(x, y); }
};

struct ScenePlayer {
    std::string uid;
    PlayerText name;
    std::int32_t sex{};
    std::int32_t job{};
    std::int32_t level{};
    std::int32_t silver{};
    std::int32_t gold{};
    std::int32_t mapId{};
    // 32 bits wide here, but 16 in `SceneCell`, so the two cannot be exchanged in `fields`.
    std::int32_t cellX{};
    std::int32_t cellY{};
    // From here to `dodge` the order is that of `CombatValues`, but the later values such as
    // `critDef` and `hit` are absent, so that struct cannot stand in for these members.
    std::int32_t avatarId{};
    std::int32_t power{};
    std::int32_t force{};
    std::int32_t alige{};
    std::int32_t wise{};
    std::int32_t stunDef{};
    std::int32_t physicalAttack{};
    std::int32_t magicAttack{};
    std::int32_t physicalDefense{};
    std::int32_t magicDefense{};
    std::int32_t crit{};
    std::int32_t dodge{};
    void fields(auto& io)
    {
        io(uid, name, sex, job, level, silver, gold, mapId, cellX, cellY, avatarId);
        io(power, force, alige, wise, stunDef, physicalAttack, magicAttack, physicalDefense, magicDefense);
        io(crit, dodge);
    }
};

struct PlayersEntered {
    static constexpr MessageCode code{4022};
    std::vector<ScenePlayer> players;
    void fields(auto& io) { io(count16(players)); }
};

struct PlayerLeft {
    static constexpr MessageCode code{4023};
    std::int32_t unused{};
    std::string uid;
    void fields(auto& io) { io(unused, uid); }
};

/// There is no walking scene, so its body is not read.
using PlayerMoved = Empty<4024>;

/// The main role now stands on this map.
struct SceneChanged {
    static constexpr MessageCode code{4025};
    std::int32_t mapId{};
    SceneCell cell;
    void fields(auto& io) { io(mapId, cell); }
};

struct MoveRole {
    static constexpr MessageCode code{ClientToServerMsg::REQ_ROLE_MOVE};
    // A step is two 16-bit numbers, four bytes, so a body of at most 65531 bytes has room for no
    // more than 16382 steps.
    std::vector<SceneCell> steps;
    void fields(auto& io) { io(count16(steps)); }
};

} // namespace tessarune::protocol
