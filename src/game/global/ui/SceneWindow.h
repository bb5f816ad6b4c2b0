#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class Icon;

/// A gilt frame with a view onto a battle field, behind the content of a screen.
class SceneWindow : public Node {
public:
    /// `shade` darkens the view, from 0 to 1.
    SceneWindow(Size size, double shade);

    /// Takes the picture's name.
    void show(std::string_view field);

private:
    Size size_;
    Icon* view_ = nullptr;
};

} // namespace tessarune
