/*
 * Keeps order serials in a local store between purchase and report. buyItem adds one, and
 * checkNdSuspendOrder sends and removes them all.
 */
#include "game/global/device/NdUtilIOS.h"

#include "game/global/common/Constants.h"
#include "game/global/common/Globals.h"
#include "game/global/device/MobilePayUtil.h"
#include "game/global/socket/SocketManager.h"
#include "game/global/utils/MobileUtil.h"
#include "platform/storage/LocalStore.h"
#include "protocol/general.h"

namespace tessarune {

void NdUtilIOS::buyItem(DeviceServices& services, const std::string& key, const Product& product)
{
    if (!MobileUtil::isIOS())
        return;
    const std::string serial = MobilePayUtil::createGUID();
    // Stored before the purchase starts, so that an interruption during it cannot lose the serial.
    LocalStore::named(COO_ORDER).set(serial, serial);
    services.purchaseNd(serial, key, product.name, product.rmb);
}

void NdUtilIOS::checkNdSuspendOrder()
{
    const auto payCode = globals().cmccParchaseInfo.getValue(Constants::CMCC_MAD);
    if (!payCode || !connection().isConneted())
        return;

    LocalStore& orders = LocalStore::named(COO_ORDER);
    for (const std::string& serial : orders.keys()) {
        // Sent before it is removed: an interruption in between repeats a report instead of
        // dropping it.
        connection().send(protocol::ReportNdOrder{*payCode, serial});
        orders.remove(serial);
    }
}

} // namespace tessarune
