/*
 * Declares the mediator that holds the level award's panel and the lottery's, and opens them in
 * answer to notifications.
 */
#pragma once

#include "core/pattern/BaseMediator.h"
#include "game/global/ui/PanelHolder.h"
#include "game/modules/reward/view/LevelAwardResponse.h"
#include "game/modules/reward/view/ShengbingPanel.h"

namespace tessarune {

/// Presents a claimed level award, and runs the lottery's screen.
class RewardMediator : public BaseMediator {
public:
    static constexpr char NAME[] = "RewardMediator";

    RewardMediator() : BaseMediator(NAME) {}

protected:
    void regInerestsHandlers() override;
    void onClearUi() override;

private:
    void showLevelAward();
    void showBoard();

    PanelHolder<LevelAwardResponse> levelAward_;
    // Tested before use, since the lottery's notifications can arrive while its panel is closed.
    PanelHolder<ShengbingPanel> lottery_;
};

} // namespace tessarune
