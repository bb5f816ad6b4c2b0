#pragma once

#include "platform/display/Node.h"

namespace tessarune {

struct FunLevelEntry;

/// Announces a feature that the main role's level has just opened. Its one button emits `events::CLOSE`.
class FunOpenTipPanel : public Node {
public:
    explicit FunOpenTipPanel(const FunLevelEntry& entry);
};

} // namespace tessarune
