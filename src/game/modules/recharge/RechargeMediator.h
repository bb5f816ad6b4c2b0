#pragma once

#include "core/pattern/BaseMediator.h"
#include "game/global/ui/PanelHolder.h"
#include "game/modules/recharge/view/ChargePanel.h"
#include "game/modules/recharge/view/DrawSoulResult.h"
#include "game/modules/recharge/view/OL_RewardScreen.h"
#include "game/modules/recharge/view/ShopBuyResult.h"
#include "game/modules/recharge/view/ShopPanel.h"
#include "game/modules/recharge/view/SignRewardResponse.h"
#include "game/modules/recharge/view/WelfarePanel.h"

namespace tessarune {

/// Opens the welfare screen, the top-up store, the shop, the online reward and their result overlays; asks
/// the player to sign in each day; and keeps the rare goods fresh.
class RechargeMediator : public BaseMediator {
public:
    static constexpr char NAME[] = "RechargeMediator.";

    RechargeMediator() : BaseMediator(NAME) {}

protected:
    void regInerestsHandlers() override;
    void onClearUi() override;

private:
    void handleWelfare();
    void handleStore();
    void handleShop();

    void showWelfare(WelfarePanel::Tab tab);
    /// Null unless the welfare screen is open and has built that tab.
    template <class Tab>
    Tab* welfareTab(std::shared_ptr<Tab> WelfarePanel::*tab) const;
    void onSignInfo();
    void showSignReward();

    void showShop();
    void showBought(const std::string& uid);
    void watchRareGoods();

    PanelHolder<WelfarePanel> welfare_{BasePanel::sendCurrentGoto};
    PanelHolder<ChargePanel> store_;
    PanelHolder<ShopPanel> shop_;
    PanelHolder<OL_RewardScreen> onlineReward_;
    PanelHolder<ShopBuyResult> buyResult_;
    PanelHolder<DrawSoulResult> soulResult_;
    PanelHolder<SignRewardResponse> signResult_;
    Handle rareGoodsCountdown_;
};

} // namespace tessarune
