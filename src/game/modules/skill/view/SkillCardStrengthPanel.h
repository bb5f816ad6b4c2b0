#pragma once

#include "game/modules/skill/view/CardPopPanel.h"

#include <memory>
#include <vector>

namespace tessarune {

class ScrollPanel;
class SkillCard;
class SkillCardTiaoStrength;
class SkillVo;
class TextField;

/// Raises a fate card or an active skill card by feeding it idle cards of its kind.
class SkillCardStrengthPanel : public CardPopPanel {
public:
    void show(std::shared_ptr<SkillVo> card);
    /// Celebrates the target's new state; any other card is ignored.
    void resetSkillByExpChange(const std::shared_ptr<SkillVo>& card);
    /// Lists the materials again, with none selected.
    void resetByRemove();

protected:
    void initUi() override;

private:
    std::vector<SkillCard*> selected() const;
    /// Why no more may be selected; empty when one may.
    std::string_view selectionLimit() const;
    void toggle(SkillCard& material);
    void preview();
    void feedAutomatically();
    void feed();

    std::shared_ptr<SkillVo> target_;
    int levelBefore_ = 0;
    SkillCardTiaoStrength* strip_ = nullptr;
    TextField* tipLine_ = nullptr;
    ScrollPanel* list_ = nullptr;
    std::vector<SkillCard*> materials_;
};

} // namespace tessarune
