#pragma once

#include "platform/display/Node.h"

namespace tessarune {

/// One page of the star map: a constellation whose stars light up one by one. The table "xianluPage" says
/// which points lie on it, and where.
class StarPicture : public Node {
public:
    static constexpr Size SIZE{473, 270};

    explicit StarPicture(int page);

    /// Lights the points before `currentPos` and puts `light` on that one; `isFull` lights it too.
    void update(int currentPos, bool isFull, Node& light);
    /// None for a point that is not on this page.
    std::optional<Point> getPosPoint(int index) const;

    Rect localBounds() const override { return {{}, SIZE}; }

private:
    int firstIndex_ = 0;
    /// One for each point, placed by its middle and hidden until it is lit.
    std::vector<Node*> points_;
};

} // namespace tessarune
