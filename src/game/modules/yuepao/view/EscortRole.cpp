/*
 * Draws a messenger under its owner's name and works out the time it has left. The record is taken
 * first because the figure and the name are built from it; the measured body then places the touch
 * rectangle and the name. A later record replaces the data and restarts the clock but leaves the
 * picture alone. `stand` changes the picture, and from then on the time left is 0.
 */
#include "game/modules/yuepao/view/EscortRole.h"

#include "game/global/Kit.h"
#include "game/global/utils/Countdown.h"

namespace tessarune {

namespace {

constexpr char FALLBACK_ATLAS[] = "3003";
constexpr double FIGURE_SCALE = 0.8;
constexpr double FIGURE_FPS = 9;
constexpr Size NAME{256, 28};
constexpr double NAME_GAP = 5;

} // namespace

EscortRole::EscortRole(std::shared_ptr<YuePaoGirlVo> record)
{
    reset(std::move(record));
    setTouchable(false);

    // Kind 0 is drawn as kind 1; another kind without a messenger gets the fallback atlas.
    const Messenger* messenger = Messenger::ofKind(data_->flowerModelId == 0 ? 1 : data_->flowerModelId);
    const Size body = showFigure(std::string(messenger ? messenger->atlas : FALLBACK_ATLAS), "RR");
    // The feet are at y 0, so the body lies in negative y: a body 100 high puts the name's top at
    // -100 - 28 - 5 = -133.
    touchRect_ = {-body.width / 2, -body.height, body.width, body.height};
    addName(-body.height - NAME.height - NAME_GAP);
}

void EscortRole::addName(double top)
{
    const std::string name = isMyself() ? getFont(data_->name.markup(), 22, "#ffff00")
                                        : CommonUtil::GET_ROLE_NAME_STR(data_->name, data_->lv);
    // The road is bright, and the sky above the back row brighter.
    createTf(*this, {{-NAME.width / 2, top}, NAME}, name, {.isFilter = true});
}

Size EscortRole::showFigure(std::string atlas, std::string_view frames)
{
    if (!resources().hasXml(atlas))
        atlas = FALLBACK_ATLAS;
    resources().hold(*this, atlas);

    const auto clip = makeNode<FrameClip>(resources().getTextures(atlas, frames), FIGURE_FPS);
    clip->centerPivot();
    clip->setScale(FIGURE_SCALE);
    // The new clip takes the old one's place in the child order, so it stays behind the name.
    addChildAt(*clip, figure_ ? childIndex(*figure_) : 0);
    figure_.dispose();
    figure_ = clip;

    // The feet are at the middle of the canvas, most of which is empty.
    const Texture& frame = clip->texture();
    // The height runs from the middle of the canvas up to the first drawn row: a canvas 200 high
    // trimmed at y 20 gives (100 - 20) * 0.8 = 64.
    return {frame.trimmed().width * FIGURE_SCALE, (frame.height() / 2 - frame.trimmed().y) * FIGURE_SCALE};
}

std::int64_t EscortRole::secondsLeft() const
{
    return hasArrived_ ? 0 : std::max<std::int64_t>(0, Countdown::secondsLeft(data_->remainTime, addTime_));
}

void EscortRole::reset(std::shared_ptr<YuePaoGirlVo> record)
{
    data_ = std::move(record);
    addTime_ = millis();
    isCheckIng = false;
}

void EscortRole::stand()
{
    // The exchange makes a second call do nothing, so the figure is not rebuilt.
    if (!std::exchange(hasArrived_, true))
        showFigure(std::to_string(data_->avatarId), "SR");
}

} // namespace tessarune
