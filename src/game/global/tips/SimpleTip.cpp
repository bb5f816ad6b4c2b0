/*
 * Measures a text first and then sizes the label and the background around it, so one box fits any
 * explanation.
 */
#include "game/global/tips/SimpleTip.h"

#include "game/global/ui/ScaleIcon.h"
#include "game/global/utils/TextFieldUtil.h"

#include <algorithm>

namespace tessarune {

namespace {

constexpr Rect GRID{22, 24, 2, 2};
constexpr double MARGIN = 10;
constexpr double MIN_TEXT_HEIGHT = 80;

} // namespace

SimpleTip::SimpleTip()
    : background_(add<ScaleIcon>("little_tishi", GRID, 308, 58)),
      text_(TextFieldUtil::createTf(*this, {MARGIN, MARGIN, 300, 58}, "", {.hAlign = HAlign::Left}))
{
}

void SimpleTip::show(std::string str, double maxWidth)
{
    const Size measured = TextFieldUtil::geTfSize(str, maxWidth, true);
    // A text measured at 200 by 30 gets a label of 210 by 80, because of the minimum height, and a
    // background of 230 by 100.
    text_.setSize(measured.width + MARGIN, std::max(MIN_TEXT_HEIGHT, measured.height + MARGIN));
    background_.setSize(text_.width() + 2 * MARGIN, text_.height() + 2 * MARGIN);
    text_.setText(std::move(str));
}

} // namespace tessarune
