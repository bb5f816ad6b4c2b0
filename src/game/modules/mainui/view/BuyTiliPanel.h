#pragma once

#include "platform/display/Node.h"

namespace tessarune {

class TextField;

/// Offers stamina for gold. Either answer emits `events::CLOSE`; the server judges the purchase.
class BuyTiliPanel : public Node {
public:
    BuyTiliPanel();

    /// Prices the next purchase of the day and comes to the top of the tips layer.
    void show();

private:
    void buy();

    TextField* text_ = nullptr;
};

} // namespace tessarune
