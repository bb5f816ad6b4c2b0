/*
 * Stacks four buttons that act on whichever piece is set when they are pressed, so one menu can
 * serve many rows. The piece must be set before any press, because strengthening and taking off
 * read it directly. The other two only pass it on in a notification.
 */
#include "game/modules/equip/view/MenuPanel.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/equip/Notifications.h"
#include "game/modules/skill/model/SkillUtil.h"
#include "game/modules/skill/model/SkillVo.h"
#include "protocol/cards.h"

namespace tessarune {

namespace {

constexpr Point buttonPlace(int index)
{
    // The tops lie at y 30, 144, 258 and 372.
    return {55, 30 + 114 * index};
}

} // namespace

MenuPanel::MenuPanel()
{
    add<Icon>("equip_cell_di");
    btnStrength = &makePanelBtn(*this, buttonPlace(0), "强化", [this] { strengthen(); });
    makePanelBtn(*this, buttonPlace(1), "精炼",
                 [this] { sendNotification(equip::SHOW_EQUIP_UPGRADE, piece_); });
    makePanelBtn(*this, buttonPlace(2), "详细", [this] { sendNotification(equip::SHOW_EQUIP_TIP, piece_); });
    makePanelBtn(*this, buttonPlace(3), "卸下", [this] { takeOff(); });
}

void MenuPanel::strengthen() const
{
    // A piece at its highest level gets a tip, and the strengthen panel is not requested.
    if (piece_->equipStrengthLevel >= SkillUtil::getCardMaxLevel(piece_->skillType, piece_->cardType))
        simpleTip("此装备已经满级了");
    else
        sendNotification(equip::SHOW_EQUIP_STRENGTH, piece_);
}

void MenuPanel::takeOff() const
{
    if (piece_->isOwnerless())
        simpleTip("无人装备！");
    else
        connection().send(protocol::TakeOffCard{piece_->id});
}

} // namespace tessarune
