#pragma once

#include "game/global/ui/BasePanel.h"
#include "game/global/ui/PanelHolder.h"

namespace tessarune {

class OtherRoleBasicPanel;
class OtherRoleMinggePanel;
class OtherRolezBeast;
class RoleVo;

/// Another player's team, to look at only. It fades in over whatever screen asked for it.
class OtherInfoPanel : public BasePanel {
public:
    /// There is at least one role; the first is shown until another is chosen.
    explicit OtherInfoPanel(std::vector<std::shared_ptr<RoleVo>> roles);

    /// 0 when the player has no divine beast.
    void setBeastLv(int level) { beastLv_ = level; }

protected:
    std::string titleTextureStr() const override { return "title_jsxx"; }
    Node& layer() const override;
    void initUi() override;
    void onDispose() override;

private:
    enum class Page { Basic, FateCards };

    void buildList();
    void buildOwnerLine();
    void fadeIn();
    void showPage(Page page);
    void showBeast();

    std::vector<std::shared_ptr<RoleVo>> roles_;
    std::shared_ptr<RoleVo> current_;
    Page page_ = Page::Basic;
    /// Holds the pages, each made on first use.
    Node* pages_ = nullptr;
    OtherRoleBasicPanel* basic_ = nullptr;
    OtherRoleMinggePanel* fateCards_ = nullptr;
    int beastLv_ = 0;
    PanelHolder<OtherRolezBeast> beast_;
};

} // namespace tessarune
