#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class RoleInfoTabs;
class RoleVo;

/// One hero in a window over the dimmed screen. A touch outside the window emits `events::CLOSE`.
class HeroTipPanel : public Node {
public:
    HeroTipPanel();

    /// Previews a hero model, on the basic tab.
    void setup(int modelId);
    /// Opens on the destiny tab.
    void showByRoleVo(std::shared_ptr<RoleVo> role);
    /// False has the bonds judged for the player's line-up.
    void setIsTip(bool isTip);

    /// Whether closing it also drops its atlas from the cache.
    bool isDisposeImg = false;

protected:
    void onDispose() override;

private:
    void onTouch(const Touch& touch);

    RoleInfoTabs* tabs_;
};

} // namespace tessarune
