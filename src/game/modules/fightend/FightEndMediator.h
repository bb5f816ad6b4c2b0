#pragma once

#include "core/pattern/BaseMediator.h"
#include "game/modules/fightend/model/FightResult.h"
#include "game/modules/fightend/model/ResultContinueHelper.h"

namespace tessarune {

class ResultPanel;

/// Keeps the last battle's result and the way back to its launcher, and owns the result screen.
class FightEndMediator : public BaseMediator {
public:
    FightEndMediator() : BaseMediator("FightEndMediator") {}

protected:
    void regInerestsHandlers() override;
    void onClearUi() override;

private:
    void showResult();

    FightResult result_;
    /// The way back of the coming result; the result screen takes it, so that a launcher that it reopens may
    /// register the next one at once.
    std::shared_ptr<ResultContinueHelper> continueHelper_ = std::make_shared<ResultContinueHelper>();
    Ref<ResultPanel> panel_;
};

} // namespace tessarune
