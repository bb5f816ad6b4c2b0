#pragma once

#include "game/modules/task/model/BountyVo.h"

#include <memory>

namespace tessarune {

/// The vocabulary of tasks and bounty orders, and how they are read from their tables.
class TaskUtil {
public:
    static constexpr int STATE_UNCOMPLETE = 0;
    /// Done, but not handed in.
    static constexpr int STATE_COMPLETE = 1;
    static constexpr int STATE_DELIVERED = 2;
    /// A bounty order that nobody has taken.
    static constexpr int STATE_UNACCEPT = 3;

    static constexpr int TYPE_MAIN = 1;
    static constexpr int TYPE_DAILY = 2;

    static constexpr int FINISH_TYPE_DIALOG = 1;
    static constexpr int FINISH_TYPE_FUBEN = 2;
    static constexpr int FINISH_TYPE_LEVELUP = 3;
    static constexpr int FINISH_TYPE_STRENTH = 4;
    /// For a bounty order, this one and `FINISH_TYPE_MONEYTREE` mean a fight in the arena.
    static constexpr int FINISH_TYPE_RECRUIT = 5;
    static constexpr int FINISH_TYPE_FORMATION = 6;
    static constexpr int FINISH_TYPE_MONEYTREE = 7;
    static constexpr int FINISH_TYPE_SET_SKILLCARD = 8;
    static constexpr int FINISH_TYPE_COMBINE_SKILLCARD = 9;
    static constexpr int FINISH_TYPE_FAIRLAND = 10;
    static constexpr int FINISH_TYPE_CHALLENGE = 11;
    static constexpr int FINISH_TYPE_HOUGONG_FLOWER = 12;
    static constexpr int FINISH_TYPE_HOUGONG_CAIHUAZEI = 13;
    static constexpr int FINISH_TYPE_HOUGONG_XIMENG = 14;
    static constexpr int FINIS_TYPE_CHUAN_CHENG = 15;
    static constexpr int FINIS_TYPE_HOUGONG_VISIT = 16;
    static constexpr int FINIS_TYPE_HOUGONG_INVADE = 17;

    static constexpr char REWARD_SLIVER[] = "rewardSilver";
    static constexpr char REWARD_GOLD[] = "rewardGold";
    static constexpr char REWARD_EXP[] = "rewardExp";
    static constexpr char REWARD_MEILI[] = "rewardMeiLi";
    static constexpr char REWARD_TILI[] = "rewardTiLi";
    static constexpr char REWARD_FLOWER[] = "rewardFlower";
    static constexpr char REWARD_LINGQI[] = "rewardLingQi";
    static constexpr char REWARD_SKILL[] = "rewardSkills";
    static constexpr char REWARD_MAIDSERVANT[] = "rewardMaidservant";

    TaskUtil() = delete;

    /// Fills `task` from the row `id` of "task"; without the row its texts stay empty and its numbers 0.
    static TaskVo& readModelData(int id, TaskVo& task);
    /// A new order from the row `id` of "xuanshangling"; null when there is none.
    static std::shared_ptr<BountyVo> makeBountyModel(int id);
    /// "null" for a reward without a picture.
    static std::string_view getRewardIcon(std::string_view key);
    /// Leads the player to the screen where the order is worked off, if there is one.
    static void doBounty(const BountyVo& order);
};

} // namespace tessarune
