#pragma once

#include "game/global/ui/BasePanel.h"

namespace tessarune {

class ScrollPanel;
class TextField;
class TextTiao;

/// The arena (jingjichang): the player's standing, the strip of rivals and the top ten, and who has
/// challenged.
class JingjichangPanel : public BasePanel {
public:
    /// The rank, the fights left, the reward and the reports.
    void updateContent();
    /// The strip.
    void updateCell();
    void updateFightReports();

protected:
    void initUi() override;
    std::string titleTextureStr() const override { return "zi_jingjichang"; }

private:
    void buildStanding();
    void buildStrip();
    void buildReports();

    TextTiao* rank_ = nullptr;
    TextField* countLabel_ = nullptr;
    TextTiao* count_ = nullptr;
    TextTiao* reward_ = nullptr;
    ScrollPanel* strip_ = nullptr;
    Node* reports_ = nullptr;
};

} // namespace tessarune
