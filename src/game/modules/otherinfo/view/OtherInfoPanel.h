#pragma once

#include "game/global/ui/BasePanel.h"
#include "game/global/ui/PanelHolder.h"

namespace tessarune {

class OtherRoleBasicPanel;
class OtherRoleMinggePanel;
class OtherRolezBeast;
class RoleIconList;
class RoleVo;
class TextTiao;

/// Another player's team, to look at only. It fades in over whatever screen asked for it.
class OtherInfoPanel : public BasePanel {
public:
    /// 0 when the player has no divine beast. Given before `show`, which shows an open beast view anew.
    void setBeastLv(int level) { beastLv_ = level; }
    /// Takes a record of at least one role, whose first is shown until another is chosen. The first record
    /// builds the screen and fades it in; a later one replaces what it shows in place, on the page that is
    /// open, so that an answer that comes late does not start the viewer over.
    void show(std::vector<std::shared_ptr<RoleVo>> roles);

protected:
    std::string titleTextureStr() const override { return "title_jsxx"; }
    Node& layer() const override;
    void initUi() override;
    void onDispose() override;

private:
    enum class Page { Basic, FateCards };

    void buildList();
    void fadeIn();
    void showRecord();
    void showPage(Page page);
    void showBeast();

    std::vector<std::shared_ptr<RoleVo>> roles_;
    std::shared_ptr<RoleVo> current_;
    Page page_ = Page::Basic;
    RoleIconList* list_ = nullptr;
    TextTiao* owner_ = nullptr;
    /// Holds the pages, each made on first use.
    Node* pages_ = nullptr;
    OtherRoleBasicPanel* basic_ = nullptr;
    OtherRoleMinggePanel* fateCards_ = nullptr;
    int beastLv_ = 0;
    PanelHolder<OtherRolezBeast> beast_;
};

} // namespace tessarune
