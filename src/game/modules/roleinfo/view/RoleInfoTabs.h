#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class RoleInfoBasicPanel;
class RoleInfoUpgradePanel;
class RoleVo;
class TabButtonBar;

/// The four tabs that show one hero, for the hero screen and the hero tip. Its origin is the corner of the
/// content; the tab bar lies above that.
class RoleInfoTabs : public Node {
public:
    enum Position { BASIC, DESTINY, ATTRIBUTES, SKILLS };

    explicit RoleInfoTabs(bool isTip);

    /// On the present tab, which keeps what it shows when the record is null.
    void show(std::shared_ptr<RoleVo> role);
    void show(std::shared_ptr<RoleVo> role, Position position);

    RoleInfoBasicPanel& basicView() const { return *basicView_; }

private:
    void draw();

    bool isTip_;
    std::shared_ptr<RoleVo> role_;
    TabButtonBar* bar_;
    RoleInfoBasicPanel* basicView_;
    /// Made on the first visit.
    RoleInfoUpgradePanel* skillsView_ = nullptr;
};

} // namespace tessarune
