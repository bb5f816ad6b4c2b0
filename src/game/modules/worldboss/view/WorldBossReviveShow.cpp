/*
 * Shows the cooldown and its price afresh on each frame, reading both from the model, until no
 * whole second is left.
 */
#include "game/modules/worldboss/view/WorldBossReviveShow.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "game/modules/worldboss/model/WorldBossModel.h"

namespace tessarune {

namespace {

constexpr Rect TEXT{50, 150, 420, 130};
constexpr double BUTTON_TOP = 300;

} // namespace

WorldBossReviveShow::WorldBossReviveShow() : bg(addBackground())
{
    text_ = &createTf(*this, TEXT, "", {.size = 26});
    makePanelBtn(*this, {0, BUTTON_TOP}, "消除CD", [this] { clearCooldown(); }).centerX(TEXT.center().x);
}

Icon& WorldBossReviveShow::addBackground()
{
    resources().hold(*this, "ui_tip");
    return add<Icon>("tip_di");
}

void WorldBossReviveShow::show()
{
    updateText();
    // Calling `show` again must not leave two counters. If the time is already up, `COMPLETE`
    // still waits for a frame, so `showRevive` can finish with the overlay alive.
    ticking_.cancel();
    ticking_ = onFrame([this](double) {
        if (updateText())
            return;
        // Stops before emitting, since the listener in `WorldBossMap` disposes this node.
        ticking_.cancel();
        emit(events::COMPLETE);
    });
}

bool WorldBossReviveShow::updateText()
{
    const std::int64_t left = dataProxy().worldBossModel().reviveSecondsLeft();
    if (left <= 0)
        return false;
    // Kept so that the check in `clearCooldown` uses the price on display: 25 seconds cost 30, and
    // 30 cost 40.
    cost_ = WorldBossModel::reviveCost(left);
    text_->setText("下一次挑战CD：" + getFont(std::to_string(left) + Lang::jj("second"), 26, "#00ff00") +
                   "<br><br>花费" + getFont(std::to_string(cost_) + Lang::YUAN_BAO(), 26, "#ffcc00") +
                   "消除CD");
    return true;
}

void WorldBossReviveShow::clearCooldown() const
{
    if (dataProxy().mainRoleVo->getGold() < cost_)
        return simpleTip(Lang::yuanbao_not_enough());
    // The overlay stays for now; it ends by itself once the model's cooldown is 0.
    connection().send(protocol::ClearBossCooldown{});
}

} // namespace tessarune
