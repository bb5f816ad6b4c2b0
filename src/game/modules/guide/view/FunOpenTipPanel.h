#pragma once

#include "platform/display/Node.h"

namespace tessarune {

struct FunLevelEntry;

/// Announces a feature that the main role's level has just opened. Its one button emits `events::CLOSE`.
class FunOpenTipPanel : public Node {
public:
    /// Builds the notice of `entry` over what the panel shows already.
    void setup(const FunLevelEntry& entry);

    /// The notification that opens the feature announced last.
    std::string_view cmd() const { return cmd_; }

private:
    std::string_view cmd_;
};

} // namespace tessarune
