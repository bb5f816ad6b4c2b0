#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class ScaleIcon;
class TextField;

/// The box of a pop-up explanation; see `ToolTip::popTip`.
class SimpleTip : public Node {
public:
    SimpleTip();

    /// Sizes the box for the markup `str`, wrapped at `maxWidth`.
    void show(std::string str, double maxWidth);

private:
    ScaleIcon& background_;
    TextField& text_;
};

} // namespace tessarune
