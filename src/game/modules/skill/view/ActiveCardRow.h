#pragma once

#include "platform/display/Node.h"

#include <functional>
#include <memory>
#include <string>

namespace tessarune {

class SingleButton;
class SkillCard;
class SkillVo;

/// A row of the lists of active skill cards: the card, what it does, and one button.
class ActiveCardRow : public Node {
public:
    /// Where such a list lies on its screen, and how far apart its rows are.
    static constexpr double PITCH = 160;
    /// High enough for three whole rows, the name under the third card included.
    static constexpr Rect LIST{34, 84, 998, 2 * PITCH + 150};

    ActiveCardRow(const std::shared_ptr<SkillVo>& card, std::string label, std::function<void()> onTap);

protected:
    SkillCard* face;
    SingleButton* button;
};

} // namespace tessarune
