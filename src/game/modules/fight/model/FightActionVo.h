#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tessarune {

/// One step of a replay.
struct FightActionVo {
    struct Hit {
        std::string uid;
        /// The target's hit points afterwards; at 0 it dies.
        int hp = 0;
        /// One of `FightConst::ATTACK_STATE_...`.
        int state = 0;
        bool stuns = false;
        bool revives = false;
        /// The target's rage afterwards, if it changes.
        std::optional<int> qi;
    };

    /// A combatant and a number for it: its hit points, its rage, or a buff.
    struct Change {
        std::string uid;
        int value = 0;
    };

    /// An attack with anything but the normal attack.
    bool isSkill() const { return attackType == "M"; }
    /// The skill's effect; none for a normal attack or an unknown skill.
    std::optional<int> useSkillAvatarId() const;
    /// Where the effect plays; -1 for a normal attack or an unknown skill.
    int useSkillPlayType() const;
    /// 2 for a magic skill.
    int skillHitType() const;
    /// Everyone whom this step kills.
    std::vector<std::string> deaths() const;

    /// One of `FightConst::TYPE_...`.
    std::string type;
    int round = 0;
    /// The actor.
    std::string id;
    int useSkillId = 0;
    /// "A" for a normal attack, "M" for a skill.
    std::string attackType;
    /// The actor's rage afterwards.
    int qi = 0;
    std::vector<Hit> beAttackedList;
    /// Hit points that the actor leeches, and loses to rebound.
    int blood = 0;
    int rebound = 0;
    bool isStun = false;
    bool isRelive = false;
    bool isDie = false;
    std::vector<int> targetRemoveBuffs;
    std::vector<Change> addBuff;
    std::vector<Change> buffHpChangeArr;
    std::vector<Change> nuqiChangeList;
};

} // namespace tessarune
