#pragma once

#include "core/pattern/BaseMediator.h"
#include "game/global/ui/PanelHolder.h"

namespace tessarune {

class EscortPanel;
class RobFight;
struct DuelRequest;

/// Opens the escort scene and keeps it up to date, announces the player's arrival, and plays the duels of
/// the escort and of the box fight.
class YuepaoMediator : public BaseMediator {
public:
    YuepaoMediator();

private:
    void regInerestsHandlers() override;
    void addSceneHandlers();
    void onClearUi() override;

    void onCompleted(int reward);
    void onRobResult();
    void showDuel(const DuelRequest& request);

    PanelHolder<EscortPanel> panel_;
    Ref<RobFight> duel_;
};

} // namespace tessarune
