#pragma once

#include "platform/display/Texture.h"

#include <optional>
#include <string>
#include <vector>

/// What the parts of the battle share: the report's vocabulary, the grid, and the words of buffs.
namespace tessarune::FightConst {

// The keys of a report's action.
inline constexpr char ACTION_TYPE[] = "tp";
inline constexpr char ROUND_NUM[] = "rn";
inline constexpr char TARGET_HANDLER_ID[] = "act";
inline constexpr char SKILL_ID[] = "skill";
inline constexpr char BE_ATTACKED_LIST[] = "hit";
inline constexpr char QI[] = "qi";
inline constexpr char XI_XUE[] = "xi";
inline constexpr char REBOUND[] = "fan";
inline constexpr char STUN[] = "yun";
inline constexpr char RELIVE[] = "fh";
inline constexpr char BUFF_REMOVE[] = "6";
inline constexpr char BUFF_ADD[] = "7";
inline constexpr char NUQI_CHANGE[] = "8";
inline constexpr char BUFF_HP_CHANGE[] = "15";

inline constexpr std::string_view TYPE_MOVE = "1";
inline constexpr std::string_view TYPE_ATTACK = "2";
inline constexpr std::string_view TYPE_DIE = "3";
inline constexpr std::string_view TYPE_STAND = "4";

/// A change of hit points that no blow has caused.
inline constexpr int STATE_NONE = 0;
inline constexpr int ATTACK_STATE_NORMAL = 1;
inline constexpr int ATTACK_STATE_BAOJI = 2;
inline constexpr int ATTACK_STATE_SHANBI = 3;
inline constexpr int ATTACK_STATE_GEDANG = 4;
inline constexpr int ATTACK_STATE_BAOJI_GEDANG = 5;
inline constexpr int STATE_RELIVE = 10;

constexpr bool isCritical(int state)
{
    return state == ATTACK_STATE_BAOJI || state == ATTACK_STATE_BAOJI_GEDANG;
}

inline constexpr int NORMAL_ATTACK = 1000;

// The column "buffType" of "buffer", as far as it has words.
inline constexpr int BUFF_RAISES = 1;
inline constexpr int BUFF_LOWERS = 4;

/// A square of the field's grid.
struct Tile {
    static constexpr int SIDE = 32;

    constexpr Point pixel() const { return {x * SIDE, y * SIDE}; }
    bool operator==(const Tile&) const = default;

    int x = 0;
    int y = 0;
};

inline constexpr int STAND_X_LEFT = 19;
inline constexpr int STAND_X_RGIHT = 23;
inline constexpr int TILE_GAP_X = 4;
inline constexpr int TILE_GAP_Y = 4;
inline constexpr Tile INIT_POINT_1{20, 12};

inline constexpr char SOUND_BAOJI[] = "zs_SoundFightBaoji";

/// The names of word pictures, top to bottom.
using Words = std::vector<std::string>;

/// The word of an entry talent that raises that hero attribute; none for most.
Words getDebutZi(int key);
/// No answer for a buff that neither raises nor lowers an attribute; no words for an unknown attribute.
std::optional<Words> getBuffZiIcon(int buffId);

double getSkillAvatarSacle(int avatarId, bool isFloor = false);
/// The frame of a skill effect at which its hits show.
int getFrameShowHit(int avatarId);
/// 0 when the avatar's own atlas gives its height.
int getAvatarHeight(int avatarId);

/// The world boss's auto-fight switch: while it is on, a result screen continues by itself. A log-out
/// turns it off.
bool isAutoFightBoss();
void setAutoFightBoss(bool automatic);

/// The frames of every combatant's shadow, kept until `clearYingziList`.
const std::vector<Texture>& yingziList();
void clearYingziList();

} // namespace tessarune::FightConst
