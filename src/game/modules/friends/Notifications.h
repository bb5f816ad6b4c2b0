#pragma once

#include "game/modules/friends/model/FriendVo.h"
#include "platform/bus/Notification.h"

namespace tessarune::friends {

/// Private lines that have just arrived from the friend `id`.
struct ArrivedLines {
    std::string id;
    std::vector<PrivateLine> content;
};

inline constexpr Notification<> SHOW{"FriendMedtiaorshow"};
/// Closes the screen as its back button does; `DISPOSE` leaves the hub's mark alone.
inline constexpr Notification<> HIDE{"FriendMedtiaorhide"};
inline constexpr Notification<> DISPOSE{"FriendMedtiaorDISPOSE"};
/// The relation with that uuid was added or changed.
inline constexpr Notification<std::string> UPDATED{"FriendMedtiaorUPDATED"};
/// The type of the relation that was removed, as text; empty when none was held.
inline constexpr Notification<std::string> DELED{"FriendMedtiaorDELED"};
inline constexpr Notification<ArrivedLines> CHAT_FRIEND{"FriendMedtiaorCHAT_FRIEND"};
inline constexpr Notification<FriendList> SHOW_SEARCH_RESULT{"FriendMedtiaorSHOW_SEARCH_RESULT"};
/// Asks to befriend the player with that uuid.
inline constexpr Notification<std::string> SEND_ADD_FRIEND{"FriendMedtiaorSEND_ADD_FRIEND"};

} // namespace tessarune::friends
