#pragma once

#include "platform/controls/Button.h"

#include <any>

namespace tessarune {

class Icon;

/// The standard picture button, with a click sound and three marks that ask for attention: a counter ball,
/// a ring of light and a pulsing white light. `ButtonUtils` places one with its handler in a line.
class SingleButton : public Button {
public:
    explicit SingleButton(std::string_view skin, std::string label = {}, std::string_view down = {});

    void setSkin(std::string_view skin, std::string_view down = {});
    void setFontColor(Rgb color) { label().setColor(color); }
    void setFontSize(int size) { label().setFontSize(size); }
    void setTextFilter(const TextFilter& filter) { label().setFilter(filter); }

    void setClickSound(bool isClickSound) { isClickSound_ = isClickSound; }

    /// A picture over the middle of the button, in place of any earlier one.
    Icon& addIcon(std::string_view icon, Point offset = {});
    void setIconPos(double x, double y);

    /// A ball with `num` on the top right corner; showing it again updates it.
    void showSmallBallTip(int num = 0, double scale = 1, std::string_view ico = "tip_ball_red",
                          Point offset = {});
    void hideSmallBallTip() { ball_.dispose(); }

    /// Loops the frames of the atlas `skin` over the button; nothing happens while a ring is shown.
    void showRoundLight(std::string_view skin = "huan_btn_light", Point offset = {}, Point scale = {1, 1});
    void hideRoundLight() { roundLight_.dispose(); }

    /// Pulses up to the opacity `targetWhite`; nothing happens while a light is shown.
    void showWhiteLight(std::string_view skin = "btnLight1", double targetWhite = 0.66);
    void hideWhiteLight() { whiteLight_.dispose(); }

    /// The background on the stage; none while the button is off it.
    std::optional<Rect> getBtnBound() const;

    /// The background alone, so that marks never change how the button is placed.
    Rect localBounds() const override { return face(); }

    /// Whatever its owner attaches.
    std::any bindData;

protected:
    void trigger() override;

private:
    Rect face() const { return {{}, upTexture().size()}; }

    bool isClickSound_ = true;
    Ref<Node> icon_;
    Ref<Node> ball_;
    Icon* ballIcon_ = nullptr;
    TextField* ballCount_ = nullptr;
    Ref<Node> roundLight_;
    Ref<Node> whiteLight_;
};

} // namespace tessarune
