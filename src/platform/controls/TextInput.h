#pragma once

#include "platform/display/Quad.h"
#include "platform/runtime/Input.h"
#include "platform/text/TextField.h"

namespace tessarune {

/// One line that the player types into, on either stage. It draws no frame; a touch gives it the keyboard.
class TextInput : public Node, private TextInputTarget {
public:
    /// The player has edited the text; `setText` raises nothing.
    static constexpr Event<> CHANGE{"change"};
    static constexpr Event<> ENTER{"enter"};
    static constexpr Event<> FOCUS_IN{"focusIn"};
    static constexpr Event<> FOCUS_OUT{"focusOut"};

    TextInput(double width, double height, const TextFormat& format = {});

    std::string text() const;
    /// Puts the caret at the end. The length limit holds only for what the player enters.
    void setText(std::string_view text);

    /// In characters; 0 is no limit.
    void setMaxChars(int count) { maxChars_ = count; }
    /// Shows dots, and lets nothing be copied out.
    void setPassword(bool password);
    const TextFormat& format() const { return field_.format(); }
    void setFormat(const TextFormat& format);
    void setColor(Rgb color);
    /// Where the line stands in the box; centred by default.
    void setVAlign(VAlign vertical);
    void setSize(double width, double height) override;

    void focus();
    bool hasFocus() const { return focused_; }

protected:
    std::optional<Rect> contentBounds() const override { return Rect({}, size_); }

private:
    void onText(std::string_view text) override;
    void onComposition(std::string_view text) override;
    void onKey(Key key, bool shift) override;
    void onFocusChanged(bool focused) override;
    Rect caretArea() const override;

    void onTouch(const Touch& touch);
    void moveCaret(std::size_t index, bool selecting);
    void step(bool forward, bool selecting);
    void erase(bool forward);
    bool copySelection() const;
    void replaceSelection(std::u32string inserted);
    std::size_t selectionBegin() const { return std::min(anchor_, caret_); }
    std::size_t selectionLength() const { return std::max(anchor_, caret_) - selectionBegin(); }
    double gapX(std::size_t index) const;
    /// The part of the line of that many characters that it shows, when that is less than the box.
    std::optional<Rect> wholePart(std::size_t length) const;
    void refresh();
    void placeMarks();

    TextField& field_;
    Quad& compositionLine_;
    Quad& caretBar_;
    Size size_;
    VAlign verticalAlign_ = VAlign::Center;
    std::u32string text_;
    /// What the input method has not settled yet, shown at the caret.
    std::u32string composition_;
    std::size_t anchor_ = 0;
    std::size_t caret_ = 0;
    int maxChars_ = 0;
    bool password_ = false;
    bool focused_ = false;
    Handle blink_;
};

} // namespace tessarune
