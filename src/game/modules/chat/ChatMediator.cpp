/*
 * Holds the chat screen while it is open and decides where news of a line goes. An open screen is
 * told which channel to refresh; otherwise the hub's button is marked.
 */
#include "game/modules/chat/ChatMediator.h"

#include "game/modules/chat/Notifications.h"
#include "game/modules/chat/view/ChatPanel.h"
#include "platform/animation/Tween.h"

namespace tessarune {

void ChatMediator::regInerestsHandlers()
{
    addHandler(chat::SHOW_CHAT, [this] { show(); });
    addHandler(chat::UPDATE_CHANNEL, [this](int channel) {
        if (panel_)
            panel_->updateChannel(channel);
        else
            sendNotification(chat::SHOW_BTN_CHAT_TIP, true);
    });
}

void ChatMediator::onClearUi()
{
    panel_.dispose();
}

void ChatMediator::show()
{
    // A screen that is already open is set up again instead of being built twice.
    if (panel_)
        return panel_->setup();
    const auto panel = makeNode<ChatPanel>();
    panel->on(events::CLOSE, *panel, [this] { close(); });
    panel->setup();
    panel_ = panel;
}

void ChatMediator::close()
{
    panel_->removeText();
    // The text goes at once and the screen 0.1 s later. The mark is then cleared.
    delayCall(*panel_, 0.1s, [this] {
        panel_.dispose();
        sendNotification(chat::SHOW_BTN_CHAT_TIP, false);
    });
}

} // namespace tessarune
