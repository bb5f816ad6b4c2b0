#pragma once

#include "core/utils/HashMap.h"
#include "protocol/idle.h"

namespace tessarune {

/// One seat of an idle slot. Its times run down on the client's clock between reports.
struct BathHeadVo : protocol::IdleSeat {
    /// The whole time for which a seat is granted, in milliseconds.
    static constexpr std::int64_t SPA_TIME = protocol::IDLE_SEAT_HOURS * 3'600'000;

    bool isFree() const { return uuid == FREE; }
    // In milliseconds, never below 0.
    std::int64_t currentRemainTime() const;
    std::int64_t currentProtectTime() const;
    std::int64_t elapsedTime() const;

    /// The `millis()` at which it was reported.
    std::int64_t startTime = 0;
};

/// One idle slot. The screen uses only its first seat.
struct BathCellVo {
    static constexpr int TYPE_EXP = 1;
    static constexpr int TYPE_SILVER = 2;
    /// Seconds for each yield.
    static constexpr int roundTime = 60;

    /// What the first seat has yielded in its whole minutes.
    std::int64_t yieldSoFar() const;
    /// The name of what it yields.
    std::string gainName() const;

    std::string uuid;
    /// A row of "xinanvpoolbase", which gives the type and the quality, 1 to 3.
    int modelId = 0;
    int type = TYPE_EXP;
    int quality = 1;
    /// The player's yield a minute here, at the level at which the slot was reported.
    int produce = 0;
    BathHeadVo roleA;
    BathHeadVo roleB;
};

/// The idle slots, as the server last told them.
class BathModel {
public:
    /// The yield a minute of a kind of pool for a player of that level.
    static int getProdueValue(int modelId, int level);
    /// Fills in the slot's type and quality, and returns it.
    static BathCellVo& readModel(BathCellVo& cell);

    /// Best quality first, then by type, then by number.
    std::vector<BathCellVo> sortedCells() const;

    HashMap<std::string, BathCellVo> cellMap;
    /// The slot whose occupant is being challenged, and the tab that was open then.
    std::optional<std::string> fightCellUid;
    int fightTabIndex = 0;
};

} // namespace tessarune
