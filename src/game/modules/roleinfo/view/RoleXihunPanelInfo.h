#pragma once

#include "platform/display/Node.h"

#include <array>

namespace tessarune {

class HeroHeadIcon;
class ProgressBar;
class RoleNamePlate;
class RoleVo;
class TextField;
class TextTiao;

/// The hero's column on the absorb screen: its level, experience and values, and what chosen souls would
/// make of them.
class RoleXihunPanelInfo : public Node {
public:
    RoleXihunPanelInfo();

    /// Shows a record, which must not be null, with no experience pending.
    void reset(std::shared_ptr<RoleVo> role);
    /// Foretells `pre` more points of experience; 0 or less clears that.
    void resetPreExp(std::int64_t pre);

    /// Where absorbed souls fly to.
    HeroHeadIcon* iconHead;

private:
    /// A `targetLevel` of 0 foretells nothing.
    void showStats(int targetLevel);

    std::shared_ptr<RoleVo> role_;
    RoleNamePlate* name_;
    TextField* tfLv_;
    TextField* tfExp_;
    ProgressBar* expBar_;
    std::array<TextTiao*, 4> strips_{};
};

} // namespace tessarune
