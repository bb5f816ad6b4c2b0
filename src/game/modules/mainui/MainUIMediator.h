#pragma once

#include "core/pattern/BaseMediator.h"
#include "game/global/ui/PanelHolder.h"
#include "game/modules/mainui/view/BroadCastPanel.h"
#include "game/modules/mainui/view/BuyTiliPanel.h"
#include "game/modules/mainui/view/MainScreen.h"
#include "game/modules/mainui/view/MessagePanel.h"
#include "game/modules/mainui/view/PowerUpEffect.h"

namespace tessarune {

/// Builds the hub and takes it down, keeps it in line with the models, and owns what may show over any
/// screen: the ticker, the change of power and the stamina purchase.
class MainUIMediator : public BaseMediator {
public:
    static constexpr char NAME[] = "MainUIMediator.";

    MainUIMediator() : BaseMediator(NAME) {}

protected:
    void regInerestsHandlers() override;
    void onClearUi() override;

private:
    using Refresh = void (*)(MainScreen&);

    /// Runs `refresh` on each `notification` while the hub stands.
    void refreshOn(const Notification<>& notification, Refresh refresh);
    void followInfoBar();
    void followMarks();

    void show(bool isInit);
    void build();
    void takeDown();
    void updatePower(bool withEffect);
    void showNotice(const std::string& text);
    void openMessages();
    void forgetListedMessages();

    Ref<MainScreen> screen_;
    std::shared_ptr<BroadCastPanel> ticker_;
    PanelHolder<MessagePanel> messages_{[this] { forgetListedMessages(); }};
    /// How many of the pending events the open box shows.
    std::size_t listedMessages_ = 0;
    PanelHolder<BuyTiliPanel> buyTili_;
    PowerUpEffect powerEffect_;
    /// The total at the last update outside a battle; 0 before the first of a login.
    std::int64_t rememberedPower_ = 0;
};

} // namespace tessarune
