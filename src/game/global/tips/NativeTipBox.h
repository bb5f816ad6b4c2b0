#pragma once

#include "platform/display/Node.h"

namespace tessarune {

/// The box of the simple tip, as large as its text. It lies on the native stage, so it is measured in
/// device pixels; it takes no touches.
class NativeTipBox : public Node {
public:
    NativeTipBox(std::string_view markup, bool withCheckMark);
};

} // namespace tessarune
