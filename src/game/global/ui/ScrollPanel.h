#pragma once

#include "platform/controls/ScrollContainer.h"

namespace tessarune {

/// The scrolling area of every list: `place<ScrollPanel>({40, 80}, ScrollPanel::VERTICAL_ONLY, 600, 400)`.
/// Rows are its children. A row's own `onTap` and its buttons already tell a tap from a drag.
class ScrollPanel : public ScrollContainer {
public:
    static constexpr Axis VERTICAL_ONLY = Axis::Vertical;
    static constexpr Axis HORIZONTAL_ONLY = Axis::Horizontal;

    /// With the trigger on: a touch has ended within 30 points of its start. `events::TRIGGERED` follows,
    /// for listeners that do not care where.
    static constexpr Event<Touch> TRIGGERED{"triggeredAt"};

    explicit ScrollPanel(Axis scrollProfile, double width = 400, double height = 300, bool isHasTrig = false);

    void isSnapPages(bool value) { setSnapToPages(value); }
    void setHasTrigger(bool hasTrigger);

protected:
    /// Gets every touch while the trigger is on.
    virtual void onSprTouch(const Touch& touch);

private:
    Handle trigger_;
};

} // namespace tessarune
