#pragma once

#include "platform/runtime/Owner.h"
#include "platform/runtime/Service.h"

namespace tessarune {

/// The battle flag. While it is up, tips, level-up notices, the hub's power and the tutorial hold back.
///
/// A launcher calls `beginFight` and nothing else: should its request be refused, fail to leave or go
/// unanswered, the flag comes down here.
class FightConfig : public Service<FightConfig> {
public:
    bool isFighting() const { return isFighting_; }

    /// A battle is about to be requested.
    void beginFight();
    /// The battle screen has its report, so the request can no longer fail.
    void reportArrived();
    /// The result screen offers its continue button, or the player logs out.
    void endFight();
    /// A request has failed. If a report was still awaited, the battle is off.
    void requestFailed();

    /// Gain lines are dropped while this is set.
    bool isWiping = false;

private:
    bool isFighting_ = false;
    bool awaitsReport_ = false;
    Handle timeOut_;
};

inline FightConfig& fightConfig()
{
    return FightConfig::getInstance();
}

} // namespace tessarune
