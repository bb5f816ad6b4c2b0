#pragma once

#include "game/global/ui/BasePanel.h"
#include "game/modules/jiuguan/model/JiuguanModel.h"

namespace tessarune {

class HunIcon;
class RoleXihunPanelInfo;

/// The screen on which a hero absorbs souls (xihun) for experience, one request for each soul.
class RoleXiHunPanel : public BasePanel {
public:
    /// The record must not be null.
    void show(std::shared_ptr<RoleVo> role);
    /// Lists the souls anew, unless some are still waiting to be sent.
    void updateHuns();
    /// After a hero has changed.
    void updateCurrentRoleInfo();

protected:
    std::string titleTextureStr() const override { return "zi_shengji"; }
    Node& layer() const override;
    void initUi() override;

private:
    struct QueuedSoul {
        SoulObj soul;
        /// Its icon, on the stage.
        Rect from;
    };

    void toggle(HunIcon& icon);
    /// False, with a tip, once the hero has caught up with the main role.
    bool checkLevel();
    void absorbSelected();
    void absorbForNextLevel();
    void sendNext();

    std::shared_ptr<RoleVo> roleVo_;
    RoleXihunPanelInfo* infoPanel_ = nullptr;
    Node* list_ = nullptr;
    /// Swallows touches while souls are being sent, so that none reaches the screen underneath either.
    Node* touchLock_ = nullptr;
    std::vector<HunIcon*> iconArr_;
    /// Sent from the back.
    std::vector<QueuedSoul> xihunQueue_;
    /// When the last absorb effect began.
    std::optional<std::int64_t> mcTimer_;
};

} // namespace tessarune
