/*
 * Turns the share of time that has passed into the share of the way gone. Each curve is written in
 * one direction only, and `eased` gets the others by running it backwards or by joining two
 * half-size copies.
 */
#include "platform/animation/Ease.h"

#include <cmath>
#include <numbers>

namespace tessarune {

namespace {

double cubic(double time)
{
    return time * time * time;
}

double back(double time)
{
    constexpr double OVERSHOOT = 1.70158;
    return time * time * ((OVERSHOOT + 1) * time - OVERSHOOT);
}

double elastic(double time)
{
    constexpr double PERIOD = 0.3;
    return 1 - std::exp2(-10 * time) * std::cos(time * 2 * std::numbers::pi / PERIOD);
}

// A ball dropped from height 1: one fall and three hops, each half as long as the one before.
double bounce(double time)
{
    // The fall takes 1 and the hops 1, 0.5 and 0.25, which makes 2.75. At time 0.6, `falls` is
    // 1.65, `halfHop` 0.5 and `fromPeak` 0.15, giving 0.75 + 0.0225 = 0.7725.
    constexpr double FALLS = 2.75;
    const double falls = time * FALLS;
    if (falls < 1)
        return falls * falls;
    const double halfHop = falls < 2 ? 0.5 : falls < 2.5 ? 0.25 : 0.125;
    const double fromPeak = falls - (3 - 3 * halfHop);
    return 1 - halfHop * halfHop + fromPeak * fromPeak;
}

} // namespace

double eased(Ease ease, double time)
{
    // Pins both ends exactly: the elastic curve is still about 0.0005 off at time 1.
    if (time <= 0 || time >= 1)
        return time <= 0 ? 0 : 1;
    switch (ease) {
    case Ease::Linear:
        return time;
    case Ease::In:
        return cubic(time);
    case Ease::Out:
        return 1 - cubic(1 - time);
    case Ease::InOut:
        return time < 0.5 ? cubic(2 * time) / 2 : 1 - cubic(2 - 2 * time) / 2;
    case Ease::InBack:
        return back(time);
    case Ease::OutBack:
        return 1 - back(1 - time);
    case Ease::OutElastic:
        return elastic(time);
    case Ease::OutBounce:
        return bounce(time);
    case Ease::InOutBounce:
        return time < 0.5 ? (1 - bounce(1 - 2 * time)) / 2 : (1 + bounce(2 * time - 1)) / 2;
    }
    return time;
}

} // namespace tessarune
