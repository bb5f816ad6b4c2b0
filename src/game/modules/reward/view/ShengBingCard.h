#pragma once

#include "game/modules/reward/model/ShengBingItemVo.h"
#include "platform/display/Node.h"

namespace tessarune {

class Icon;

/// One card of the lottery's board. Its position is its middle, about which it turns.
class ShengBingCard : public Node {
public:
    ShengBingCard();

    /// Shows the record at once: face down during a draw unless it is won, otherwise face up.
    void showItem(const ShengBingItemVo& card);
    /// Turns over to show the record.
    void trunFresh(const ShengBingItemVo& card);
    /// Turns face down (fan).
    void trunToFan();
    /// Takes the record and slides through these values of x.
    void moves(std::vector<double> points, const ShengBingItemVo& card);

    bool getIsFan() const { return isFan_; }
    /// It is turning or moving.
    bool getIsTruning() const { return turn_.active() || move_.active(); }
    bool isShowFlagGet() const { return static_cast<bool>(wonBadge_); }
    Icon& getBg() const { return *bg_; }

private:
    void showRecord();
    void showBack();
    void showPrize();
    void turn(double fromScale, std::function<void()> swapFace);
    void moveOn();
    void onTapped();

    ShengBingItemVo card_;
    bool isFan_ = false;
    Icon* bg_ = nullptr;
    Node* face_ = nullptr;
    Ref<Node> wonBadge_;
    std::vector<double> points_;
    Handle turn_;
    Handle move_;
};

} // namespace tessarune
