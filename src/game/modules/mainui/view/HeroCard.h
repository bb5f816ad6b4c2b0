#pragma once

#include "platform/display/Node.h"
#include "platform/text/TextFormat.h"

namespace tessarune {

class Icon;
class StaticRow;
class TextField;

/// The large card of a hero, on the hub's carousel and the hero screens. It holds its own atlas and
/// portrait, so a screen has nothing to make or free for it.
class HeroCard : public Node {
public:
    static constexpr Size SIZE{230, 337};

    /// `hasCampFlag` names the hero's camp in the top left corner.
    explicit HeroCard(bool hasCampFlag = true);

    /// A row of "role" when `isMain`, else of "heros"; 0 shows an empty card.
    void showHero(int modelId, bool isMain = true, int grade = 0);
    /// Shows only the level at which the card's place opens.
    void lock(int lv);

    /// The mark of a hero that is already owned.
    void showHasFlag(bool value);
    void showCampFlag(bool value);
    /// The size and glow of the names shown from now on.
    void setTfBold(int fontsize, const TextFilter& filter);
    /// True makes a tap emit `events::TRIGGERED`; false lets touches pass through.
    void setHasTriggred(bool value);

    int modelId() const { return modelId_; }
    /// The texture name of the portrait.
    const std::string& name() const { return bodyImage_; }

    /// The frame, whatever sticks out of it.
    Rect localBounds() const override { return {{}, SIZE}; }

    /// The base and the frame; null until a hero is shown and while the card is locked.
    Ref<Icon> di;
    Ref<Icon> kuang;

private:
    void build();
    void showEmpty();
    void showRow(const StaticRow& row, int quality, int grade);
    void showBody(std::string bodyImage);
    void showQuality(int quality);

    bool hasCampFlag_;
    int modelId_ = 0;
    int camp_ = 0;
    std::string roleName_;
    int nameSize_ = 26;
    std::string bodyImage_;

    Ref<Icon> body_;
    Ref<Node> stars_;
    Ref<TextField> nameText_;
    Ref<Node> campFlag_;
    Ref<Node> hasFlag_;
    Handle tap_;
};

} // namespace tessarune
