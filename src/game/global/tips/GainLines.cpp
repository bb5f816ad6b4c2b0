/*
 * Moves waiting lines into free slots, where each rises while fading in, stays and fades out.
 * `enqueue` alone shows nothing; `serve` has to follow. From then on every line that ends calls
 * `serve` again, which drains the queue. A slot counts as free when its `Ref` is empty, so
 * disposing of a line is what frees it.
 */
#include "game/global/tips/GainLines.h"

#include "game/global/common/Config.h"
#include "game/global/common/GameDefaultTheme.h"
#include "game/global/common/Globals.h"
#include "game/global/utils/HtmlTool.h"
#include "game/global/utils/TextFieldUtil.h"
#include "platform/animation/Tween.h"
#include "platform/display/Stage.h"

#include <cmath>

namespace tessarune {

namespace {

/// In points: the field grows with the screen.
constexpr Size LINE{600, 40};
// In device pixels, from the top of the design area, so that no line stands in a bar above it.
constexpr double FIRST_TOP = 84;
constexpr double RISE = 20;

constexpr auto FADE = 0.4s;
constexpr auto STAY = 1.5s;

} // namespace

void GainLines::serve()
{
    for (std::size_t slot = 0; slot < slots_.size() && !queue_.empty(); ++slot) {
        if (slots_[slot])
            continue;
        show(slot, queue_.front());
        queue_.pop_front();
    }
}

void GainLines::clear()
{
    queue_.clear();
    for (const auto& slot : slots_)
        slot.dispose();
}

void GainLines::show(std::size_t slot, const std::string& markup)
{
    const double scale = config().gameScale();
    Stage& stage = globals().getNativeStage();

    const auto field =
        TextFieldUtil::getInitTextfield(std::floor(LINE.width * scale), std::floor(LINE.height * scale));
    TextField& line = stage.addChild(field);
    TextFilter outline = GameDefaultTheme::BLACK_FILTERS;
    // Scales a copy, which leaves the shared filter unchanged.
    outline.spread *= scale;
    line.setFilter(outline);
    line.setHtmlText(HtmlTool::getP(markup));
    line.centerX(stage.stageWidth() / 2);
    // With a scale of 2 and a view port at 0, the slots start at 84, 164 and 244, and their lines
    // come to rest 20 higher.
    line.setY(config().viewPort.y + FIRST_TOP + LINE.height * scale * static_cast<double>(slot));
    line.setAlpha(0);
    slots_[slot] = line;

    tween(line, FADE).yTo(line.y() - RISE).fadeTo(1);
    // The delay counts from the same moment as the first tween: 0.4 s in and 1.5 s of rest, then
    // 0.4 s out, so a slot is taken for 2.3 s. `ownedBy` ties the tween to this object, which its
    // callback uses.
    tween(line, FADE).delay(FADE + STAY).fadeTo(0).ownedBy(*this).onComplete([this, &line] {
        line.dispose();
        serve();
    });
}

} // namespace tessarune
