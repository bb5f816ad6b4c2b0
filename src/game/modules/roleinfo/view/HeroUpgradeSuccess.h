#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class RoleVo;

/// The popup with a hero's values at its new grade, over the dimmed screen. A tap emits `events::CLOSE`.
class HeroUpgradeSuccess : public Node {
public:
    explicit HeroUpgradeSuccess(const RoleVo& role);

protected:
    void onCreated() override;
};

} // namespace tessarune
