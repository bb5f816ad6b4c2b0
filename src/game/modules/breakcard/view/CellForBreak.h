#pragma once

#include "platform/display/Node.h"

#include <memory>
#include <string>

namespace tessarune {

class SkillVo;
struct BreakHeroVo;

/// A hero, a spare hero card or a piece of equipment on the decompose screen, selected or not.
class CellForBreak : public Node {
public:
    static constexpr Size SIZE{286, 114};

    CellForBreak();

    /// Both start it unselected.
    void show(const BreakHeroVo& hero);
    void show(const SkillVo& piece);

    bool isSelected() const { return mark_->visible(); }
    void setSelected(bool selected) { mark_->setVisible(selected); }

    Rect localBounds() const override { return {{}, SIZE}; }

private:
    void fill(const std::shared_ptr<Node>& picture, std::string name, int level, int quality);

    Node* content_;
    Node* mark_;
};

} // namespace tessarune
