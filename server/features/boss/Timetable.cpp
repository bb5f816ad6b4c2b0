/*
 * Works out the stage of the world boss's round from the realm's local time alone, without stored
 * state. The time of day becomes an offset from the start of the fight, and the stage lengths are
 * then compared with that offset in order.
 */
#include "server/features/boss/Timetable.h"

#include "server/world/Realm.h"

namespace tessarune::server {

namespace {

constexpr int MINUTE = 60;
constexpr int HOUR = 60 * MINUTE;
constexpr int DAY = 24 * HOUR;

/// In seconds.
struct Lengths {
    int countdown;
    int fight;
    int boxes;
};
constexpr Lengths USUAL{5 * MINUTE, 30 * MINUTE, 30 * MINUTE};
constexpr Lengths QUICK{MINUTE, 5 * MINUTE, 4 * MINUTE};
// 600 seconds, which divides a day evenly, so quick rounds run across midnight without a jump.
constexpr int QUICK_ROUND = QUICK.countdown + QUICK.fight + QUICK.boxes;
constexpr int NOON_FIGHT = 13 * HOUR;
constexpr int EVENING_FIGHT = 20 * HOUR;

/// Seconds since the fight of the present round began; negative during its countdown.
int secondsIntoRound(bool quick, int secondOfDay)
{
    // The quick fights begin at five past, a quarter past, and so on.
    if (quick)
        return (secondOfDay + QUICK.fight + QUICK.countdown) % QUICK_ROUND - QUICK.countdown;
    // The evening comes first, because its times also satisfy the noon test. At 12:55 the result
    // is -300.
    for (const int start : {EVENING_FIGHT, NOON_FIGHT}) {
        if (secondOfDay >= start - USUAL.countdown)
            return secondOfDay - start;
    }
    // Before 12:55 the round is still last evening's: midnight is 14,400 seconds into it.
    return secondOfDay + DAY - EVENING_FIGHT;
}

} // namespace

Timetable Timetable::of(const Realm& realm)
{
    const Lengths& lengths = realm.isVeteran() ? QUICK : USUAL;
    const int into = secondsIntoRound(realm.isVeteran(), realm.localTime().secondOfDay());
    // `end` counts from the fight's start. At 13:10 `into` is 600, so 1,200 seconds of fight are
    // left and `round` is the moment of 13:00, the same throughout the round.
    const auto until = [&](Stage stage, int end) {
        return Timetable{stage, end - into, realm.now() - into, lengths.fight};
    };

    if (into < 0)
        return until(Stage::Countdown, 0);
    if (into < lengths.fight)
        return until(Stage::Fight, lengths.fight);
    if (into < lengths.fight + lengths.boxes)
        return until(Stage::Boxes, lengths.fight + lengths.boxes);
    // Passing `into` as the end makes `secondsLeft` 0 during the pause.
    return until(Stage::Pause, into);
}

} // namespace tessarune::server
