#pragma once

#include "game/global/ui/BasePanel.h"

namespace tessarune {

class RoleHeadCell;
class ScrollPanel;

/// Lists the heroes who could take a place of the formation.
class FightSetSelectPanel : public BasePanel {
public:
    /// The chosen hero's uid.
    static constexpr Event<std::string> SELECT{"select"};

    /// `roleUid` is the hero on that place now, or empty.
    void show(const std::string& roleUid);
    /// The first hero who is not in the line-up, or null.
    RoleHeadCell* findNoFlagCell() const;

protected:
    void initUi() override;
    std::string titleTextureStr() const override { return "zi_buzheng"; }
    Node& layer() const override;

private:
    ScrollPanel* list_ = nullptr;
    std::vector<RoleHeadCell*> cells_;
};

} // namespace tessarune
