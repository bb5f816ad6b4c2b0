#pragma once

/// Messages that belong to no single feature.

#include "protocol/ClientToServerMsg.h"

namespace tessarune::protocol {

/// Why the last request was refused; the start-up configuration has a text for each code.
struct ErrorTip {
    static constexpr MessageCode code{1000};
    std::int16_t errorCode{};
    void fields(auto& io) { io(errorCode); }
};

/// Asks the client to send a request, with an empty body.
struct GameReset {
    static constexpr MessageCode code{4011};
    std::int16_t requestCode{};
    void fields(auto& io) { io(requestCode); }
};

/// Two JSON objects, either of which may be the empty text.
struct KeyValueProps {
    static constexpr MessageCode code{4701};
    /// Property key to number.
    std::string properties;
    /// Hero model id to the number of spare cards.
    std::string heroCards;
    void fields(auto& io) { io(properties, heroCards); }
};

/// The outcome of a request that has no answer of its own.
struct OperationResponse {
    static constexpr MessageCode code{4703};
    static constexpr std::int32_t SUCCESS = 1;
    std::int32_t requestCode{};
    std::int32_t result{};
    void fields(auto& io) { io(requestCode, result); }
};

/// Reports an order of the "91" store that the server has not been told of yet.
struct ReportNdOrder {
    static constexpr MessageCode code{ClientToServerMsg::REQ_ND_ITEM_BUY};
    std::string payCode;
    std::string serial;
    void fields(auto& io) { io(payCode, serial); }
};

} // namespace tessarune::protocol
