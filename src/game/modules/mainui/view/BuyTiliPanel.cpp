/*
 * Shows the price of the next purchase in a dialog and, on confirmation, sends the request and
 * closes without waiting for an answer.
 */
#include "game/modules/mainui/view/BuyTiliPanel.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "protocol/ClientToServerMsg.h"

namespace tessarune {
namespace {

// Within the window.
constexpr Rect TEXT{4, 70, 512, 256};
constexpr Point CANCEL{80, 314};
constexpr Point CONFIRM{290, 314};

// The first purchase costs 20, and later ones 40 times the number already made: 1 gives 40, 2
// gives 80.
std::int64_t priceAfter(int purchases)
{
    return purchases == 0 ? 20 : std::int64_t{40} * purchases;
}

std::string offerText(std::int64_t price)
{
    return "是否花费" + getFont(std::to_string(price) + Lang::YUAN_BAO(), 26, "#ffff00") + "，购得" +
           getFont("50体力", 26, "#00ff00") + "?<br><br>" + getFont("每30分钟恢复体力5点") + "<br><br>" +
           getFont("元宝购买的体力可超过上限");
}

} // namespace

BuyTiliPanel::BuyTiliPanel()
{
    resources().hold(*this, "ui_tip");
    add<Veil>(0.8);
    Node& window = add();
    window.add<Icon>("tip_di");
    window.centerAt(SCREEN.center());
    text_ = &createTf(window, TEXT, {}, {.size = 26, .vAlign = VAlign::Top});
    makeSingleBtn(window, CANCEL, {.skin = "button_2_normal", .label = "取消"},
                  [this] { emit(events::CLOSE); });
    makeSingleBtn(window, CONFIRM, {.skin = "button_2_normal", .label = "确定"}, [this] { buy(); });
}

void BuyTiliPanel::show()
{
    // Written anew at each opening, since the count of purchases may have changed while the panel
    // was closed.
    text_->setText(offerText(priceAfter(globals().tiliBuyNum)));
    layers().getTipsLayer().addChild(*this);
}

void BuyTiliPanel::buy()
{
    // The request carries no price, so the figure in the text is only for display.
    connection().sendPackage(ClientToServerMsg::BUY_TILI, {});
    emit(events::CLOSE);
}

} // namespace tessarune
