#pragma once

#include "game/global/ui/BasePanel.h"

#include <memory>
#include <string>
#include <vector>

namespace tessarune {

class CellForBreak;
class ScrollPanel;
class SkillVo;
class TabButtonBar;

/// The decompose screen: heroes or equipment, of which up to twelve are selected and broken down at once.
class BreakCardPanel : public BasePanel {
public:
    /// Lists the current tab again, with nothing selected.
    void resetCurrentPage();

protected:
    void initUi() override;
    std::string titleTextureStr() const override { return "zi_fenjie"; }

private:
    enum Tab { HEROES, EQUIPMENT };

    CellForBreak& nextCell();
    /// Indexes into the tab's list.
    std::vector<int> selection() const;
    void toggle(CellForBreak& cell);
    void decompose() const;

    TabButtonBar* tabs_ = nullptr;
    ScrollPanel* grid_ = nullptr;
    /// The first of these are in the grid; the others wait for a longer list.
    std::vector<std::shared_ptr<CellForBreak>> cells_;
    std::vector<std::shared_ptr<SkillVo>> pieces_;
};

} // namespace tessarune
