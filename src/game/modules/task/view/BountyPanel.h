#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class BountyCell;
class ScrollPanel;
class TextTiao;

/// The bounty tab: how many orders may still be taken, the time to the next offer, and a card for each order.
class BountyPanel : public Node {
public:
    BountyPanel();

    /// Asks for the offer.
    void reqinfo();
    void updateCells();
    void updateCell(const std::string& uid);
    void delCell(const std::string& uid);
    void updateNum();
    /// Restarts the countdown.
    void updateTimer();

private:
    /// Null when the order has no card.
    BountyCell* findCell(const std::string& uid) const;
    void layOut();
    void tick();

    TextTiao* count_ = nullptr;
    TextTiao* countdown_ = nullptr;
    ScrollPanel* row_ = nullptr;
    Node* emptyText_ = nullptr;
    std::vector<BountyCell*> cells_;
};

} // namespace tessarune
