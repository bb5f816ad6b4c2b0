#pragma once

#include "game/global/ui/BasePanel.h"

namespace tessarune {

/// Sells a seated player some hours during which nobody can challenge them.
class GuajiProtectPanel : public BasePanel {
protected:
    std::string titleTextureStr() const override { return "zi_guaji"; }
    Node& layer() const override;
    void initUi() override;
    void onBtnBackTrig() override { fadeOut(); }

private:
    void choose(int option);
    void fadeOut();
};

} // namespace tessarune
