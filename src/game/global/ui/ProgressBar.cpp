#include "game/global/ui/ProgressBar.h"

#include "platform/display/Painter.h"

#include <algorithm>
#include <cmath>

namespace tessarune {

namespace {

/// Draws only what its parent's clip lets through, so that it needs no draw call of its own.
class BarPicture : public Icon {
public:
    using Icon::Icon;

protected:
    void paint(Painter& painter) override
    {
        const Rect shown = parent()->clip().value_or(Rect({}, texture().size()));
        painter.drawPart(texture(), shown, shown, tint());
    }
};

} // namespace

SimpleProgressBar::SimpleProgressBar(std::string_view barName) : bar_(add<BarPicture>(barName)) {}

void SimpleProgressBar::update(double value, double max)
{
    currentValue_ = static_cast<int>(value);
    currentMax_ = static_cast<int>(max);
    // Anything over a maximum of zero is more than enough: the bar is full.
    const double ratio = max == 0 ? (value > 0 ? 1 : 0) : value / max;
    const double fraction = std::clamp(ratio, 0.0, 1.0);
    setClip(Rect(0, 0, std::floor(fraction * bar_.width()), bar_.height()));
}

ProgressBar::ProgressBar(std::string_view di, std::string_view bar, std::string_view prebar)
{
    add<Icon>(di);
    if (!prebar.empty()) {
        preview_ = &add<SimpleProgressBar>(prebar);
        preview_->setVisible(false);
    }
    bar_ = &add<SimpleProgressBar>(bar);
}

void ProgressBar::updateValue(double value, double max)
{
    bar_->update(value, max);
}

void ProgressBar::updatePre(double value, double max)
{
    if (!preview_)
        return;
    preview_->setVisible(value > 0);
    preview_->update(value, max);
}

} // namespace tessarune
