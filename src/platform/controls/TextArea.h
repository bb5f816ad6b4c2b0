#pragma once

#include "platform/controls/ScrollContainer.h"
#include "platform/controls/SelectableText.h"

namespace tessarune {

/// Markup of any length that scrolls up and down and can be selected. Its sizes are in points, not device
/// pixels; `field().setMarkupInOwnUnits(false)` changes that.
class TextArea : public ScrollContainer {
public:
    TextArea(double width, double height, const TextFormat& format = {});

    const std::string& text() const { return field_.text(); }
    /// The scroll position stays; `scrollToEnd` shows the last line.
    void setText(std::string markup) { field_.setText(std::move(markup)); }
    SelectableText& field() { return field_; }

    void setSize(double width, double height) override;

private:
    SelectableText& field_;
};

} // namespace tessarune
