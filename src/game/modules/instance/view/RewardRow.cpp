/*
 * Lays items out from left to right at `edge_`, which moves on by each item's width plus the gap;
 * `clear` has to reset it together with the children.
 */
#include "game/modules/instance/view/RewardRow.h"

#include "game/global/Kit.h"

namespace tessarune {

namespace {

constexpr Size LABEL{260, 28};

} // namespace

RewardRow::RewardRow(double gap) : gap_(gap)
{
    setTouchable(false);
}

void RewardRow::clear()
{
    disposeChildren();
    edge_ = 0;
}

void RewardRow::append(const std::shared_ptr<Node>& picture)
{
    addChild(picture).centerX(edge_ + picture->width() / 2);
    edge_ += picture->width() + gap_;
}

void RewardRow::append(const std::shared_ptr<Node>& picture, const std::string& name, Rgb color, int amount)
{
    const std::string text = amount > 1 ? name + Lang::CHA + std::to_string(amount) : name;
    TextField& label = createTf(*this, {Point(0, picture->bounds().bottom() + 2), LABEL}, text,
                                {.color = color, .isFilter = true});
    // The wider of picture and text counts: 60 over 100 at edge 0 is centred on 50.
    const double width = std::max(picture->width(), label.textWidth());
    label.centerX(edge_ + width / 2);
    addChild(picture).centerX(edge_ + width / 2);
    edge_ += width + gap_;
}

} // namespace tessarune
