#pragma once

#include "game/global/ui/BasePanel.h"

#include <string>

namespace tessarune {

class ScrollPanel;
class TabButtonBar;
struct FragmentVo;

/// The overview of all fragments owned: heroes, fate cards and equipment, the largest stacks first.
class ChipTotalPanel : public BasePanel {
public:
    /// Fills the selected tab from the fragment model.
    void updateCurrent();

protected:
    void initUi() override;
    std::string titleTextureStr() const override { return "zi_suipian"; }

private:
    void addRow(const FragmentVo& chip);

    TabButtonBar* tabs_ = nullptr;
    ScrollPanel* strip_ = nullptr;
};

} // namespace tessarune
