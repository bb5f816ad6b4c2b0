#pragma once

#include "game/global/ui/Icon.h"

namespace tessarune {

/// Shows a fraction by cutting a picture off at the right; it is full until the first `update`.
class SimpleProgressBar : public Node {
public:
    explicit SimpleProgressBar(std::string_view barName);

    /// A bar whose maximum is 0 is full while its value is above 0, and empty otherwise.
    void update(double value, double max);

    /// The last value and maximum shown, cut to whole numbers.
    int currentValue() const { return currentValue_; }
    int currentMax() const { return currentMax_; }

    /// Always the whole bar, so that placing and sizing it do not depend on its value.
    Rect localBounds() const override { return bar_.bounds(); }

private:
    Icon& bar_;
    int currentValue_ = 0;
    int currentMax_ = 0;
};

/// A bar in its trough, with a preview bar behind it for what is about to be gained.
class ProgressBar : public Node {
public:
    /// An empty `prebar` leaves the preview out. The bars start at the trough's corner.
    explicit ProgressBar(std::string_view di = "exp_bar_di", std::string_view bar = "exp_bar",
                         std::string_view prebar = "exp_bar_pre");

    void updateValue(double value, double max);
    void setCurrentMax(double max) { currentMax_ = max; }
    /// Shows `value` out of the maximum given to `setCurrentMax`.
    void setCurrentValue(double value) { updateValue(value, currentMax_); }
    /// The preview shows only while `value` is above 0.
    void updatePre(double value, double max);

    /// Moves the main bar inside a trough with a border; the preview stays in the corner.
    void setBarXY(double x, double y) { bar_->setPosition(x, y); }

private:
    SimpleProgressBar* preview_ = nullptr;
    SimpleProgressBar* bar_ = nullptr;
    double currentMax_ = 0;
};

} // namespace tessarune
