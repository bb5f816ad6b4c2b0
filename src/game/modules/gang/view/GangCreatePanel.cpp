/*
 * Asks for a guild name, checks it and the player's gold, and sends the founding request. An empty
 * name or too little gold leaves the dialog open. After sending, it emits the close event at once
 * without waiting for the server's answer, so a refusal has to be shown elsewhere.
 */
#include "game/modules/gang/view/GangCreatePanel.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/chat/view/PromptInput.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "protocol/guilds.h"

namespace tessarune {

namespace {

// From the background's corner.
constexpr Rect DESCRIPTION{40, 80, 440, 44};
constexpr Point NAME_FIELD{60, 166};
constexpr double NAME_WIDTH = 400;
/// From the name frame's corner: the native field is as high as its frame.
constexpr Rect NAME_FIELD_BOX{10, 10, NAME_WIDTH - 4, PromptInput::HEIGHT};
constexpr Point CANCEL_BUTTON{80, 290};
constexpr Point OK_BUTTON{290, 290};

constexpr int LONGEST_NAME = 10;

} // namespace

GangCreatePanel::GangCreatePanel()
{
    resources().hold(*this, "ui_tip");
    add<Veil>(0.8);
    Node& dialog = add();
    dialog.add<Icon>("tip_di");
    dialog.centerAt(SCREEN.center());

    createTf(dialog, DESCRIPTION, "创建帮派需要" + getFont("100元宝", 26, "#ffff00"), {.size = 26});
    // The native field sits 10 in from the frame's corner and is 396 wide against the frame's 400.
    name_ =
        &dialog.place<PromptInput>(NAME_FIELD, NAME_WIDTH, Lang::jj("input_gang_name"), LONGEST_NAME,
                                   TextFormat{.size = 26, .color = 0x888888}, NAME_FIELD_BOX, VAlign::Top);
    makeSingleBtn(dialog, CANCEL_BUTTON, {.label = "取消"}, [this] { emit(events::CLOSE); });
    makeSingleBtn(dialog, OK_BUTTON, {.label = "确定"}, [this] { confirm(); });
}

void GangCreatePanel::setup()
{
    layers().getTipsLayer().addChild(*this);
}

void GangCreatePanel::confirm()
{
    const PlayerText name = name_->typed();
    // Nothing is sent and no tip appears, so the player can go on typing.
    if (name.empty())
        return;
    // A role that is not there yet counts as having too little gold. Exactly the price is enough.
    if (const auto& role = dataProxy().mainRoleVo; !role || role->getGold() < protocol::GUILD_PRICE)
        return simpleTip(getFont(Lang::YUAN_BAO(), 22, "#ffcc00") + Lang::not_enough());
    connection().send(protocol::FoundGuild{name});
    emit(events::CLOSE);
}

} // namespace tessarune
