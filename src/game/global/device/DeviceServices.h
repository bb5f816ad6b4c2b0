#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tessarune {

/// The stores, platform login and push service of a device. The desktop has none of them, so each
/// operation does nothing; a port to a phone, or a test, overrides what it offers.
class DeviceServices {
public:
    virtual ~DeviceServices() = default;

    virtual void requestProducts(const std::vector<std::string>& /*keys*/) {}
    virtual void purchase(const std::string& /*key*/) {}
    virtual void finishTransaction(const std::string& /*id*/) {}
    virtual void initGoogleBuy() {}
    virtual void closeGoogleBuy(const std::string& /*id*/) {}

    virtual void initNd(int /*appId*/, const std::string& /*appKey*/, std::function<void()> /*onReady*/) {}
    virtual void loginNd() {}
    virtual void loginOutNd() {}
    virtual std::string ndUin() const { return "1"; }
    virtual std::string ndSessionId() const { return {}; }
    virtual void showNdToolBar(bool /*show*/) {}
    virtual void purchaseNd(const std::string& /*serial*/, const std::string& /*key*/,
                            const std::string& /*name*/, const std::string& /*price*/)
    {
    }

    virtual void localPush(const std::string& /*text*/, int /*delaySeconds*/, int /*badge*/) {}
    virtual void cancelAllLocalPush() {}
};

} // namespace tessarune
