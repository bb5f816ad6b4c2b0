#pragma once

#include "protocol/PlayerText.h"

#include <optional>
#include <string>
#include <vector>

namespace tessarune {

/// One line of the chat.
struct ChatVo {
    /// The sender of a world line; else "SYSTEM", "EVENT" or "Legend", as is `name`.
    std::string uuid;
    PlayerText name;
    /// Markup, except in a world line, which is as its player wrote it.
    std::string content;
    int sex = 0;
    int channel = 0;
};

/// The chat history of one login.
class ChatModel {
public:
    /// The combined view; no line carries it.
    static constexpr int CHANNEL_ALL = 0;
    static constexpr int CHANNEL_WORLD = 1;
    /// Private lines are kept with the friend instead; see `FriendVo`.
    static constexpr int CHANNEL_PRIVATE = 2;
    static constexpr int CHANNEL_LEGEND = 3;
    static constexpr int CHANNEL_SYSTEM = 4;
    /// For each channel.
    static constexpr int MAX_LINE = 80;

    /// The marks of the hub's chat and friend buttons, remembered for a hub that is built later.
    static std::optional<bool>& buffer();
    static std::optional<bool>& bufferFriendChat();

    /// A full channel loses its oldest line. Returns the new line's position in its channel.
    int addLine(std::string uuid, PlayerText name, std::string content, int sex, int channel);
    /// Oldest first; the combined view has only the newest 101.
    std::vector<ChatVo> getLineByChanngel(int channel) const;

private:
    std::vector<ChatVo> lines_;
};

} // namespace tessarune
