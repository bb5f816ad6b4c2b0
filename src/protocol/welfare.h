/*
 * Lays out the bodies of the free and daily rewards. Requests without an argument are aliases of
 * `Empty` and differ by their code alone; the others name a day or an award. The messages carry
 * states as plain integers, so a value beyond the named ones decodes without an error and is left
 * to the receiver.
 */
#pragma once

#include "protocol/ClientToServerMsg.h"
#include "protocol/wire.h"

/// What comes for free or by the day: online rewards, signing in, level awards, stamina, the month card and
/// the money tree.
namespace tessarune::protocol {

using ClaimOnlineReward = Empty<ClientToServerMsg::ONLINE_REWARD_GET>;

struct NextOnlineReward {
    static constexpr MessageCode code{4133};
    /// A row of "onlineAwards"; 0 when all are taken.
    std::int32_t rewardId{};
    std::int32_t seconds{};
    void fields(auto& io) { io(rewardId, seconds); }
};

using AskSignIn = Empty<ClientToServerMsg::REQ_SIGN_INFO>;
using SignIn = Empty<ClientToServerMsg::REQ_DO_A_SIGN>;

struct ClaimSignReward {
    static constexpr MessageCode code{ClientToServerMsg::REQ_GET_SING_REWARD};
    std::int32_t day{};
    void fields(auto& io) { io(day); }
};

struct SignInfo {
    static constexpr MessageCode code{4515};
    struct Day {
        static constexpr std::int32_t AHEAD = 0;
        static constexpr std::int32_t CLAIMABLE = 1;
        static constexpr std::int32_t TAKEN = 2;
        std::int32_t day{};
        std::int32_t state{};
        void fields(auto& io) { io(day, state); }
    };
    std::int32_t daysSigned{};
    /// 0 once today is signed.
    std::int32_t unsignedToday{};
    std::vector<Day> days;
    // With three days the body has 4 + 4 bytes for the numbers, 4 for the count and 3 x 8 for the
    // days, 36 in all.
    void fields(auto& io) { io(daysSigned, unsignedToday, days); }
};

struct ClaimLevelAward {
    static constexpr MessageCode code{ClientToServerMsg::REQ_GET_LEVEL_AWARD};
    std::int32_t awardId{};
    void fields(auto& io) { io(awardId); }
};

struct ClaimedLevelAwards {
    static constexpr MessageCode code{4422};
    /// Rows of "levelUpAward" joined by "|", or "0".
    std::string ids;
    // Travels as one text and not as a list: "3|7" takes 2 length bytes and 3 characters.
    // Splitting "0" at the bar still yields one part, so it has to be told apart from a row.
    void fields(auto& io) { io(ids); }
};

using AskFreeStamina = Empty<ClientToServerMsg::CG_2712_TILI_FREE_INFO>;
using TakeFreeStamina = Empty<ClientToServerMsg::CG_2713_GET_FREE_TILI>;

struct FreeStaminaInfo {
    static constexpr MessageCode code{4712};
    static constexpr std::int32_t NOT_YET = 0;
    static constexpr std::int32_t CLAIMABLE = 1;
    static constexpr std::int32_t TAKEN = 2;
    std::int32_t state{};
    std::int32_t value{};
    void fields(auto& io) { io(state, value); }
};

struct FreeStaminaTaken {
    static constexpr MessageCode code{4713};
    std::int32_t state{};
    std::int32_t gained{};
    void fields(auto& io) { io(state, gained); }
};

using AskMonthCard = Empty<ClientToServerMsg::REQ_JUBAOPENG_INFO>;
using BuyMonthCard = Empty<ClientToServerMsg::SEND_BUY_MONTHCARD>;
using TakeMonthCardGold = Empty<ClientToServerMsg::REQ_JUBAOPENG_GET>;

struct MonthCardInfo {
    static constexpr MessageCode code{4510};
    bool owned{};
    std::int32_t daysLeft{};
    /// 0 once today's gold is taken.
    std::int32_t untakenToday{};
    // `intFlag` gives `owned` four bytes, so the body is 12 long. Read as a plain `bool` it would
    // take one, and `daysLeft` would be read three bytes too early.
    void fields(auto& io) { io(intFlag(owned), daysLeft, untakenToday); }
};

using ShakeMoneyTree = Empty<ClientToServerMsg::REQ_MONEY_TREE>;

struct MoneyTreeShakes {
    static constexpr MessageCode code{4057};
    std::int32_t today{};
    void fields(auto& io) { io(today); }
};

} // namespace tessarune::protocol
