#pragma once

#include "platform/display/Node.h"
#include "platform/text/TextFormat.h"
#include "protocol/PlayerText.h"

#include <optional>

namespace tessarune {

class TextInput;

/// A framed one-line input that shows a grey prompt until it is first touched. What it holds goes only
/// when its screen's button is pressed.
class PromptInput : public Node {
public:
    static constexpr double HEIGHT = 60;

    static constexpr TextFormat PROMPT_FORMAT{.size = 22, .color = 0xBBBBBB};

    /// `fieldBox` is where the native field lies on the frame, by default 15 in from each edge, and
    /// `fieldAlign` where its line stands in it.
    PromptInput(double width, std::string prompt, int maxChars = 40,
                const TextFormat& promptFormat = PROMPT_FORMAT, std::optional<Rect> fieldBox = std::nullopt,
                VAlign fieldAlign = VAlign::Center);

    /// What was typed. The prompt counts as nothing, and goes.
    PlayerText typed();
    void clear();
    /// `typed`, then `clear`.
    PlayerText take();

private:
    void dropPrompt();

    std::string prompt_;
    TextInput* field_ = nullptr;
    Handle firstTouch_;
};

} // namespace tessarune
