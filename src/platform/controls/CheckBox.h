#pragma once

#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace tessarune {

/// A box that a tap ticks and unticks, with an optional label to its right. `ControlTheme` dresses it.
class CheckBox : public Node {
public:
    /// The player has changed it; `setSelected` raises nothing.
    static constexpr Event<bool> CHANGE{"change"};

    explicit CheckBox(bool selected = false, std::string label = {});

    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    void setLabel(std::string label);

    void setIcons(Texture icon, Texture selectedIcon);
    /// `gap` lies between the icon and the label.
    void setLabelStyle(const TextFormat& format, double gap);

protected:
    void onCreated() override;

private:
    void toggle();
    void refresh();

    Image& image_;
    TextField& label_;
    Texture icon_;
    Texture selectedIcon_;
    double gap_ = 0;
    bool selected_;
};

} // namespace tessarune
