#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class Icon;
class SkillVo;
class TextField;

/// The face of a fate card or an active skill card, with its level and name. A tap raises
/// `events::TRIGGERED`.
class SkillCard : public Node {
public:
    static constexpr double CARD_WIDHT = 114;
    static constexpr double CARD_HEIGHT = 146;

    /// Without `isTooltip` it raises nothing.
    explicit SkillCard(bool isTooltip = true) : isTooltip_(isTooltip) {}

    /// Shows a card, which must not be null. Until then the widget is empty and ignores the calls below.
    void reset(std::shared_ptr<SkillVo> card);
    const std::shared_ptr<SkillVo>& getSkillVo() const { return card_; }

    /// Shows it as a fragment of the card: with the badge, without the level.
    void isChip(bool chip);
    bool isSelect() const;
    void setIsSelect(bool selected);
    void setTfLvVisible(bool visible);

protected:
    void onDispose() override;

private:
    void build();
    void showTexts(bool asChip);

    bool isTooltip_;
    std::shared_ptr<SkillVo> card_;
    Scope atlasHold_;
    Icon* face_ = nullptr;
    TextField* level_ = nullptr;
    TextField* name_ = nullptr;
    Node* veil_ = nullptr;
    Ref<Icon> badge_;
};

} // namespace tessarune
