#pragma once

#include <string>

namespace tessarune {

class DeviceServices;
struct Product;

/// The orders of the "91" store. Each is kept on the device from its purchase until the game server has
/// been told of it, so that none is lost when the game is closed in between.
class NdUtilIOS {
public:
    /// The local store of the pending order serials.
    static constexpr char COO_ORDER[] = "guid_cooOrderSerial";

    /// Does nothing on any device but iOS.
    void buyItem(DeviceServices& services, const std::string& key, const Product& product);
    /// Reports the pending orders, provided that there is a pay code and a connection to do it with.
    void checkNdSuspendOrder();
};

} // namespace tessarune
