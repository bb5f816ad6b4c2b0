#pragma once

#include "platform/controls/TextArea.h"

namespace tessarune {

/// The scrolling lines of a conversation, which keeps the newest in view.
class ChatLog : public TextArea {
public:
    explicit ChatLog(Size size);

    /// Each line is markup.
    void showLines(const std::vector<std::string>& lines);
};

} // namespace tessarune
