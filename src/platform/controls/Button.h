#pragma once

#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace tessarune {

/// A picture with a centred label that emits `events::TRIGGERED` when tapped. While pressed it shows its
/// down texture or, without one, shrinks. It lets go when the finger strays or starts to scroll.
class Button : public Node {
public:
    /// How far outside the button a press may move.
    static constexpr double MAX_DRAG_DIST = 50;

    explicit Button(Texture up, std::string text = {}, Texture down = {});
    /// On a background of any kind and size, such as a `NineSlice`.
    explicit Button(const std::shared_ptr<Image>& background, std::string text = {});

    Handle onTriggered(const Owner& owner, std::function<void()> handler);

    std::string text() const { return label_ ? label_->text() : std::string(); }
    void setText(std::string text) { label().setText(std::move(text)); }
    /// For the size, colour and filter of the text: white at 22, plain, until they are changed.
    TextField& label();

    const Texture& upTexture() const { return up_; }
    void setUpTexture(Texture up);
    void setDownTexture(Texture down);
    Image& background() { return background_; }
    const Image& background() const { return background_; }
    /// What shrinks and fades with the button; an icon belongs in here.
    Node& contents() { return contents_; }

    bool enabled() const { return enabled_; }
    /// A disabled button is faded and swallows its touches.
    void setEnabled(bool enabled);
    void setScaleWhenDown(double scale) { scaleWhenDown_ = scale; }
    void setAlphaWhenDisabled(double alpha);
    bool isDown() const { return isDown_; }

protected:
    /// Runs on a tap and emits the event; an override can add a sound.
    virtual void trigger();
    std::optional<Rect> contentBounds() const override { return background_.bounds(); }

private:
    void onTouch(const Touch& touch);
    void setDown(bool down);
    void refresh();

    Node& contents_;
    Image& background_;
    TextField* label_ = nullptr;
    Texture up_;
    Texture down_;
    double scaleWhenDown_ = 0.9;
    double alphaWhenDisabled_ = 0.5;
    bool enabled_ = true;
    bool isDown_ = false;
};

} // namespace tessarune
