/*
 * Plays one tutorial line in two stages. The constructor hides the guide finger through the
 * `EventCenter`, lays down veil, bar and prompt, and starts sliding the portrait in. Only when
 * that slide completes does `speak()` add the name and the line, set the triangle moving and
 * listen for taps, so a tap during the slide closes nothing.
 */
#include "game/modules/guide/view/FairyGuide.h"

#include "game/global/Kit.h"
#include "game/modules/guide/model/EventCenter.h"
#include "game/modules/guide/view/GuideArrow.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "platform/runtime/Timers.h"

#include <numbers>

namespace tessarune {

namespace {

constexpr double VEIL_ALPHA = 0.2;
constexpr double BAR_ALPHA = 0.8;
constexpr Rect BAR{0, SCREEN.height - 194, SCREEN.width, 194};
constexpr Rect NAME_BOX{320, BAR.y + 12, 512, 32};
constexpr Rect LINE_BOX{320, BAR.y + 44, 512, 150};
constexpr Rect PROMPT_BOX{930, BAR.y + 142, 110, 32};
constexpr Point TRIANGLE_REST{912, BAR.y + 160};

constexpr double PORTRAIT_START_X = -30;
constexpr Seconds SLIDE_TIME = 0.4s;
/// The triangle moves once more than this many milliseconds have passed since its last move.
constexpr std::int64_t BOB_PERIOD = 100;

} // namespace

FairyGuide::FairyGuide(std::string line) : line_(std::move(line))
{
    EventCenter::getInstance().emit(GuideArrow::ARROW_VISIBE_UPDATE, false);

    add<Veil>(VEIL_ALPHA);
    place<Quad>(BAR.origin(), BAR.width, BAR.height, BLACK, BAR_ALPHA);
    addPrompt();
    tween(addPortrait(), SLIDE_TIME).xTo(0).ease(Ease::OutBack).onComplete([this] { speak(); });
}

Node& FairyGuide::addPortrait()
{
    const auto& speaker = dataProxy().mainRoleVo;
    auto& portrait = add<Icon>(speaker ? speaker->halfImageId() : "");
    portrait.setPosition(PORTRAIT_START_X, BAR.bottom() - portrait.height());
    return portrait;
}

void FairyGuide::addPrompt()
{
    triangle_ = &place<Icon>(TRIANGLE_REST, "xiaosanjiao");
    // With the pivot in the centre, the half turn below flips the picture in place instead of
    // swinging it off the rest point.
    triangle_->centerPivot();
    triangle_->setRotation(std::numbers::pi);
    triangle_->setTouchable(false);
    createTf(*this, PROMPT_BOX, "点击继续", {.size = 20, .hAlign = HAlign::Left});
}

void FairyGuide::speak()
{
    const auto& speaker = dataProxy().mainRoleVo;
    createTf(*this, NAME_BOX, speaker ? speaker->name() : "",
             {.size = 24, .color = GameDefaultTheme::YELLOW_NORMAL, .hAlign = HAlign::Left, .isHtml = false});
    createTf(*this, LINE_BOX, line_, {.size = 24, .hAlign = HAlign::Left, .vAlign = VAlign::Top});

    onFrame([this, lastMove = millis()](double) mutable {
        if (millis() - lastMove <= BOB_PERIOD)
            return;
        lastMove = millis();
        bobTriangle();
    });
    // A touch counts by where it ends: a finger put down above the bar and lifted on it closes the
    // line too.
    on(events::TOUCH, *this, [this](const Touch& touch) {
        if (touch.ended() && touch.position.y > BAR.y)
            emit(events::CLOSE);
    });
}

// From the starting speed of -1 the lift above the rest point goes 1, 2, 3, 4. Above 3 the speed
// becomes 2, which gives 2 and 0; below 1 it becomes -2. From then on the triangle swings between
// 0 and 4 in steps of 2.
void FairyGuide::bobTriangle()
{
    triangle_->setY(triangle_->y() + triangleSpeed_);
    const double lift = TRIANGLE_REST.y - triangle_->y();
    if (lift > 3)
        triangleSpeed_ = 2;
    else if (lift < 1)
        triangleSpeed_ = -2;
}

} // namespace tessarune
