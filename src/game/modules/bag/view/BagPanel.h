#pragma once

#include "game/global/ui/BasePanel.h"

#include <memory>
#include <string>
#include <vector>

namespace tessarune {

class BagTiao;
class ScrollPanel;

/// The bag: the player's boxes and materials in one line, above the hub.
class BagPanel : public BasePanel {
public:
    enum Tab { ALL, BOXES, MATERIALS };

    void resetItems(int tab = ALL);
    void updateCurrent() { resetItems(tab_); }

protected:
    void initUi() override;
    std::string titleTextureStr() const override { return "zi_bag"; }

private:
    Node* firstUseButton() const;

    int tab_ = ALL;
    ScrollPanel* list_ = nullptr;
    /// By place in the whole sorted list. They outlast a listing, so the tutorial's target stays valid.
    std::vector<std::shared_ptr<BagTiao>> cells_;
};

} // namespace tessarune
