#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class TextInput;

/// The registration screen. It puts a valid account into `LoginModel` before it reports the finish, and
/// keeps what was typed, so that a name which the server refuses can be changed.
class RegisterPanel : public Node {
public:
    static constexpr Event<> REGISTER_FINISH{"RegisterPanel.REGISTER_FINISH"};
    static constexpr Event<> REGISTER_BACK{"RegisterPanel.REGISTER_BACK"};

    RegisterPanel();

    /// Drops what was typed; the screen does this whenever it leaves the display.
    void removeInput();

private:
    void addHint(const Rect& box, std::string hint);
    void finish();

    TextInput* name_ = nullptr;
    TextInput* password_ = nullptr;
    TextInput* repeated_ = nullptr;
};

} // namespace tessarune
