#pragma once

#include "game/modules/roleinfo/model/RoleVo.h"

namespace tessarune {

/// One combatant of a battle.
class FightRoleVo : public RoleVo {
public:
    /// The `positon` of a maid: the divine beast, which stands beside the formation.
    static constexpr int MAID_POSITION = 9;

    using RoleVo::RoleVo;

    /// "l" or "r" for the side, then the slot index.
    static std::string culPoskey(bool attacker, int index);
    std::string posKey() const { return culPoskey(isAtk, positon); }

    /// The entry talent: `|target type:attribute key:...|`, or "0" for none.
    const std::string& debut() const { return debut_; }
    void setDebut(std::string talent);
    /// 1 itself, 2 the front column, 3 the back column, 4 both; 0 without a talent.
    int getDebutTargetType() const { return debutTargetType_; }
    int getDebutAttributKey() const { return debutAttributKey_; }

    /// The formation's place less one.
    int positon = 0;
    /// The tile on which it starts.
    int fightX = 0;
    int fightY = 0;
    std::string currentDirection = "R";
    /// The action letter it enters with; a sprite always starts standing whatever this says.
    std::string currentAction = "S";
    /// On the attacking, left side.
    bool isAtk = false;
    bool isBoss = false;
    bool isHougong = false;
    /// Rage.
    int nvqi = 0;
    int planId = 0;
    int type = 0;

private:
    std::string debut_;
    int debutTargetType_ = 0;
    int debutAttributKey_ = 0;
};

} // namespace tessarune
