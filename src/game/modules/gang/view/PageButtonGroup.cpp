/*
 * Shows the page number between two arrows and emits CHANGE when one is triggered. The owner sets
 * page and total through reset and fetches the page itself.
 */
#include "game/modules/gang/view/PageButtonGroup.h"

#include "game/global/Kit.h"
#include "game/global/ui/ScaleButton.h"

#include <numbers>

namespace tessarune {

namespace {

constexpr Size ARROW{100, 57};
constexpr Rect TEXT{ARROW.width, 0, 114, ARROW.height};

} // namespace

PageButtonGroup::PageButtonGroup()
{
    left_ = &addArrow(0, -1);
    text_ = &createTf(*this, TEXT, "", {.size = 26});
    right_ = &addArrow(TEXT.right(), 1);
}

ScaleButton& PageButtonGroup::addArrow(double x, int step)
{
    auto& button = place<ScaleButton>({x, 0}, "buttonNormal2", ARROW.width, ARROW.height);
    button.onTriggered(*this, [this, step] { turn(step); });
    Icon& triangle = button.contents().add<Icon>("xiaosanjiao");
    // The step doubles as the direction: -1 turns the picture by -90 degrees, 1 by 90.
    triangle.setRotation(step * std::numbers::pi / 2);
    triangle.centerAt(Rect({}, ARROW).center());
    return button;
}

void PageButtonGroup::reset(int page, int totalPage)
{
    page_ = page;
    totalPage_ = totalPage;
    setText(page, totalPage);
}

double PageButtonGroup::groupWidth() const
{
    return right_->x() + ARROW.width;
}

void PageButtonGroup::turn(int step)
{
    // The new number shows before listeners hear of it. There is no range check here; the arrows'
    // enabled state keeps the page within bounds.
    reset(page_ + step, totalPage_);
    emit(CHANGE, page_);
}

void PageButtonGroup::setText(int page, int total)
{
    text_->setText(fmt::format("{}/{}", page, total));
    // On page 1 of 5 only the right arrow is enabled, on 5 of 5 only the left.
    left_->setEnabled(page > 1);
    right_->setEnabled(page < total);
}

} // namespace tessarune
