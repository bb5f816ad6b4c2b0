#pragma once

#include "core/pattern/BaseMediator.h"
#include "game/global/ui/PanelHolder.h"

namespace tessarune {

class JingjichangPanel;

/// Opens and closes the arena screen, and redraws it when the ladder arrives.
class ChallengeMediator : public BaseMediator {
public:
    static constexpr char NAME[] = "AbstractChallengeMediator";

    ChallengeMediator();

protected:
    void regInerestsHandlers() override;
    void onClearUi() override;

private:
    void show();

    PanelHolder<JingjichangPanel> panel_;
};

} // namespace tessarune
