/*
 * Names the tavern's notifications; they carry no arguments, so receivers read changed data from
 * `JiuguanModel`.
 */
#pragma once

#include "platform/bus/Notification.h"

namespace tessarune::jiuguan {
inline constexpr Notification<> SHOW_JIUGUAN{"JiuguanMediator.SHOW_JIUGUAN"};

inline constexpr Notification<> HIDE_JIUGUAN{"JiuguanMediator.HIDE_JIUGUAN"};
/// A new offer has arrived.
inline constexpr Notification<> UPDATE_BY_REFRESH{"JiuguanMediator.UPDATE_BY_REFRESH"};
// Sent when soul counts arrive alone; those within an offer are covered by `UPDATE_BY_REFRESH`.
inline constexpr Notification<> SOUL_NUM_CHANGE{"JiuguanMediator.SOUL_NUM_CHANGE"};
inline constexpr Notification<> CLOSE_HERO_ADD_EFFECT{"JiuguanMediator.CLOSE_HERO_ADD_EFFECT"};

} // namespace tessarune::jiuguan
