#pragma once

#include "platform/display/Node.h"

namespace tessarune {

struct ShengBingItemVo;

/// How a prize of the lottery, or of a box, is drawn.
struct PrizeLook {
    /// On a card of the board, where equipment opens its tip and a fate card carries its own name.
    static PrizeLook onCard(const ShengBingItemVo& prize);
    static PrizeLook inOverlay(const ShengBingItemVo& prize);

    /// Null for a kind that cannot be drawn, and for a model that the tables lack.
    std::shared_ptr<Node> object;
    std::string label;
    Rgb color = WHITE;
};

} // namespace tessarune
