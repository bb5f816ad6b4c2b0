/*
 * Holds the edition's identity and its products, and passes store, login and push calls on to a
 * replaceable DeviceServices object. setAppInfo has to come before whatever depends on the
 * edition: the product lists, create_flag, initIAP and initNdSdk. The methods of the "91" store
 * take nd_ as their switch, which stays null until initNdSdk has run.
 */
#include "game/global/device/MobilePayUtil.h"

#include "game/global/common/Config.h"
#include "game/global/common/Lang.h"
#include "game/global/device/NdUtilIOS.h"
#include "game/global/socket/SocketManager.h"
#include "game/global/tips/ToolTip.h"
#include "game/global/utils/MobileUtil.h"
#include "platform/animation/Tween.h"
#include "platform/formats/Convert.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/Cipher.h"

namespace tessarune {

namespace {

/// The product group of the store edition's top-up list.
constexpr int IAP_GROUP = 3;

// The digit count has to be even, as each random byte gives two digits; an odd one would come out
// one digit short.
std::string randomHex(std::size_t digits)
{
    return toHex(secureRandomBytes(digits / 2));
}

char deviceLetter(const std::string& plat)
{
    // The apple edition counts as an iOS one whatever device it runs on, so the platform name is
    // tested first.
    if (plat == MobilePayUtil::PLAT_APPLE || MobileUtil::isIOS())
        return 'i';
    return MobileUtil::isAndroid() ? 'a' : 'w';
}

} // namespace

// Starts with services that do nothing, so that services_ can be used without a null test;
// setServices has to keep it that way.
MobilePayUtil::MobilePayUtil() : services_(std::make_shared<DeviceServices>()) {}

// Defined here, where NdUtilIOS is a complete type; in the header the unique_ptr could not delete
// it.
MobilePayUtil::~MobilePayUtil() = default;

void MobilePayUtil::setAppInfo(int id, std::string key, std::string name, std::string plat)
{
    appId_ = id;
    appKey_ = std::move(key);
    appName_ = std::move(name);
    plat_ = std::move(plat);
}

std::string MobilePayUtil::create_flag() const
{
    // The apple edition named "demo" gives "i_apple_demo"; with isFacebook set, the middle part
    // becomes "fb".
    return fmt::format("{}_{}_{}", deviceLetter(plat_), config().isFacebook ? "fb" : plat_, appName_);
}

std::string MobilePayUtil::createGUID()
{
    // Cutting the time to 32 bits keeps it at eight digits. With the separators that makes
    // 8+1+4+1+4+1+4+1+8+4 = 36 characters.
    const auto time = static_cast<std::uint32_t>(runtime().clock().epochMillis());
    return fmt::format("{}-{}-{}-{}-{:08x}{}", randomHex(8), randomHex(4), randomHex(4), randomHex(4), time,
                       randomHex(4));
}

std::vector<Product> MobilePayUtil::getProducts(int item) const
{
    std::vector<Product> offered;
    for (const Product& product : products_) {
        if (toInt(product.item) == item && product.appname == appName_ && product.os == "i")
            offered.push_back(product);
    }
    return offered;
}

std::vector<Product> MobilePayUtil::getIapProducts() const
{
    return getProducts(IAP_GROUP);
}

void MobilePayUtil::initIAP()
{
    if (plat_ == PLAT_APPLE) {
        purchasePending_ = false;
        pendingTimeout_.reset();
        connection().sendSimple(ClientToServerMsg::REQ_APPLE_ITEM_KEY);
    }
    services_->initGoogleBuy();
}

void MobilePayUtil::requestProducts()
{
    std::vector<std::string> keys;
    for (const Product& product : getIapProducts())
        keys.push_back(product.key);
    services_->requestProducts(keys);
}

void MobilePayUtil::payIAP(const std::string& key)
{
    purchasePending_ = true;
    // Drops the timer of an earlier tap, which would otherwise clear the flag too soon: after taps
    // at 0 and 5 seconds the flag lasts until 13, not 8.
    pendingTimeout_.reset();
    delayCall(pendingTimeout_, PURCHASE_PATIENCE, [this] { purchasePending_ = false; });
    simpleTip(Lang::jj("request_purchase_please_wait"));
    services_->purchase(key);
}

void MobilePayUtil::initNdSdk()
{
    // Created on every device, but the platform's own set-up is asked for on phones alone.
    // INIT_91_SUCCESS is emitted only when the services call back.
    nd_ = std::make_unique<NdUtilIOS>();
    if (MobileUtil::isMobile())
        services_->initNd(appId_, appKey_, [this] { emit(INIT_91_SUCCESS); });
}

void MobilePayUtil::loginNd()
{
    if (nd_)
        services_->loginNd();
}

void MobilePayUtil::loginOutNd()
{
    if (nd_)
        services_->loginOutNd();
}

std::string MobilePayUtil::getNdUin() const
{
    return nd_ ? services_->ndUin() : "1";
}

std::string MobilePayUtil::getNdSeesionId() const
{
    return nd_ ? services_->ndSessionId() : "";
}

void MobilePayUtil::setShowNdToolBar(bool show)
{
    if (nd_)
        services_->showNdToolBar(show);
}

void MobilePayUtil::buyNdItem(const std::string& key, const Product& product)
{
    if (nd_)
        nd_->buyItem(*services_, key, product);
}

void MobilePayUtil::checkNdSuspendOrder()
{
    if (nd_)
        nd_->checkNdSuspendOrder();
}

void MobilePayUtil::localPush(const std::string& text, int delaySeconds, int badge)
{
    services_->localPush(text, delaySeconds, badge);
}

} // namespace tessarune
