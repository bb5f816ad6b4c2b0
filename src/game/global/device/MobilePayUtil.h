#pragma once

#include "game/global/device/DeviceServices.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/EventDispatcher.h"
#include "platform/runtime/Owner.h"
#include "platform/runtime/Service.h"

namespace tessarune {

class NdUtilIOS;

/// A top-up product of the start-up configuration.
struct Product {
    /// The edition that sells it.
    std::string appname;
    /// The store's product id.
    std::string key;
    std::string name;
    /// The price.
    std::string rmb;
    /// The product group.
    std::string item;
    /// The bonus amount.
    std::string favor;
    /// The amount of gold.
    std::string value;
    std::string os;
    std::string icon;
    /// The former amount; may be empty.
    std::string old;
    /// The device store's own price and its ISO 4217 currency code; both are empty unless it has told them.
    std::string price = {};
    std::string priceLocale = {};
};

/// A price that the server quotes for a store product.
struct StorePrice {
    std::string key;
    int price = 0;
};

/// The edition, its top-up products, and the way to the device's store, login and push services.
class MobilePayUtil : public Service<MobilePayUtil>, public EventDispatcher {
public:
    static constexpr char PLAT_APPLE[] = "apple";
    static constexpr char PLAT_ND[] = "91";
    static constexpr char PLAT_CMCC[] = "cmcc";
    static constexpr char PLAT_TONGBU[] = "tongbu";
    static constexpr char PLAT_PP[] = "pp";

    static constexpr Event<> INIT_91_SUCCESS{"INIT_91_SUCCESS"};

    MobilePayUtil();
    ~MobilePayUtil() override;

    /// Puts real services, or a test's, in place of those that do nothing.
    void setServices(std::shared_ptr<DeviceServices> services) { services_ = std::move(services); }
    DeviceServices& services() const { return *services_; }

    // The edition.

    void setAppInfo(int id, std::string key, std::string name, std::string plat);
    const std::string& plat() const { return plat_; }
    const std::string& appName() const { return appName_; }
    bool IS_FOR_91() const { return plat_ == PLAT_ND; }
    /// Tells the server on which device and edition a role was created.
    std::string create_flag() const;
    /// 36 characters that nobody can guess: a guest's account name, or an order serial.
    static std::string createGUID();

    // Products and purchases.

    void setNdProducts(std::vector<Product> list) { products_ = std::move(list); }
    void setProductIAP(std::vector<StorePrice> list) { storePrices_ = std::move(list); }
    /// This edition's products of one group, in the configuration's order.
    std::vector<Product> getProducts(int item) const;
    std::vector<Product> getIapProducts() const;

    void initIAP();
    void requestProducts();
    void payIAP(const std::string& key);
    void finishTransaction(const std::string& id) { services_->finishTransaction(id); }
    void closeGoogleBuy(const std::string& id) { services_->closeGoogleBuy(id); }

    // The "91" store. All but the first do nothing in the other editions.

    void initNdSdk();
    void loginNd();
    void loginOutNd();
    std::string getNdUin() const;
    std::string getNdSeesionId() const;
    void setShowNdToolBar(bool show);
    void buyNdItem(const std::string& key, const Product& product);
    void checkNdSuspendOrder();

    // Local push notifications.

    void localPush(const std::string& text, int delaySeconds, int badge = 0);
    void cancelAllLocalPush() { services_->cancelAllLocalPush(); }

    /// From a tap on a product until the store has had a while to answer.
    bool isPurchasePending() const { return purchasePending_; }

private:
    static constexpr Seconds PURCHASE_PATIENCE = 8s;

    std::shared_ptr<DeviceServices> services_;
    int appId_ = 0;
    std::string appKey_;
    std::string appName_;
    std::string plat_;
    std::vector<Product> products_;
    std::vector<StorePrice> storePrices_;
    std::unique_ptr<NdUtilIOS> nd_;
    bool purchasePending_ = false;
    Scope pendingTimeout_;
};

} // namespace tessarune
