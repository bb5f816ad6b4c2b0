#pragma once

#include "game/global/ui/BasePanel.h"
#include "game/global/ui/PanelHolder.h"

namespace tessarune {

class GangCreatePanel;
class PageButtonGroup;

/// One page of all the guilds; a player without one may apply here, or found their own.
class GangListPanel : public BasePanel {
public:
    /// Shows the page that the model holds.
    void resetList();

protected:
    std::string titleTextureStr() const override { return "zi_banghui"; }
    void initUi() override;
    void onDispose() override;

private:
    Node* rows_ = nullptr;
    Node* noGuildText_ = nullptr;
    PageButtonGroup* pages_ = nullptr;
    SingleButton* btnCreate_ = nullptr;
    PanelHolder<GangCreatePanel> createPanel_;
};

} // namespace tessarune
