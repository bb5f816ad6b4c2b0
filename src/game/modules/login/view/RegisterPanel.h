#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class TextInput;

/// The registration screen. It puts a valid account into `LoginModel` and takes its fields away before it
/// reports the finish. Until the screen is shown again they keep what was typed, so that finishing once more
/// sends the same registration.
class RegisterPanel : public Node {
public:
    static constexpr Event<> REGISTER_FINISH{"RegisterPanel.REGISTER_FINISH"};
    static constexpr Event<> REGISTER_BACK{"RegisterPanel.REGISTER_BACK"};

    RegisterPanel();

    /// Takes the fields off the screen; they come back empty when it is shown again.
    void removeInput();

private:
    void showInput();
    void addHint(const Rect& box, std::string hint);
    void finish();

    TextInput* name_ = nullptr;
    TextInput* password_ = nullptr;
    TextInput* repeated_ = nullptr;
};

} // namespace tessarune
