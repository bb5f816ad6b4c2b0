/*
 * Rolls the old power out of the top of a clipped strip while the new one rolls in from below,
 * then removes the strip.
 */
#include "game/modules/mainui/view/PowerUpEffect.h"

#include "game/global/Kit.h"
#include "game/global/ui/NumberShower.h"

namespace tessarune {
namespace {

constexpr double STRIP_TOP = 145;
constexpr double NUMBER_X = 255;
constexpr double NUMBER_SCALE = 0.5;
/// How far beyond the strip's edge a number waits or ends.
constexpr double CLEARANCE = 10;
constexpr Seconds ROLL_TIME = 0.2s;
constexpr Seconds STAY_TIME = 1.5s;

NumberShower& addNumber(Node& strip, std::int64_t value)
{
    auto& number = strip.place<NumberShower>({NUMBER_X, 0});
    number.setNumer(value, "red");
    number.setScale(NUMBER_SCALE);
    return number;
}

} // namespace

void PowerUpEffect::play(std::int64_t fromValue, std::int64_t toValue)
{
    dispose();
    Node& strip = layers().getTipsLayer().add();
    strip_ = strip;
    resources().hold(strip, "number_normal");
    const Rect face = strip.add<Icon>("zhongzhanlibg").bounds();
    // The clip hides the new number while it waits below the face, and the old one once it has
    // left.
    strip.setClip(face);
    strip.setPosition((SCREEN.width - face.width) / 2, STRIP_TOP);
    strip.setTouchable(false);

    NumberShower& before = addNumber(strip, fromValue);
    before.centerY(face.center().y);
    NumberShower& after = addNumber(strip, toValue);
    after.setY(face.bottom() + CLEARANCE);

    tween(before, ROLL_TIME).yTo(-(before.height() + CLEARANCE)).thenDispose();
    // The callbacks keep the strip itself, not strip_, which may refer to a newer one by then. It
    // goes 0.2 + 1.5 = 1.7 seconds after the start.
    tween(after, ROLL_TIME).yTo(before.y()).onComplete([&strip] {
        delayCall(strip, STAY_TIME, [&strip] { strip.dispose(); });
    });
}

} // namespace tessarune
