/*
 * Lays out the bodies for the boss fight and for the fight over boxes. The requests carry at most
 * one field, a map id or the id of their target, and the numbered messages bring the state of the
 * scene. Monsters, ranking rows, boxes and openers travel as lists of structs without a code, and
 * reading such a list replaces what it held before.
 */
#pragma once

#include "protocol/ClientToServerMsg.h"

/// The world boss and the box fight that follows it on the same map.
namespace tessarune::protocol {

struct TransferToMap {
    static constexpr MessageCode code{ClientToServerMsg::REQ_GAME_SCENCE_TRANSFER};
    static constexpr std::int32_t BOSS_MAP = 90719;
    static constexpr std::int32_t HOME_MAP = 90100;
    // Starts as 0, which is neither of the two maps above, so a sender has to set it.
    std::int32_t mapId{};
    void fields(auto& io) { io(mapId); }
};

/// Answered by `BattleReport`.
struct AttackBoss {
    static constexpr MessageCode code{ClientToServerMsg::REQ_WORLD_BOSS_ATTACK};
    std::string groupId;
    void fields(auto& io) { io(groupId); }
};

struct BeginOpeningBox {
    static constexpr MessageCode code{ClientToServerMsg::REQ_BOX_GATHER_BEGIN};
    std::string boxUid;
    void fields(auto& io) { io(boxUid); }
};

/// Sent by everyone who sees an opening's bar run out, whoever the opener is.
struct FinishOpeningBox {
    static constexpr MessageCode code{ClientToServerMsg::REQ_BOX_GATHER_END};
    // As every onlooker sends this, the same box can be named by several players for one opening.
    std::string boxUid;
    void fields(auto& io) { io(boxUid); }
};

using ClearBossCooldown = Empty<ClientToServerMsg::REQ_REVIVE_NOW>;

struct AttackBoxOpener {
    static constexpr MessageCode code{ClientToServerMsg::REQ_SCENE_ATTACK_OTHER};
    std::string uid;
    void fields(auto& io) { io(uid); }
};

struct BossPhase {
    static constexpr MessageCode code{4530};
    static constexpr std::int32_t IDLE = 0;
    static constexpr std::int32_t COMING = 1;
    static constexpr std::int32_t FIGHTING = 2;
    // Starts as `IDLE`. The number is taken as it comes, so a 3 would decode without an error.
    std::int32_t state{};
    std::int32_t seconds{};
    void fields(auto& io) { io(state, seconds); }
};

struct BossMonster {
    std::string groupId;
    std::string name;
    std::int32_t avatar{};
    /// A row of "activitymonster".
    std::int32_t modelId{};
    std::int32_t x{};
    std::int32_t y{};
    bool isBoss{};
    std::int32_t hp{};
    std::int32_t max{};
    // With both texts empty a monster takes 2 + 2 + 7 x 4 = 32 bytes. `intFlag` makes `isBoss` one
    // of the seven integers, and a 2 in it reads as false.
    void fields(auto& io) { io(groupId, name, avatar, modelId, x, y, intFlag(isBoss), hp, max); }
};

struct BossMonsters {
    static constexpr MessageCode code{4531};
    std::vector<BossMonster> monsters;
    void fields(auto& io) { io(monsters); }
};

struct BossDamage {
    std::string uid;
    PlayerText name;
    std::int32_t lv{};
    std::int32_t hurt{};
    void fields(auto& io) { io(uid, name, lv, hurt); }
};

struct BossRanking {
    static constexpr MessageCode code{4532};
    std::vector<BossDamage> rows;
    void fields(auto& io) { io(rows); }
};

struct BossCooldown {
    static constexpr MessageCode code{4544};
    std::int32_t seconds{};
    void fields(auto& io) { io(seconds); }
};

/// Where the main role returns to after a defeat.
struct RoleRevived {
    static constexpr MessageCode code{4545};
    std::int16_t x{};
    std::int16_t y{};
    // Coordinates take 16 bits here but 32 in `BossMonster`, so they end at 32,767 and the whole
    // body is 4 bytes.
    void fields(auto& io) { io(x, y); }
};

struct OtherRoleRevived {
    static constexpr MessageCode code{4546};
    std::string uid;
    std::int16_t x{};
    std::int16_t y{};
    void fields(auto& io) { io(uid, x, y); }
};

struct SceneBox {
    std::string uid;
    std::int32_t modelId{};
    std::int16_t x{};
    std::int16_t y{};
    std::int32_t gatherNeedTime{};
    void fields(auto& io) { io(uid, modelId, x, y, gatherNeedTime); }
};

/// The boxes have no buttons until `BoxOpeners` has followed.
struct SceneBoxes {
    static constexpr MessageCode code{4547};
    std::vector<SceneBox> boxes;
    void fields(auto& io) { io(boxes); }
};

struct BoxOpener {
    std::string uid;
    /// Seconds spent so far, and needed in all.
    std::int32_t pass{};
    // The time left is `need` minus `pass`: 10 needed and 3 spent leave 7 seconds.
    std::int32_t need{};
    std::string box;
    void fields(auto& io) { io(uid, pass, need, box); }
};

struct BoxOpeners {
    static constexpr MessageCode code{4548};
    // An empty list is a complete body of four zero bytes, so this message can follow `SceneBoxes`
    // even when nobody is opening a box.
    std::vector<BoxOpener> openers;
    void fields(auto& io) { io(openers); }
};

struct BoxDuel {
    static constexpr MessageCode code{4549};
    std::string attacker;
    std::string defender;
    // The outcome is a text and not a flag, so a receiver compares it to learn which side won.
    std::string winner;
    void fields(auto& io) { io(attacker, defender, winner); }
};

} // namespace tessarune::protocol
