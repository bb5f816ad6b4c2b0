/*
 * Fills a model record from a beast's level alone and builds the whole view from it in the
 * constructor, from the veil at the back to the stars in front. Nothing is updated later, so
 * another level needs another view. The view does not remove itself: it emits an event and leaves
 * the closing to the listener.
 */
#include "game/modules/otherinfo/view/OtherRolezBeast.h"

#include "game/global/Kit.h"
#include "game/global/ui/SceneWindow.h"
#include "game/modules/hougong/model/HougongData.h"
#include "game/modules/hougong/view/BeastStarTiao.h"

namespace tessarune {

namespace {

constexpr Size BOX_SIZE{755, 394};
// Centred on the screen. REACH is derived from it and moves with it.
constexpr Rect BOX{(SCREEN.width - BOX_SIZE.width) / 2, (SCREEN.height - BOX_SIZE.height) / 2, BOX_SIZE.width,
                   BOX_SIZE.height};
/// A touch in here leaves the view open.
constexpr Rect REACH{BOX.x - 15, BOX.y - 80, BOX.width + 2 * 15, BOX.height + 80 + 30};
constexpr Rect NAME{393, 142, 280, 44};
constexpr Point FEET{533, 402};
constexpr Point STARS{533, 484};

constexpr double FIGURE_FPS = 4;
constexpr double FIGURE_SCALE = 1.2;
constexpr Seconds CLOSE_GUARD = 0.7s;

} // namespace

OtherRolezBeast::OtherRolezBeast(int level)
{
    resources().hold(*this, {"ui_beast", "beast_stand"});
    MaidservantVo beast;
    // Only the level is set by hand. The name, quality and avatarId used below are there only
    // after readModel, so it must run before the build steps.
    beast.level = level;
    HougongData::readModel(beast);

    add<Veil>(0.8);
    place<SceneWindow>(BOX.origin(), BOX.size(), 0);
    buildName(beast);
    buildFigure(beast);
    add<BeastStarTiao>(beast.star_level()).centerAt(STARS);
    // No touch that ends in the first 0.7 seconds can close the view, such as one still under way
    // when it appears.
    delayCall(*this, CLOSE_GUARD, [this] { closeOnOutsideTouch(); });
}

void OtherRolezBeast::buildName(const MaidservantVo& beast)
{
    const std::string name = getFont(beast.name, 24, GameDefaultTheme::SKILL_QUAILTY_COLOR(beast.quality));
    place<TextTiao>(NAME.origin(), NAME.width, fmt::format("{} {}星", name, beast.star_level()),
                    TextTiaoOptions{.height = NAME.height, .fontsize = 24});
}

void OtherRolezBeast::buildFigure(const MaidservantVo& beast)
{
    add<Icon>("dizuo'").centerAt(FEET);
    // A level that the table lacks leaves the pedestal empty.
    if (beast.avatarId == 0)
        return;
    auto& figure = add<FrameClip>(resources().getTextures("beast_stand", fmt::format("{}SR", beast.avatarId)),
                                  FIGURE_FPS);
    figure.setScale(FIGURE_SCALE);
    figure.centerAt(FEET);
}

void OtherRolezBeast::closeOnOutsideTouch()
{
    on(events::TOUCH, *this, [this](const Touch& touch) {
        // What counts is where the touch ends, not where it began.
        if (touch.ended() && !REACH.contains(touch.position))
            emit(events::CLOSE);
    });
}

} // namespace tessarune
