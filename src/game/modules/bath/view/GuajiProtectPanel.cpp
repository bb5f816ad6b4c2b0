/*
 * Lists the protections on offer, one row each, and sends the chosen one to the server. An
 * affordable choice and the back button both end in fadeOut(), which emits CLOSE only after the
 * fade; a choice beyond the player's gold leaves the panel open.
 */
#include "game/modules/bath/view/GuajiProtectPanel.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "protocol/idle.h"

namespace tessarune {

namespace {

constexpr double FIRST_ROW = 150;
constexpr double ROW_PITCH = 104;
constexpr double STRIP_X = 274;
constexpr double STRIP_WIDTH = 350;
constexpr double BUTTON_X = 642;
constexpr Rect NOTE{183, 462, 700, 36};

} // namespace

Node& GuajiProtectPanel::layer() const
{
    return layers().getPopUiLayer();
}

void GuajiProtectPanel::initUi()
{
    resources().hold(*this, "ui_guaji");
    BasePanel::initUi();

    int option = 0;
    for (const auto [hours, gold] : protocol::IDLE_PROTECTIONS) {
        // The increment happens here, so the button below captures a number that starts at 1: the
        // first row lies at 150 with option 1, the second at 254 with option 2.
        const double y = FIRST_ROW + option++ * ROW_PITCH;
        place<TextTiao>({STRIP_X, y + 15}, STRIP_WIDTH, fmt::format("保护{}小时，花费{}元宝", hours, gold),
                        TextTiaoOptions{.height = 54, .fontsize = 26});
        makePanelBtn(*this, {BUTTON_X, y + 13}, "选择", [this, option] { choose(option); });
    }
    createTf(*this, NOTE, "保护时间内不会被攻击", {.size = 24, .color = 0xCCCCCC});
}

void GuajiProtectPanel::choose(int option)
{
    // Options count from 1 and the table from 0, hence the subtraction; the message carries the
    // number unchanged.
    if (dataProxy().mainRoleVo->getGold() < protocol::IDLE_PROTECTIONS.at(option - 1).gold)
        return simpleTip(Lang::yuanbao_not_enough());
    connection().send(protocol::ProtectIdleSeat{option});
    fadeOut();
}

void GuajiProtectPanel::fadeOut()
{
    // Takes the touches meanwhile, so that nothing is bought twice.
    add<Veil>(0);
    tween(*this, 0.3s).fadeTo(0).onComplete([this] { emit(events::CLOSE); });
}

} // namespace tessarune
