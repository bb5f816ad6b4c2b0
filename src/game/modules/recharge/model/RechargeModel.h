#pragma once

#include "core/utils/HashMap.h"
#include "core/utils/StaticTable.h"
#include "game/modules/recharge/model/ShopItemVo.h"

namespace tessarune {

/// The state of the store and of the welfare rewards.
class RechargeModel {
public:
    // The states of a sign-in reward.
    static constexpr int SIGN_AHEAD = 0;
    static constexpr int SIGN_CLAIMABLE = 1;
    static constexpr int SIGN_TAKEN = 2;

    /// Marks the tiers with these "chargeGold" values as claimed; no mark is ever taken back.
    void resetAccumulate(const std::vector<int>& claimed);
    /// The rows of "chargeaccumulate" that are not claimed yet, the lowest tier first.
    std::vector<StaticRow> getAccumulateObj();
    /// False until one of the two above has been called.
    bool hasAccumulateGetAll() const;

    /// The rows of "qiandaoAwards" by rising day.
    const std::vector<StaticRow>& qianDaoRewardDataArr();
    bool hasSignRewardToClaim() const { return rewardSign.containsValue(SIGN_CLAIMABLE); }

    /// Until the online reward can be claimed; 0 or less when it can.
    std::int64_t olSecondsLeft() const;

    /// The gold topped up so far.
    int totalCharge = 0;

    /// Days signed in during this cycle.
    int hadSignNum = 0;
    bool isSignedTody = false;
    /// The state of each day's sign-in reward; a day that is absent is still ahead.
    HashMap<int, int> rewardSign;
    /// The day whose reward was asked for, until the next sign-in message.
    std::optional<int> signResponse;

    /// The next online reward's row of "onlineAwards"; none when all are taken.
    StaticRow onLineReward;
    /// Seconds until it can be claimed, counted from the `millis()` in `olReciveTimer`; 0 when it can.
    int olNextRewardTime = 0;
    std::int64_t olReciveTimer = 0;

    bool isHadBuyMonthCard = false;
    /// The days on which the month card still pays.
    int jbpCanGetDayNum = 0;
    /// Today's share of the month card has been taken.
    bool isHadGetTodayFromJbp = false;

    /// The free stamina of the present window: 0 not yet, 1 claimable, 2 taken; and how much it is.
    int tiliFreeState = 0;
    int tiliGetValue = 40;

    /// The offers of the timed sale, in the server's order.
    std::vector<ShopItemVo> shopItemArr;

private:
    struct Tier {
        StaticRow row;
        bool hasGet = false;
    };

    std::map<int, Tier>& tiers();

    std::optional<std::map<int, Tier>> tiers_;
    std::optional<std::vector<StaticRow>> signRows_;
};

} // namespace tessarune
