#pragma once

#include "game/global/ui/BasePanel.h"

namespace tessarune {

class OtherRoleBasicPanel;
class OtherRoleMinggePanel;
class RoleVo;

/// Another player's team, to look at only. It fades in over whatever screen asked for it.
class OtherInfoPanel : public BasePanel {
public:
    /// There is at least one role; the first is shown until another is chosen.
    explicit OtherInfoPanel(std::vector<std::shared_ptr<RoleVo>> roles);

protected:
    std::string titleTextureStr() const override { return "title_jsxx"; }
    Node& layer() const override;
    void initUi() override;

private:
    enum class Page { Basic, FateCards };

    void buildList();
    void buildOwnerLine();
    void fadeIn();
    void showPage(Page page);

    std::vector<std::shared_ptr<RoleVo>> roles_;
    std::shared_ptr<RoleVo> current_;
    Page page_ = Page::Basic;
    OtherRoleBasicPanel* basic_ = nullptr;
    OtherRoleMinggePanel* fateCards_ = nullptr;
};

} // namespace tessarune
