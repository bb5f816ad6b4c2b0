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

    /// `fieldBox` is where the native field lies on the frame; by default 15 in from each edge.
    PromptInput(double width, std::string prompt, int maxChars = 40,
                const TextFormat& promptFormat = {.size = 22, .color = 0xBBBBBB},
                std::optional<Rect> fieldBox = std::nullopt);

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
