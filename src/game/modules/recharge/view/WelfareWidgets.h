#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class SingleButton;
class TextField;

/// The right end of a reward's row: a claim button, or a text that says why there is none. It starts empty,
/// and its position is its middle.
class ClaimSlot : public Node {
public:
    ClaimSlot(double width, std::function<void()> onClaim);

    void showButton();
    void showText(std::string text, Rgb color = WHITE);
    /// Null until it has been shown once.
    SingleButton* button() const { return button_; }

private:
    std::function<void()> onClaim_;
    TextField* text_ = nullptr;
    SingleButton* button_ = nullptr;
};

/// What the welfare tabs and the online reward have in common.
namespace welfare {

/// The content area on the screen.
inline constexpr Rect BOX{40, 57, 986, 486};
/// Its middle, in a tab's own space.
inline constexpr double MIDDLE = BOX.width / 2;
inline constexpr Rgb CAPTION_COLOR = 0xEAE9B0;

/// The frame of the content area with its dark backdrop.
Node& addFrame(Node& screen);
/// A ribbon down the left edge.
void addSideTitle(Node& tab, std::string text);
/// The large orange button, centred on `top`.
SingleButton& addMainButton(Node& tab, Point top, std::string label, std::function<void()> onTap);

} // namespace welfare

} // namespace tessarune
