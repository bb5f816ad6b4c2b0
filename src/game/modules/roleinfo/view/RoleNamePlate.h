#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class RoleVo;
class StarTiao;
class TextField;

/// A hero's name on its ribbon, with a row of stars.
class RoleNamePlate : public Node {
public:
    static constexpr Size SIZE{280, 48};
    enum class Stars { Beside, Below };

    explicit RoleNamePlate(Stars stars);

    /// The name as it reads `addGrade` grades on.
    void show(const RoleVo& role, int starCount, int addGrade = 0);
    /// The ribbon alone.
    Rect localBounds() const override { return {{}, SIZE}; }

private:
    Stars starPlace_;
    TextField* name_;
    StarTiao* stars_;
};

} // namespace tessarune
