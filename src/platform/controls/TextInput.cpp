/*
 * Edits one line of text with a caret, a selection and the unfinished composition of an input
 * method. Text is held as code points, so caret and anchor are indices of characters, and the
 * composition stays apart until onText commits it. Edits go through replaceSelection and
 * moveCaret, and refresh rebuilds the shown line, its slide and its marks from that state. The
 * caret must not lie beyond the text when refresh runs, since the composition is inserted there.
 */
#include "platform/controls/TextInput.h"

#include "platform/display/Stage.h"
#include "platform/formats/Utf8.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Font.h"

#include <algorithm>

namespace tessarune {

namespace {

constexpr char32_t PASSWORD_DOT = U'•';
constexpr double MARK_THICKNESS = 2;
constexpr Seconds BLINK_PERIOD = 0.5s;

// Pasted text may bring line ends and other control characters along.
std::u32string oneLine(std::string_view text)
{
    std::u32string characters = utf8::decode(text);
    std::erase_if(characters, [](char32_t code) { return code < 0x20 || (code >= 0x7f && code < 0xa0); });
    return characters;
}

} // namespace

TextInput::TextInput(double width, double height, const TextFormat& format)
    : field_(add<TextField>(width, height, "", format)), compositionLine_(add<Quad>(0, 0)),
      caretBar_(add<Quad>(0, 0))
{
    field_.setWordWrap(false);
    field_.setShrinkToFit(false);
    field_.setAlign(HAlign::Left, verticalAlign_);
    TextInput::setSize(width, height);
    on(events::TOUCH, *this, [this](const Touch& touch) { onTouch(touch); });
}

std::string TextInput::text() const
{
    return utf8::encode(text_);
}

void TextInput::setText(std::string_view text)
{
    text_ = oneLine(text);
    composition_.clear();
    // Unlike typing, this emits no CHANGE and does not cut the text to maxChars_.
    moveCaret(text_.size(), false);
}

void TextInput::setPassword(bool password)
{
    password_ = password;
    refresh();
}

void TextInput::setFormat(const TextFormat& format)
{
    field_.setFormat(format);
    // Set again after the format, since the slide counts on a line that starts at the left.
    field_.setAlign(HAlign::Left);
    refresh();
}

void TextInput::setColor(Rgb color)
{
    field_.setColor(color);
    refresh();
}

void TextInput::setVAlign(VAlign vertical)
{
    verticalAlign_ = vertical;
    field_.setVAlign(vertical);
    refresh();
}

void TextInput::setSize(double width, double height)
{
    size_ = {width, height};
    setClip(Rect({}, size_));
    refresh();
}

void TextInput::focus()
{
    runtime().setFocus(*this, *this);
}

void TextInput::onText(std::string_view text)
{
    // Committed text takes the place of the composition; left in, it would be drawn next to the
    // new characters.
    composition_.clear();
    replaceSelection(oneLine(text));
}

void TextInput::onComposition(std::string_view text)
{
    composition_ = oneLine(text);
    refresh();
}

void TextInput::onKey(Key key, bool shift)
{
    // While it composes, the keys belong to the input method.
    if (!composition_.empty())
        return;
    switch (key) {
    case Key::Left:
    case Key::Right:
        return step(key == Key::Right, shift);
    case Key::Home:
        return moveCaret(0, shift);
    case Key::End:
        return moveCaret(text_.size(), shift);
    case Key::Backspace:
    case Key::Delete:
        return erase(key == Key::Delete);
    case Key::Enter:
        return emit(ENTER);
    case Key::SelectAll:
        // Set by hand, because moveCaret leaves the anchor alone while selecting.
        anchor_ = 0;
        return moveCaret(text_.size(), true);
    case Key::Copy:
    case Key::Cut:
        // In a password field copySelection returns false, so a cut there deletes nothing either.
        if (copySelection() && key == Key::Cut)
            replaceSelection({});
        return;
    case Key::Paste:
        return replaceSelection(oneLine(runtime().host().clipboard()));
    }
}

void TextInput::onFocusChanged(bool focused)
{
    focused_ = focused;
    composition_.clear();
    // Drops the selection but keeps the caret's place, and redraws for the new focus before the
    // event goes out.
    moveCaret(caret_, false);
    emit(focused ? FOCUS_IN : FOCUS_OUT);
}

Rect TextInput::caretArea() const
{
    return stage() ? stage()->toDevice().apply(caretBar_.stageBounds()) : Rect{};
}

void TextInput::onTouch(const Touch& touch)
{
    if (touch.began())
        focus();
    // During a composition the layout holds characters that text_ lacks, so its indices would not
    // fit.
    if (focused_ && composition_.empty() && (touch.began() || touch.moved()))
        moveCaret(field_.layout().indexAt(field_.stageToLocal(touch.position)), touch.moved());
}

void TextInput::moveCaret(std::size_t index, bool selecting)
{
    // Clamping here lets step ask for one place beyond the end.
    caret_ = std::min(index, text_.size());
    if (!selecting)
        anchor_ = caret_;
    refresh();
}

void TextInput::step(bool forward, bool selecting)
{
    // With 2 to 5 selected, left goes to 2 and right to 5, whichever end the caret is at.
    if (!selecting && selectionLength() > 0)
        moveCaret(selectionBegin() + (forward ? selectionLength() : 0), false);
    else if (forward || caret_ > 0)
        moveCaret(forward ? caret_ + 1 : caret_ - 1, selecting);
}

void TextInput::erase(bool forward)
{
    // With nothing selected, the neighbouring character is selected first, so that both cases
    // delete a selection. At the edge of the text nothing gets selected, and no CHANGE follows.
    if (selectionLength() == 0)
        step(forward, true);
    replaceSelection({});
}

bool TextInput::copySelection() const
{
    if (password_ || selectionLength() == 0)
        return false;
    runtime().host().setClipboard(utf8::encode(text_.substr(selectionBegin(), selectionLength())));
    return true;
}

void TextInput::replaceSelection(std::u32string inserted)
{
    if (maxChars_ > 0) {
        const std::size_t limit = maxChars_;
        // With a limit of 10, nine characters of which two are selected keep 7, so at most 3 go
        // in. The cap on kept matters when setText has exceeded the limit: the unsigned
        // subtraction below would wrap round.
        const std::size_t kept = std::min(text_.size() - selectionLength(), limit);
        inserted.resize(std::min(inserted.size(), limit - kept));
    }
    // Worked out before the replacement, while the selection still tells whether anything goes
    // away.
    const bool changes = !inserted.empty() || selectionLength() > 0;
    text_.replace(selectionBegin(), selectionLength(), inserted);
    // Anchor and caret have not moved yet, so selectionBegin still gives the place of the
    // insertion.
    moveCaret(selectionBegin() + inserted.size(), false);
    if (changes)
        emit(CHANGE);
}

double TextInput::gapX(std::size_t index) const
{
    const TextLayout& layout = field_.layout();
    return layout.lines().empty() ? 0 : layout.span(layout.lines().front(), index, index).x;
}

void TextInput::refresh()
{
    // With "abcd", the caret at 2 and "xy" being composed, "abxycd" is shown while text_ stays
    // "abcd". A password gets one dot for each code point, so indices fit the dots too.
    std::u32string shown = std::u32string(text_).insert(caret_, composition_);
    if (password_)
        std::ranges::fill(shown, PASSWORD_DOT);
    field_.setText(utf8::encode(shown));
    field_.setSize(std::max(size_.width, field_.textWidth()), size_.height);
    // While composing, both ends are the caret, so no selection is highlighted.
    field_.setHighlight(composition_.empty() ? anchor_ : caret_, caret_);

    // The line slides just far enough to keep the caret in the box.
    const double room = size_.width - MARK_THICKNESS;
    // In a box with room for 98, a caret at 130 slides the line by 32 and stands at 98. Moving
    // back to 120 keeps that slide. The last limit pulls the line back when text is deleted, so
    // that no gap opens at the right.
    const double caretX = gapX(caret_ + composition_.size());
    const double slide = std::min(std::max(-field_.x(), caretX - room), caretX);
    field_.setX(focused_ ? -std::min(slide, std::max(0.0, field_.textWidth() - room)) : 0);
    field_.setClip(wholePart(shown.size()));
    placeMarks();
}

std::optional<Rect> TextInput::wholePart(std::size_t length) const
{
    // Without the keyboard a line longer than the box shows its start, and ends after its last character that
    // fits whole rather than through the middle of one; while typing it slides with the caret, in the box.
    if (focused_ || field_.textWidth() <= size_.width)
        return std::nullopt;
    double whole = 0;
    for (std::size_t index = 1; index <= length && gapX(index) <= size_.width; ++index)
        whole = gapX(index);
    return Rect(0, 0, whole, size_.height);
}

void TextInput::placeMarks()
{
    // The marks are as high as the letters, in the middle of the line's own height.
    const double height = format().size;
    const double line = height * Font::LINE_HEIGHT;
    // For letters of 20 in a line of 24 and a box of 50, the marks begin at 15 in the middle, at 2
    // for Top and at 28 for Bottom.
    double top = (size_.height - height) / 2;
    if (verticalAlign_ == VAlign::Top)
        top = (line - height) / 2;
    else if (verticalAlign_ == VAlign::Bottom)
        top = size_.height - (line + height) / 2;
    const double compositionX = field_.x() + gapX(caret_);
    const double caretX = field_.x() + gapX(caret_ + composition_.size());

    compositionLine_.setColor(format().color);
    compositionLine_.setPosition(compositionX, top + height);
    compositionLine_.setSize(caretX - compositionX, MARK_THICKNESS);

    caretBar_.setColor(format().color);
    caretBar_.setPosition(caretX, top);
    caretBar_.setSize(MARK_THICKNESS, height);
    caretBar_.setVisible(focused_);
    // Each refresh starts the blinking afresh, so the caret stays visible for a full period after
    // a keystroke.
    blink_.cancel();
    if (focused_)
        blink_ = setInterval(*this, BLINK_PERIOD, [this] { caretBar_.setVisible(!caretBar_.visible()); });
}

} // namespace tessarune
