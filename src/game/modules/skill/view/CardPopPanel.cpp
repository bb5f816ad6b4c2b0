/*
 * Gives the pop-up card screens their atlas, their layer and an optional take-off button.
 */
#include "game/modules/skill/view/CardPopPanel.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "protocol/cards.h"

namespace tessarune {

void CardPopPanel::initUi()
{
    resources().hold(*this, "ui_card_panel");
    BasePanel::initUi();
}

Node& CardPopPanel::layer() const
{
    return layers().getPopUiLayer();
}

void CardPopPanel::addTakeOffButton(const std::string& cardUid)
{
    constexpr Point PLACE{898, 568};
    if (cardUid.empty())
        return;
    // The uid is captured by value, as the caller's string may be gone by the tap. The panel
    // closes without waiting for an answer.
    makeSingleBtn(*this, PLACE, {.label = "卸下"}, [this, cardUid] {
        connection().send(protocol::TakeOffCard{cardUid});
        emit(events::CLOSE);
    });
}

} // namespace tessarune
