#pragma once

#include "core/pattern/BaseMediator.h"
#include "game/global/ui/PanelHolder.h"

namespace tessarune {

class StarPicturePanel;

/// Opens the star map above the hero screen, and passes the server's answers and the counters on to it.
class StarPictureMediator : public BaseMediator {
public:
    StarPictureMediator() : BaseMediator("StarMediator") {}

protected:
    void regInerestsHandlers() override;
    void onClearUi() override;

private:
    PanelHolder<StarPicturePanel> panel_;
};

} // namespace tessarune
