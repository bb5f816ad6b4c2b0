#pragma once

#include "core/pattern/BaseMediator.h"
#include "game/global/ui/PanelHolder.h"

namespace tessarune {

class WorldBossBoxScreen;
class WorldBossScreen;

/// Moves the player onto the boss map and off it, opens its two screens, and keeps the box fight's log.
class WorldBossMediator : public BaseMediator {
public:
    WorldBossMediator();

private:
    void regInerestsHandlers() override;
    void addBossHandlers();
    void addBoxHandlers();
    void onClearUi() override;

    void showBossScreen();
    void showBoxScreen();
    void leave();
    void addLogLine(const std::string& line);

    PanelHolder<WorldBossScreen> bossScreen_;
    PanelHolder<WorldBossBoxScreen> boxFightScreen_;
    /// Markup, newest first.
    std::vector<std::string> boxLogs_;
};

} // namespace tessarune
