/*
 * Chains the steps from a new role to the game: narration, first dialogue, loading screen. Each
 * page is disposed of in the handler of its own closing event, which then starts the next step. No
 * object outside the pages keeps track of how far the story has come.
 */
#include "game/modules/createrole/command/CreateRoleStroyCommand.h"

#include "game/global/common/Globals.h"
#include "game/global/utils/CommonUtil.h"
#include "game/modules/createrole/Notifications.h"
#include "game/modules/createrole/view/StoryBackgroundDesc.h"
#include "game/modules/createrole/view/StoryFirstTalk.h"
#include "game/modules/login/Notifications.h"
#include "game/modules/login/model/LoginModel.h"
#include "game/modules/mainloader/Notifications.h"
#include "game/modules/welcome/Notifications.h"
#include "protocol/ClientToServerMsg.h"

namespace tessarune {

namespace {

void enterGame()
{
    sendNotification(mainloader::SHOW_MAINLOADER);
    globals().isGaming = true;
    CommonUtil::simpleRequest(ClientToServerMsg::REQ_DO_A_SIGN);
}

void playFirstTalk()
{
    const auto page = makeNode<StoryFirstTalk>();
    // Captures a plain reference, because an owning handle stored in the page's own handler would
    // keep the page alive through itself.
    page->on(events::COMPLETE, *page, [&talk = *page] {
        talk.dispose();
        enterGame();
    });
    page->show();
}

void playNarration()
{
    const auto page = makeNode<StoryBackgroundDesc>();
    page->on(events::CLOSE, *page, [&narration = *page] {
        narration.dispose();
        playFirstTalk();
    });
    page->play();
}

} // namespace

void CreateRoleStroyCommand::execute(const Notice&)
{
    sendNotification(login::HIDE_LOGIN);
    sendNotification(welcome::HIDE);
    sendNotification(createrole::HIDE_CREATE);
    // Stays false while the pages play; `enterGame` raises it after the second one.
    globals().isGaming = false;
    loginModel().isComeByCreateRole = false;
    playNarration();
}

} // namespace tessarune
