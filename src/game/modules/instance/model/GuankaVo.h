#pragma once

#include "game/modules/instance/model/RewardVo.h"

#include <memory>
#include <string>

namespace tessarune {

/// One stage (guanka), or one point of the tower.
class GuankaVo {
public:
    static constexpr int FULL_STARS = 3;

    /// The chapter's number, also for an elite stage.
    int chapter() const;
    /// Takes the raw value: an elite chapter's is its number plus 1000.
    void setChapter(int rawChapter) { chapter_ = rawChapter; }
    int getRealChpaterValue() const { return chapter_; }
    /// Fights made today.
    int fightNum() const;
    bool isPassed() const { return stars > 0; }
    /// The name with its numeral: "九湾河·二".
    std::string getGuankaName() const;

    int id = 0;
    /// Shared by a few stages in a row, which `subIndex` tells apart.
    std::string name;
    int subIndex = 0;
    /// The order within the chapter.
    int index = 0;
    std::string chapterName;
    bool isElite = false;
    /// Only stages of type 0 are listed in their chapter.
    int type = 0;
    /// 1 picks the grander tile.
    int defaultIcon = 0;
    std::string bg;
    /// The portrait of the stage's chief enemy.
    std::string monsterIcon;
    int stamina = 0;
    /// The daily limit of fights, as read and as applied.
    int group = 0;
    int fightMax = 99;
    std::string winStory;
    std::string failStory;
    /// -1 until the server has reported the stage.
    int stars = -1;
    RewardVo rewardVo;
    /// It stands for the chapter's three-star reward, not for a stage.
    bool isSpecialForReward = false;

    // Of tower points only.
    /// The floor, and the place in the whole tower; both from 1.
    int groupId = 0;
    int allIndex = 0;
    int fightBg = 0;
    std::string des;
    std::string monsterPointId;
    bool isVisible = false;
    /// The `AbyssModel` state that was last drawn.
    int state = 0;

private:
    int chapter_ = 0;
};

using GuankaList = std::vector<std::shared_ptr<GuankaVo>>;

} // namespace tessarune
