#pragma once

#include "core/pattern/BaseMediator.h"
#include "game/global/ui/PanelHolder.h"
#include "game/modules/setting/view/SettingPanel.h"

namespace tessarune {

/// Opens the settings above the hub, which stays as it is.
class SettingMediator : public BaseMediator {
public:
    static constexpr char NAME[] = "SettingMediator";

    SettingMediator() : BaseMediator(NAME) {}

protected:
    void regInerestsHandlers() override;
    void onClearUi() override { panel_.close(); }

private:
    PanelHolder<SettingPanel> panel_;
};

} // namespace tessarune
