#pragma once

#include "core/utils/StaticTable.h"
#include "platform/display/Geometry.h"

namespace tessarune {

class FrameClip;
class PlayerText;
class RoleVo;

/// The helpers that every feature shares. A lookup that finds nothing gives an empty text or a row that
/// tests false.
namespace CommonUtil {

// Messages and requests.

/// 4125 for "REC_4125"; 0 for a name without "_".
int getMsgCode(std::string_view value);
/// Sends request `cmd` with an empty body, or with one field.
void simpleRequest(int cmd);
void simpleRequest(int value, int cmd);
void simpleRequest(const std::string& value, int cmd);

// Formats.

/// From 100,000 on in 万, from 1,000,000,000 on in 亿.
std::string moneyFormat(std::int64_t value);
/// Seconds as "hh:mm:ss", or below an hour as "mm:ss" when `duanNum` is 2; empty above 60 hours.
std::string parseTime(std::int64_t value, int duanNum = 3);
std::string getRateStr(int value);

// Names in their quality's colour.

/// The name with its grade: "哪吒+3", from grade 10 "[神]哪吒", at 20 "[圣]哪吒".
std::string getRoleNameString(const RoleVo& rolevo, bool isHtml = false, int fontsize = 22, int addGrade = 0);
/// The same as markup, from separate values.
std::string makeHeroNameStr(std::string_view namestr, int lastGrade, int quality, int fontsize = 22);
/// A player's name as markup, one colour higher for every 20 levels.
std::string GET_ROLE_NAME_STR(const PlayerText& name, int level, int fontsize = 22);
/// The name of a card or talent; as markup it is followed by "×" and `num` unless that is 0.
std::string getSkillNameStr(const RowKey& modelId, std::string_view table = "tianfu", int fontsize = 22,
                            bool isHtml = true, int num = 0);
std::string getFragmentName(const RowKey& modelId, bool isHtml = true, int fontsize = 22,
                            bool isBrace = false);
std::string getRandomName();

// Static tables.

/// From "tianfu", else "skills", else "hougongskills".
StaticRow getSkillObj(const RowKey& id);
/// The "tianfu" row of a hero's talent or, without `isTianfu`, of its first skill.
StaticRow getRoleSkillObj(const RoleVo& roleVo, bool isTianfu = true);
std::string getRoleBodayImage(const RoleVo& rolevo);
/// The attribute that a hero is born with, such as "暴击+5", or "无".
std::string getRoleTianfu(const RoleVo& roleVo);
StaticRow getSelfAttributeObj(int modelId, int level, bool isMain);
StaticRow getHeroGradeData(int modelId, int grade);
/// The experience that level `lv` needs to reach the next.
int getLevelMaxExp(int lv);
/// The level that a hero at `startLv` reaches with `exp`.
int getRoleLevel(int startLv, std::int64_t exp);
/// The daily arena reward of a rank, as its row and as markup.
StaticRow getRankRewardObj(int rank);
std::string getRankReward(int rank);

/// The owned heroes without the main role: best quality first, then by model id.
std::vector<std::shared_ptr<RoleVo>> getHeroList();

// Background music.

/// `chapter` is 0 for the title, 1 for the hub and 7 for the stages. It resumes where the music was stopped
/// unless `isOverAgain`; with `isTween` it fades in from the start.
void playChapterMusic(int chapter, bool isOverAgain, bool isTween = false);
/// Remembers the position; `isRemove` also frees the sound.
void stopChapterMusic(bool isRemove = true);
/// Whether that chapter's music is the one playing.
bool isChapterMusicPlaying(int chapter);

// Display.

/// All frames of the atlas `effId`, looping and running, for the caller to add; null when there are none.
std::shared_ptr<FrameClip> makeFrameClip(std::string_view effId, Point position = {}, double fps = 12,
                                         bool isReverse = false);
/// A dot flies between the middles of two rectangles of the stage.
void flyIconPoint(const Rect& fromRect, const Rect& toRect, std::string_view icoSkin = "dian_white");

} // namespace CommonUtil

} // namespace tessarune
