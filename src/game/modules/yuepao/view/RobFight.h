#pragma once

#include "game/modules/yuepao/model/DuelRequest.h"
#include "platform/display/Node.h"

namespace tessarune {

class FightHero;

/// A duel whose outcome is already decided: two figures meet, the winner strikes, and a line tells the
/// result. It covers the screen, and emits `events::COMPLETE` when it is to be closed.
class RobFight : public Node {
public:
    /// Once for each object.
    void show(const DuelRequest& request);

private:
    FightHero& addFighter(const DuelOpponent& who, int job, std::string_view facing, double x);
    void strike();
    void showOutcome();
    std::string outcomeText() const;

    bool won_ = false;
    bool isEscortRob_ = true;
    DuelOpponent opponent_;
    FightHero* mine_ = nullptr;
    FightHero* theirs_ = nullptr;
};

} // namespace tessarune
