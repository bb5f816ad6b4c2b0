#pragma once

#include "core/utils/StaticTable.h"
#include "platform/display/Node.h"

namespace tessarune {

class ScrollPanel;
class SingleButton;
class TextTiao;

/// The tab of rewards for the total topped up (leiji, "accumulated"), one unclaimed tier to a page.
class LeijiRewardPanel : public Node {
public:
    LeijiRewardPanel();

    void resetReward();

private:
    void onPageSettled();
    void claim();

    TextTiao* total_ = nullptr;
    ScrollPanel* pages_ = nullptr;
    SingleButton* claim_ = nullptr;
    std::vector<StaticRow> tiers_;
    /// The "chargeGold" of the page on show; 0 while there is none.
    int currentTier_ = 0;
};

} // namespace tessarune
