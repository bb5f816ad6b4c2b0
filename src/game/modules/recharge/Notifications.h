#pragma once

#include "platform/bus/Notification.h"

#include <string>
#include <vector>

namespace tessarune {

/// Souls that a draw has given.
struct DrawnSouls {
    int pos = 0;
    int type = 0;
    int num = 0;
};

} // namespace tessarune

namespace tessarune::recharge {

/// These open the welfare screen: on the sign-in, the month card, and the salary in place of the arena.
inline constexpr Notification<> SHOW{"RechargeMediator.show"};
inline constexpr Notification<> SHOW_MONTH_CARD{"RechargeMediator.SHOW_MONTH_CARD"};
inline constexpr Notification<> SHOW_SALARY_FROM_CHALLENGE{"RechargeMediator.SHOW_SALARY_FROM_CHALLENGE"};

/// These open the top-up store: from the hub, and above the welfare screen.
inline constexpr Notification<> SHOW_RECHARGE{"RechargeMediator.SHOW_RECHARGE"};
inline constexpr Notification<> SHOW_CHARGE_BY_SUB{"RechargeMediator.SHOW_CHARGE_BY_SUB"};
inline constexpr Notification<> SHOW_SHOP{"RechargeMediator.SHOW_SHOP"};
inline constexpr Notification<> SHOW_OL_REWARD{"RechargeMediator.SHOW_OL_REWARD"};

inline constexpr Notification<> UPDATE_OL_REWARD{"RechargeMediator.UPDATE_OL_REWARD"};
/// The month card's state has arrived.
inline constexpr Notification<> RESET_JUBAOPENG{"RechargeMediator.RESET_JUBAOPENG"};
/// The total topped up, and the claimed tiers, have arrived.
inline constexpr Notification<> UPDATE_REBATE_VIEW{"RechargeMediator.UPDATE_REBATE_VIEW"};
inline constexpr Notification<> RESET_LIJI_REWARD{"RechargeMediator.RESET_LIJI_REWARD"};
inline constexpr Notification<> RESET_SIGN{"RechargeMediator.RESET_SIGN"};
inline constexpr Notification<> UPDATE_LEVEL_AWARD{"RechargeMediator.UPDATE_LEVEL_AWARD"};
inline constexpr Notification<> RESET_TILI_FREE_PANEL{"RechargeMediator.RESET_TILI_FREE_PANEL"};

inline constexpr Notification<> UPDATE_SHOP{"RechargeMediator.UPDATE_SHOP"};
inline constexpr Notification<> RESET_QIHUOPU{"RechargeMediator.RESET_QIHUOPU"};
/// The uid of the timed-sale offer, and the id of the rare goods, that were bought.
inline constexpr Notification<std::string> SHOP_ITEM_BUY_RESULT{"RechargeMediator.SHOP_ITEM_BUY_RESULT"};
inline constexpr Notification<int> QIHUOPU_BUY_RESULT{"RechargeMediator.QIHUOPU_BUY_RESULT"};
/// One entry for each position, in the message's order.
inline constexpr Notification<std::vector<DrawnSouls>> SHOW_SOUL_RESULT{"RechargeMediator.SHOW_SOUL_RESULT"};

} // namespace tessarune::recharge
