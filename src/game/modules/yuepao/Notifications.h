#pragma once

#include "game/modules/yuepao/model/DuelRequest.h"
#include "platform/bus/Notification.h"

#include <memory>

namespace tessarune {
struct YuePaoGirlVo;
}

namespace tessarune::yuepao {

inline constexpr Notification<> SHOW{"YuepaoMediatorSHOW"};
/// Closes the scene and any duel, and leads nowhere.
inline constexpr Notification<> HIDE{"YuepaoMediatorHIDE"};
inline constexpr Notification<DuelRequest> SHOW_ROB_FIGHT{"YuepaoMediatorSHOW_ROB_FIGHT"};

/// The player's escort has arrived and earned this much reputation.
inline constexpr Notification<int> CHARM_UPATE{"YuepaoMediatorCHARM_UPATE"};
inline constexpr Notification<> INFO_UPDATE{"YuepaoMediatorINFO_UPDATE"};
/// An escort has begun or changed.
inline constexpr Notification<std::shared_ptr<YuePaoGirlVo>> ADD_YUEPAO_ER{"YuepaoMediatorADD_YUEPAO_ER"};
/// The escort of the player with that uid has ended.
inline constexpr Notification<std::string> REMOVE_YUEPAO_ER{"YuepaoMediatorREMOVE_YUEPAO_ER"};
/// A refresh has brought another messenger.
inline constexpr Notification<> ROSE_UPDATE{"YuepaoMediatorROSE_UPDATE"};
inline constexpr Notification<> ROB_OTHER_RESULT_UPDATE{"YuepaoMediatorROB_OTHER_RESULT_UPDATE"};
inline constexpr Notification<> UPDATE_ROBED_RPT{"YuepaoMediatorUPDATE_ROBED_RPT"};

} // namespace tessarune::yuepao
