#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class Icon;

/// A gilt frame behind the content of a screen, with a view onto a battle field once one is shown.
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
