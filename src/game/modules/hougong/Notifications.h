#pragma once

#include "platform/bus/Notification.h"

#include <string>

namespace tessarune::hougong {

/// The beast with that uuid has changed.
inline constexpr Notification<std::string> GIRL_UPDATE{"HougongMediatorGIRL_UPDATE"};

struct FeedResult {
    /// The multiplier of a critical feed; 0 for an ordinary one.
    int baoji = 0;
    int exp = 0;
};
inline constexpr Notification<FeedResult> SHOW_FLOWER_BAOJI{"HougongMediatorSHOW_FLOWER_BAOJI"};

} // namespace tessarune::hougong
