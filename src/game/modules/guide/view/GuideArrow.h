#pragma once

#include "platform/display/Node.h"

namespace tessarune {

/// The tutorial's finger, which bobs over its position and lets touches through.
class GuideArrow : public Node {
public:
    /// On the `EventCenter`: whether the finger may be seen.
    static constexpr Event<bool> ARROW_VISIBE_UPDATE{"ARROW_VISIBE_UPDATE"};

    explicit GuideArrow(double scale = 1);

private:
    void bob();

    Node& finger_;
    double speed_ = 0;
};

} // namespace tessarune
