/*
 * Lets a drag mark a stretch of a text field and puts that stretch on the clipboard at the copy
 * key. The selection runs from the anchor, where the press began, to the caret, and select writes
 * both together with the highlight. Keys matter once the field has the focus, and losing it clears
 * the selection.
 */
#include "platform/controls/SelectableText.h"

#include "platform/display/Stage.h"
#include "platform/formats/Utf8.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>

namespace tessarune {

SelectableText::SelectableText(double width, double height, std::string text, const TextFormat& format)
    : TextField(width, height, std::move(text), format)
{
    on(events::TOUCH, *this, [this](const Touch& touch) { onTouch(touch); });
}

std::string SelectableText::selectedText() const
{
    // The text may have become shorter since the selection was made: 8 back to 3 over five
    // characters gives 3 to 5.
    const std::size_t end = std::min(std::max(anchor_, caret_), characters().size());
    const std::size_t begin = std::min({anchor_, caret_, end});
    return utf8::encode(characters().substr(begin, end - begin));
}

void SelectableText::onKey(Key key, bool)
{
    if (key == Key::SelectAll)
        select(0, characters().size());
    else if (key == Key::Copy && anchor_ != caret_)
        runtime().host().setClipboard(selectedText());
}

void SelectableText::onFocusChanged(bool focused)
{
    if (!focused)
        select(0, 0);
}

Rect SelectableText::caretArea() const
{
    // The whole field serves as the caret's area, in device coordinates; off the stage it is
    // empty.
    return stage() ? stage()->toDevice().apply(stageBounds()) : Rect{};
}

// The keyboard is taken only with a selection, so that scrolling a chat does not call it up.
void SelectableText::onTouch(const Touch& touch)
{
    const std::size_t index = layout().indexAt(stageToLocal(touch.position));
    if (touch.began() || touch.scrolling)
        select(index, index);
    else if (touch.moved())
        select(anchor_, index);
    else if (touch.ended() && anchor_ != caret_)
        runtime().setFocus(*this, *this);
}

void SelectableText::select(std::size_t anchor, std::size_t caret)
{
    anchor_ = anchor;
    caret_ = caret;
    setHighlight(anchor, caret);
}

} // namespace tessarune
