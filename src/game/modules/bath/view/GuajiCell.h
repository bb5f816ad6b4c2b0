#pragma once

#include "game/modules/bath/model/BathModel.h"
#include "platform/display/Node.h"

namespace tessarune {

class TextField;

/// One idle slot: its yield, and who sits in it for how long.
class GuajiCell : public Node {
public:
    explicit GuajiCell(BathCellVo slot) { reset(std::move(slot)); }

    void reset(BathCellVo slot);
    void updateTime();

    const BathCellVo& slot() const { return slot_; }
    /// Whether that point of the stage lies on the seat's head frame.
    bool isOnSeat(Point point) const { return seat_->stageBounds().contains(point); }

private:
    void addOccupant();
    bool isMine() const;

    BathCellVo slot_;
    Node* seat_ = nullptr;
    TextField* time_ = nullptr;
    TextField* protection_ = nullptr;
};

} // namespace tessarune
