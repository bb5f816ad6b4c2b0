#pragma once

#include "game/global/ui/BasePanel.h"
#include "game/modules/setting/view/GmInfo.h"

namespace tessarune {

/// The switches for music, sound and names in battle, and the ways to another account and to support.
class SettingPanel : public BasePanel {
protected:
    void initUi() override;
    std::string titleTextureStr() const override { return "zi_shezhi"; }
    void onDispose() override;

private:
    /// Adds a row of two check boxes for `setting`, which is saved whenever the player changes it.
    void addSwitch(int row, std::string label, bool& setting, void (*onChange)() = nullptr);

    GmInfo gmInfo_;
};

} // namespace tessarune
