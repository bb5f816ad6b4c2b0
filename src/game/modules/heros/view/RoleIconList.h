#pragma once

#include "game/global/ui/ScrollPanel.h"
#include "game/modules/heros/view/RoleHeadCell.h"

#include <chrono>

namespace tessarune {

/// The scrolling column of heroes at the left of the hero screens. It never shows a main role.
class RoleIconList : public ScrollPanel {
public:
    /// A tap has selected the hero with this uid.
    static constexpr Event<std::string> SELECT{"select"};

    /// Taps that follow each other within `coolDown` are refused.
    explicit RoleIconList(bool showsSpareCards,
                          std::chrono::milliseconds coolDown = std::chrono::milliseconds(200));

    /// Shows the player's heroes, or those given: the line-up first, then the best. None is selected.
    void update();
    void update(std::vector<std::shared_ptr<RoleVo>> heroes);
    /// Raises nothing.
    void select(int index);

    /// Empty when there is no such cell.
    std::string getCurrentCellRoleUid() const;
    /// Redraws the current cell after its hero has changed.
    void resetCurrentCell();

    /// The first cell of the lowest level below 999, and the first whose hero has a spare card; null when
    /// there is none.
    RoleHeadCell* findeLvMinCell() const;
    RoleHeadCell* findCellForUpgrade() const;

protected:
    void onSprTouch(const Touch& touch) override;
    void onDispose() override;

private:
    RoleHeadCell* currentCell() const;

    bool showsSpareCards_;
    std::chrono::milliseconds coolDown_;
    std::optional<std::int64_t> lastTapMillis_;
    std::vector<RoleHeadCell*> cells_;
    int currentIndex_ = 0;
};

} // namespace tessarune
