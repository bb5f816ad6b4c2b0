#pragma once

#include "game/global/ui/PopBlackPanel.h"
#include "platform/runtime/Clock.h"

#include <memory>

namespace tessarune {

class Icon;
class SkillVo;
class StarTiao;
class TextField;
class YuanbaoTiao;

/// What the strengthen and refine panels share: the piece's box over a box of figures, and the silver.
class EquipWorkPanel : public PopBlackPanel {
public:
    void updateYuanbao();

protected:
    static constexpr Rect PIECE_BOX{233, 104, 600, 200};
    static constexpr Rect FIGURES{233, 312, 600, 176};
    static constexpr double BUTTON_Y = 498;
    /// How long the buttons rest after an answer.
    static constexpr Seconds EFFECT_TIME = 0.7s;

    /// The strip, when there is one, lies under the name.
    explicit EquipWorkPanel(bool hasNameStrip);

    /// Makes the piece the target, and shows its name, picture and stars in the middle of its box.
    void showPiece(std::shared_ptr<SkillVo> piece);
    /// The target's attributes, each with its value after that many more levels and grades.
    void showProperties(int addLevels, int addGrades);
    /// A line on the left of the figures; there is room for two.
    TextField& addFigureLine(int line);

    std::shared_ptr<SkillVo> targetEquipVo;
    Icon* icon;

private:
    YuanbaoTiao* silver_;
    TextField* name_;
    StarTiao* stars_;
    TextField* properties_;
};

} // namespace tessarune
