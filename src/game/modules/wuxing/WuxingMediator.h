#pragma once

#include "core/pattern/BaseMediator.h"
#include "game/global/ui/PanelHolder.h"

namespace tessarune {

class WuxingzPanel;

/// Opens the five-elements screen (wuxing) and tells it of upgrades.
class WuxingMediator : public BaseMediator {
public:
    WuxingMediator();

protected:
    void regInerestsHandlers() override;
    void onClearUi() override;

private:
    PanelHolder<WuxingzPanel> panel_;
};

} // namespace tessarune
