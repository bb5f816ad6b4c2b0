#pragma once

#include "protocol/ClientToServerMsg.h"
#include "protocol/wire.h"

/// The card-flip lottery (baoku, the treasury): six prizes, won one card at a time.
namespace tessarune::protocol {

using AskLottery = Empty<ClientToServerMsg::CG_2708_BAOKU_INFO>;
using ResetLottery = Empty<ClientToServerMsg::CG_2709_BAOKU_RESET>;
using BeginLotteryDraw = Empty<ClientToServerMsg::CG_2711_BAOKU_BEGIN_DRAW>;

struct OpenLotteryCard {
    static constexpr MessageCode code{ClientToServerMsg::CG_2710_BAOKU_OPEN_CARD};
    std::string key;
    void fields(auto& io) { io(key); }
};

struct LotteryCard {
    /// The same six keys in every message.
    std::string key;
    /// 1 to 6, from the left.
    std::int32_t pos{};
    std::int32_t targetModelId{};
    std::int32_t type{};
    /// 1 once it is won.
    std::int32_t state{};
    std::int32_t num{};
    void fields(auto& io) { io(key, pos, targetModelId, type, state, num); }
};

struct LotteryBoard {
    static constexpr std::int32_t FACE_UP = 1;
    static constexpr std::int32_t DRAWING = 2;
    std::int32_t state{};
    std::vector<LotteryCard> cards;
    void fields(auto& io) { io(state, cards); }
};

struct LotteryDealt {
    static constexpr MessageCode code{4708};
    LotteryBoard board;
    void fields(auto& io) { io(board); }
};

struct LotteryCardOpened {
    static constexpr MessageCode code{4709};
    std::string key;
    LotteryBoard board;
    void fields(auto& io) { io(key, board); }
};

struct LotteryShuffled {
    static constexpr MessageCode code{4710};
    LotteryBoard board;
    void fields(auto& io) { io(board); }
};

} // namespace tessarune::protocol
