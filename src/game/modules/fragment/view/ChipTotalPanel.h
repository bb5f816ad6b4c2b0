#pragma once

#include "game/global/ui/BasePanel.h"

#include <array>
#include <memory>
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
    void addRow(ScrollPanel& strip, const FragmentVo& chip);

    TabButtonBar* tabs_ = nullptr;
    /// One for each tab, made when it is first shown.
    std::array<std::shared_ptr<ScrollPanel>, 3> strips_;
};

} // namespace tessarune
