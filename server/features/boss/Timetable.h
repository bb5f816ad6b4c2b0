#pragma once

#include <cstdint>

namespace tessarune::server {

class Realm;

/// Where a realm stands in the world boss's round: a countdown, the fight, the boxes, and then a pause. On
/// "new" the fights begin at 13:00 and 20:00; on "veteran" a round takes ten minutes and has no pause.
struct Timetable {
    enum class Stage { Countdown, Fight, Boxes, Pause };

    static Timetable of(const Realm& realm);

    Stage stage = Stage::Pause;
    /// Until the next stage.
    int secondsLeft = 0;
    /// When the round's fight begins or began, which tells the rounds apart.
    std::int64_t round = 0;
    int fightSeconds = 0;
};

} // namespace tessarune::server
