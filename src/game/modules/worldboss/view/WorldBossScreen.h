#pragma once

#include "game/modules/worldboss/view/WorldBossMap.h"

#include <map>

namespace tessarune {

class CheckBox;
class TextField;
class WorldBossHurtBang;
class WorldBossMonster;

/// The world boss among its five minions, with the phase's countdown, the ranking and automatic fighting.
class WorldBossScreen : public WorldBossMap {
public:
    WorldBossScreen();

    void setup();

    void updateMonsters();
    /// The status line.
    void updateStateCdTf();
    /// Shows or hides the cooldown overlay.
    void updateFightCD();
    void updaeHurtBang();

private:
    void onBack() override;
    void onReviveComplete() override;

    void addMonsters();
    void addAutoFightBox();
    void countDown();
    void toggleHurtBang();
    void autoFight();

    /// By type: 0 the boss, 1 to 5 the minions.
    std::map<int, WorldBossMonster*> monsters_;
    TextField* status_ = nullptr;
    Handle counting_;
    CheckBox* autoFightBox_ = nullptr;
    WorldBossHurtBang* hurtBang_ = nullptr;
};

} // namespace tessarune
