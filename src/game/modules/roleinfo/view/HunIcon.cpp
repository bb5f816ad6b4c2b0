/*
 * Draws a soul with its count and a hidden white overlay, whose visibility is itself the selected
 * state. A tap only emits the event; the listener decides whether to call setIsSelect().
 */
#include "game/modules/roleinfo/view/HunIcon.h"

#include "game/global/Kit.h"

namespace tessarune {

namespace {

constexpr double INSET = 3;
constexpr Size COUNT{64, 32};

} // namespace

HunIcon::HunIcon(SoulObj soul) : data_(std::move(soul))
{
    const Rect inside = add<Icon>(JiuguanModel::getHunIconStr(data_.key)).bounds().inflated(-INSET);
    createTf(*this, {{inside.right() - COUNT.width, inside.bottom() - COUNT.height}, COUNT},
             std::to_string(data_.num), {.hAlign = HAlign::Right, .vAlign = VAlign::Bottom})
        .setFilter(GameDefaultTheme::BLACK_FILTERS);
    selection_ = &place<Quad>(inside.origin(), inside.width, inside.height, WHITE, 0.5);
    selection_->setVisible(false);
    selection_->setTouchable(false);
    onTap(*this, [this] { emit(events::TRIGGERED); });
}

std::int64_t HunIcon::exp() const
{
    // Widened before multiplying: 50000 experience times 50000 souls is 2,500,000,000, more than a
    // 32-bit int holds.
    return std::int64_t{JiuguanModel::getHunExpValue(data_.key)} * data_.num;
}

} // namespace tessarune
