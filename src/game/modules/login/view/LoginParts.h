#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class SingleButton;
class TextInput;

/// The pieces that the login screens share.
namespace LoginParts {

struct InputRow {
    std::string label;
    /// The label stands to the left of it.
    Rect box;
    bool isPassword = false;
};

/// A labelled box with an empty field of at most 20 characters in it.
TextInput& addInputRow(Node& parent, const InputRow& row);
/// A "buttonNormal" with its middle at `center`.
SingleButton& addButton(Node& parent, Point center, std::string label, std::function<void()> onTap);
void addWindow(Node& parent, std::string_view skin, const Rect& box);

} // namespace LoginParts

} // namespace tessarune
