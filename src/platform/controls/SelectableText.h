#pragma once

#include "platform/runtime/Input.h"
#include "platform/text/TextField.h"

namespace tessarune {

/// A text field that the player can select by dragging, and copy with the usual keys.
class SelectableText : public TextField, private TextInputTarget {
public:
    SelectableText(double width, double height, std::string text = {}, const TextFormat& format = {});

    std::string selectedText() const;

private:
    void onText(std::string_view) override {}
    void onComposition(std::string_view) override {}
    void onKey(Key key, bool shift) override;
    void onFocusChanged(bool focused) override;
    Rect caretArea() const override;

    void onTouch(const Touch& touch);
    void select(std::size_t anchor, std::size_t caret);

    std::size_t anchor_ = 0;
    std::size_t caret_ = 0;
};

} // namespace tessarune
