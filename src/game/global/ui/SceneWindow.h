#pragma once

#include "platform/display/Node.h"

namespace tessarune {

/// A gilt frame behind the content of a screen.
class SceneWindow : public Node {
public:
    /// `shade` darkens what the frame holds, from 0 (not at all) to 1.
    SceneWindow(Size size, double shade);
};

} // namespace tessarune
