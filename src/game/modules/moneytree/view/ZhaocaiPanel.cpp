/*
 * Shows what a shake of the tree yields and costs and how many are left, and sends the shake to
 * the server. Shaking changes no figure here: the reply updates the stored count, and updateNum
 * then redraws everything and may drop coins. The coins lie in the tips layer, outside the panel,
 * and block the panel's buttons until the last has landed.
 */
#include "game/modules/moneytree/view/ZhaocaiPanel.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/global/ui/YuanbaoTiao.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "platform/runtime/Runtime.h"
#include "protocol/welfare.h"

namespace tessarune {

namespace {

// The texts below also spell out 50, and HubMarks has its own SHAKES_A_DAY; all must change
// together.
constexpr int DAILY_SHAKES = 50;
constexpr int COIN_COUNT = 50;
constexpr double MIDDLE = SCREEN.center().x;
constexpr Point BACKDROP_AT{0, 30};
constexpr Size BAR{188, 37};

int costOfShake(int number)
{
    return resources().getStaticData("moneytreegold", number).integer("gold");
}

std::string highlighted(std::string_view text)
{
    return getFont(text, 26, "#ffff00");
}

} // namespace

void ZhaocaiPanel::initUi()
{
    resources().hold(*this, "ui_zhaocai");
    BasePanel::initUi();
    // The backdrop goes directly above the base panel's bg, and so beneath whatever
    // BasePanel::initUi put over it.
    addChildAt(place<Icon>(BACKDROP_AT, "bg_zhaocai"), childIndex(*bg) + 1);

    gold_ = &place<YuanbaoTiao>({40, 52});
    silver_ = &place<YuanbaoTiao>({SCREEN.width - 40 - BAR.width, 52});
    gain_ = &createTf(*this, {MIDDLE - 240, 440, 260, 36}, "", {.size = 24});
    cost_ = &createTf(*this, {MIDDLE + 20, 440, 220, 36}, "", {.size = 24});
    shakesLeft_ = &createTf(*this, {MIDDLE - 240, 476, 480, 36}, "", {.size = 24});
    shake_ = &makeSingleBtn(*this, {0, 526}, {.skin = "btn_zhaocai", .label = "招财", .fontsize = 32},
                            [this] { shake(); });
    shake_->centerX(MIDDLE);
}

void ZhaocaiPanel::disposeTexture()
{
    // Not a child of the panel, so it must be removed by hand.
    coins_.dispose();
    resources().removeSound(Constants::SOUND_MONEY_TREE);
}

void ZhaocaiPanel::updateNum(bool withEffect)
{
    const RoleVo& role = *dataProxy().mainRoleVo;
    const int uses = dataProxy().moneytree_usenum;
    const int gain = resources().getStaticData("moneytree", role.getLevel()).integer("money");

    gain_->setText("获得银两：" + highlighted(std::to_string(gain)));
    // Shakes are numbered from 1: after 3 uses the price of the 4th is shown, and after 50 that of
    // the 50th stays, so no 51st row is looked up.
    cost_->setText(fmt::format("消耗元宝：{}", costOfShake(std::min(uses, DAILY_SHAKES - 1) + 1)));
    shakesLeft_->setText(uses >= DAILY_SHAKES
                             ? "已经招财满50次，每天00:00点刷新"
                             : "剩余招财次数：" + highlighted(fmt::format("{}/50", DAILY_SHAKES - uses)));
    gold_->update(role.getGold(), BAR.width, BAR.height);
    silver_->update(role.getSilver(), BAR.width, BAR.height, "icon_sliver");
    if (withEffect)
        dropCoins();
}

void ZhaocaiPanel::shake()
{
    const int uses = dataProxy().moneytree_usenum;
    // Tested first, so that the price lookup below does not go past the 50th shake.
    if (uses >= DAILY_SHAKES)
        return simpleTip("每天只能招财50次，每日00:00点刷新");
    if (dataProxy().mainRoleVo->getGold() < costOfShake(uses + 1))
        return simpleTip(Lang::yuanbao_not_enough());
    connection().send(protocol::ShakeMoneyTree{});
    resources().playEffectSound(Constants::SOUND_MONEY_TREE);
}

void ZhaocaiPanel::dropCoins()
{
    setButtonsTouchable(false);
    if (!coins_) {
        coins_ = layers().getTipsLayer().add();
        coins_->setTouchable(false);
    }

    Random& random = runtime().random();
    for (int index = 0; index < COIN_COUNT; ++index) {
        Icon& coin = coins_->place<Icon>({MIDDLE - 250 + random.real(0, 500), 0}, "icon_sliver");
        coin.setY(random.real(0, 50));
        coin.setScale(random.real(1, 2));
        const Seconds fall(random.real(0.3, 0.6));
        tween(coin, fall).yTo(random.real(400, 500)).onComplete([this, &coin] {
            coin.dispose();
            // Fall times differ, so any coin may be the last; each checks whether it emptied the
            // layer. A second drop joins the same layer and keeps the buttons blocked until its
            // coins are gone too.
            if (coins_->childCount() == 0) {
                coins_.dispose();
                setButtonsTouchable(true);
            }
        });
    }
}

void ZhaocaiPanel::setButtonsTouchable(bool touchable)
{
    shake_->setTouchable(touchable);
    btnBack->setTouchable(touchable);
}

} // namespace tessarune
