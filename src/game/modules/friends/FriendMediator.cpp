/*
 * Connects the friend notifications to the friend screen and filters requests to add a friend. The
 * screen exists only while it is open, so handlers that touch it test `panel_` first. Changes to
 * the relations make an open screen redraw its current list, whatever the notification carries.
 */
#include "game/modules/friends/FriendMediator.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/chat/model/ChatModel.h"
#include "game/modules/friends/Notifications.h"
#include "game/modules/friends/model/FriendModel.h"
#include "game/modules/friends/view/FriendChatPanel.h"
#include "game/modules/friends/view/FriendPanel.h"
#include "game/modules/friends/view/FriendSearchPanel.h"
#include "game/modules/mainui/Notifications.h"
#include "protocol/friends.h"

namespace tessarune {

namespace {

constexpr std::size_t MAX_FRIENDS = 50;

void clearHubMark()
{
    sendNotification(mainui::UPDATE_BTN_FRIEND, false);
}

void sendAddFriend(const std::string& uuid)
{
    const FriendModel& model = dataProxy().friendModel();
    // The limit is tested first, so with 50 friends its tip appears even for somebody who is
    // already one.
    if (model.getFriends(FriendModel::TYPE_FRIEND).size() >= MAX_FRIENDS)
        return simpleTip("好友人数达到上限50人，不能再添加");
    // Only a held friend stops the request; a record of another type, such as a stranger, lets it
    // through. The model changes later, when the server reports the new relation.
    if (const auto held = model.friendMap.getOr(uuid); held && held->type == FriendModel::TYPE_FRIEND)
        return simpleTip("TA已经是您的好友了");
    connection().send(protocol::AddFriend{uuid});
}

} // namespace

FriendMediator::FriendMediator() : panel_(clearHubMark) {}

void FriendMediator::regInerestsHandlers()
{
    addHandler(friends::SHOW, [this] { show(); });
    addHandler(friends::HIDE, [this] {
        panel_.close();
        clearHubMark();
    });
    addHandler(friends::DISPOSE, [this] { panel_.close(); });
    addHandler(friends::UPDATED, [this] { updateList(); });
    addHandler(friends::DELED, [this] { updateList(); });
    addHandler(friends::CHAT_FRIEND, [this] { chat_friend(); });
    // Results are dropped unless both the screen and its search panel exist.
    addHandler(friends::SHOW_SEARCH_RESULT, [this](const FriendList& list) {
        if (panel_ && panel_->searchPanel)
            panel_->searchPanel->showReslut(list);
    });
    addHandler(friends::SEND_ADD_FRIEND, sendAddFriend);
}

void FriendMediator::onClearUi()
{
    panel_.close();
}

void FriendMediator::show()
{
    // The chat buffer is reset before the screen opens, so that the screen starts without its
    // former content.
    ChatModel::bufferFriendChat().reset();
    panel_.open();
}

void FriendMediator::updateList()
{
    if (panel_)
        panel_->updateCurrent();
}

// With the screen closed, new lines mark the hub's button. With a chat panel open they rebuild its
// lines, and with the screen open but no chat panel nothing happens here.
void FriendMediator::chat_friend()
{
    if (!panel_)
        sendNotification(mainui::UPDATE_BTN_FRIEND, true);
    else if (panel_->chatPanel)
        panel_->chatPanel->resetLines();
}

} // namespace tessarune
