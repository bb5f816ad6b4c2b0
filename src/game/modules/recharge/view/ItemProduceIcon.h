#pragma once

#include "game/global/device/MobilePayUtil.h"
#include "platform/display/Node.h"

namespace tessarune {

/// The card of one top-up product. Its button raises `events::TRIGGERED`.
class ItemProduceIcon : public Node {
public:
    static constexpr double WIDTH = 210;

    explicit ItemProduceIcon(Product product);

    /// The price in the store's currency, or as the configuration gives it.
    static std::string priceText(const Product& product);

    const Product data;

private:
    Node& addAmount(std::string_view amount, double top);
    void addPointsBadge();
};

} // namespace tessarune
