#pragma once

#include "protocol/PlayerText.h"

#include <optional>
#include <vector>

namespace tessarune {

/// One line of the chat.
struct ChatVo {
    std::string uuid;
    PlayerText name;
    /// Markup, except in world lines and system texts.
    std::string content;
    int sex = 0;
    int channel = 0;
};

/// The chat history of one login.
class ChatModel {
public:
    static constexpr int CHANNEL_LEGEND = 3;
    static constexpr int CHANNEL_SYSTEM = 4;

    /// The marks of the hub's chat and friend buttons, remembered for a hub that is built later.
    static std::optional<bool>& buffer();
    static std::optional<bool>& bufferFriendChat();

    /// A full channel loses its oldest line. Returns the new line's position in its channel.
    int addLine(std::string uuid, PlayerText name, std::string content, int sex, int channel);

private:
    std::vector<ChatVo> lines_;
};

} // namespace tessarune
