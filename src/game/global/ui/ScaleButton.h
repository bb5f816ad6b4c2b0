#pragma once

#include "platform/controls/Button.h"

namespace tessarune {

/// A nine-slice button of any size. Its `events::TRIGGERED` bubbles, and it is silent without a `clickSound`.
/// The label is white at 26; `label()` changes its size, colour and filter.
class ScaleButton : public Button {
public:
    /// A width or height of 0 keeps the texture's. Throws `std::invalid_argument` without a texture.
    ScaleButton(const Texture& texture, const Rect& gridRect, double width, double height,
                std::string text = {});
    /// By texture name, stretching the very middle.
    ScaleButton(std::string_view skin, double width, double height, std::string text = {});

    void setHtmlText(std::string markup) { label().setHtmlText(std::move(markup)); }
    /// A picture over the middle, in place of any earlier one; an empty name only removes that.
    void setIcon(std::string_view icon);

    std::string clickSound;

protected:
    void trigger() override;

private:
    Ref<Node> icon_;
};

} // namespace tessarune
