#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class HeroCard;

/// The hub's carousel of nine hero cards. A swipe turns it; a tap on the cards emits `events::TRIGGERED`.
class CardViewArea : public Node {
public:
    static constexpr double viewWidth = 976;
    static constexpr double viewHeight = 360;

    CardViewArea();

    /// Deals new cards from the player's heroes, the best in front.
    void initHeros();

private:
    struct Seat {
        HeroCard* card;
        int position;
    };

    void onTouch(const Touch& touch);
    void pageMove(int step);
    void restack();

    std::vector<Seat> seats_;
    std::int64_t lastStepMillis_ = -1000;
    /// A turn's tweens are under way.
    bool turning_ = false;
};

} // namespace tessarune
