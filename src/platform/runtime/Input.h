#pragma once

#include "platform/display/Geometry.h"

#include <string>
#include <string_view>

namespace tessarune {

/// The editing keys, with the usual shortcuts already resolved.
enum class Key { Left, Right, Home, End, Backspace, Delete, Enter, SelectAll, Copy, Cut, Paste };

/// A control that can hold the keyboard focus; see `Runtime::setFocus`.
class TextInputTarget {
public:
    virtual void onText(std::string_view text) = 0;
    /// The input method's unfinished text; empty when it ends.
    virtual void onComposition(std::string_view text) = 0;
    virtual void onKey(Key key, bool shift) = 0;
    virtual void onFocusChanged(bool focused) = 0;
    /// In device pixels; the input method puts its candidates beside it.
    virtual Rect caretArea() const = 0;

protected:
    ~TextInputTarget() = default;
};

/// What the game asks of the desktop around it. This base only remembers, which serves the tests;
/// the window's version does it for real.
class Host {
public:
    virtual ~Host() = default;

    virtual std::string clipboard() const { return clipboard_; }
    virtual void setClipboard(const std::string& text) { clipboard_ = text; }
    virtual void openUrl(const std::string& url) { openedUrl_ = url; }
    virtual void keepAwake(bool awake) { keptAwake_ = awake; }

    const std::string& openedUrl() const { return openedUrl_; }
    bool keptAwake() const { return keptAwake_; }

private:
    std::string clipboard_;
    std::string openedUrl_;
    bool keptAwake_ = false;
};

} // namespace tessarune
