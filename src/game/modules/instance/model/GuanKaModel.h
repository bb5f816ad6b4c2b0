#pragma once

#include "core/utils/HashMap.h"
#include "core/utils/StaticTable.h"
#include "game/modules/instance/model/GuankaVo.h"

namespace tessarune {

/// The last stage battle that was launched, by which the stage screen finds its place again afterwards.
struct LastStageFight {
    /// The stage's id, or 0.
    int currentFightGkForSlide = 0;
    /// Its stars before the battle.
    int currentFightGkStar = 0;
};

/// The chapters and their stages, with the progress that the server has reported. A raw chapter is the
/// chapter's number, plus 1000 for its elite stages.
class GuanKaModel {
public:
    static constexpr int REWARD_UNCLAIMED = 0;
    static constexpr int REWARD_CLAIMED = 1;
    /// Of `currentReqChapterRewardState` while no claim is under way.
    static constexpr int NO_CLAIM = 99;

    /// Reads the tables.
    GuanKaModel();

    /// From a row of "scencebase"; null for a missing row or one without a chapter.
    static std::shared_ptr<GuankaVo> makeGuankaVo(const StaticRow& row);
    /// The row of "reward" for three stars on a whole raw chapter; it tests false when there is none.
    static StaticRow getChapterThreeStarReward(int rawChapter);

    /// Null for an unknown stage.
    std::shared_ptr<GuankaVo> getGuanKaVoById(int id) const { return stages_.getValue(id); }
    const HashMap<int, std::string>& getChapterNameMap() const { return chapterNames_; }
    /// In `index` order; empty when the chapter has no stage of that kind.
    GuankaList getChapterAllFuben(int chapter, bool isElite = false) const;
    GuankaList getChapterPassedGuankaArr(int chapter, bool isElite = false) const;
    /// The passed stages and the first that is not.
    GuankaList getChapterCanFightGuankaArr(int chapter, bool isElite = false) const;
    int getChapterThreeStarNum(int chapter, bool isElite = false) const;
    bool canGetStarReward(int chapter, bool isElite) const;
    /// The chapter after the highest that is fully passed, at most the last.
    int getCurrentGetedChapter(bool isElite = false) const;
    int getStarRewardState(int rawChapter) const { return threeStarRewardStateMap.getOr(rawChapter); }

    const HashMap<int, int>& starMap() const { return starMap_; }
    /// A stage that the map leaves out keeps its stars.
    void setStarMap(HashMap<int, int> stars);

    /// Fights made today, by stage.
    HashMap<int, int> fightNumMap;
    /// By raw chapter.
    HashMap<int, int> threeStarRewardStateMap;
    int arriveId = 0;
    int canSeeId = 0;

    /// The stage that was fought while its chapter still lacked stars.
    int fightGkForReward = 0;
    /// The raw chapter whose reward was just claimed, and its state at that moment.
    int currentReqRewardChapterId = 0;
    int currentReqChapterRewardState = 0;

private:
    using Chapters = std::map<int, GuankaList>;

    const Chapters& chaptersOf(bool isElite) const { return isElite ? eliteChapters_ : normalChapters_; }
    void file(const std::shared_ptr<GuankaVo>& stage);

    HashMap<int, std::shared_ptr<GuankaVo>> stages_;
    Chapters normalChapters_;
    Chapters eliteChapters_;
    HashMap<int, std::string> chapterNames_;
    HashMap<int, int> starMap_;
};

} // namespace tessarune
