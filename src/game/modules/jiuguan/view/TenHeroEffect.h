#pragma once

#include "platform/display/Node.h"

namespace tessarune {

/// Announces the heroes of a multiple draw, in rows of five. It stays until "确定" emits `events::CLOSE`.
class TenHeroEffect : public Node {
public:
    /// A further list replaces the one on show.
    void show(const std::vector<int>& modelIds);

private:
    Handle buttonDelay_;
};

} // namespace tessarune
