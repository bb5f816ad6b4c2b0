#pragma once

#include "game/modules/worldboss/view/WorldBossMap.h"

namespace tessarune {

class WorldBossBox;
struct GatherEntry;

/// The box fight: six spots at which players open boxes and challenge each other, above a log.
class WorldBossBoxScreen : public WorldBossMap {
public:
    WorldBossBoxScreen();

    void setup();

    /// Places the model's boxes. They get their buttons from the next `updateGatherInfo`.
    void updateBox();
    void updateGatherInfo(const std::vector<GatherEntry>& arr);
    void refreshGatherName();
    void fightLogUpdate(const std::vector<std::string>& lines);
    /// Shows or hides the cooldown overlay.
    void updateFightCD();

private:
    void onBack() override;
    void showRules() const;

    std::vector<WorldBossBox*> spots_;
    ScrollPanel* log_;
    Node* rulesButton_;
};

} // namespace tessarune
