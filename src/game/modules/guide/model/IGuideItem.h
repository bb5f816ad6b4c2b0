#pragma once

#include "platform/display/Geometry.h"

#include <optional>
#include <string_view>

namespace tessarune {

class Node;

/// Tells the tutorial where a control is. `param` is the step's `value`.
class IGuideItem {
public:
    virtual ~IGuideItem() = default;

    /// Null when the control does not exist at the moment.
    virtual Node* getTarget(std::string_view key, std::string_view param) = 0;
    /// Where the finger points and the mask stays open, on the design stage; none for the target's bounds.
    virtual std::optional<Rect> getTargetRect(std::string_view key, std::string_view param) = 0;
};

} // namespace tessarune
