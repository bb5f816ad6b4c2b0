/*
 * Opens a pop-up of actions on one player and carries out the chosen one. initContent fills the
 * table of menus and must run before the first show. show waits briefly, then showMenu stores the
 * target, replaces an open list and listens for a choice or a touch outside. choose closes the
 * list and passes the target's id on as a notification, a server message or a question to confirm.
 */
#include "game/modules/friends/view/FriendMenu.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/global/ui/AxList.h"
#include "game/modules/friends/Notifications.h"
#include "game/modules/friends/model/FriendModel.h"
#include "game/modules/otherinfo/Notifications.h"
#include "platform/bus/Facade.h"
#include "platform/display/Stage.h"
#include "protocol/guilds.h"

namespace tessarune {

namespace {

constexpr double WIDTH = 145;
constexpr double HEIGHT_PER_ITEM = 70;
/// The rows' area is this much narrower and lower than the frame.
constexpr double ROWS_INSET = 4;
constexpr double ROWS_SHORTER = 10;
constexpr double ROW_GAP = 20;
constexpr double TAP_OFFSET = 20;
constexpr double RIGHT_MARGIN = 5;
constexpr std::size_t MAX_BLACKLISTED = 30;

// Puts the menu 20 right of and below the tap, but keeps it on the screen. With a screen 1000 wide
// and a menu 145 wide, the rightmost place is 855: a tap at 800 gives 820, while a tap at 900
// would give 920 and is set to 850. Vertically it stops exactly at the lower edge.
Point besideTap(Point tap, Size size)
{
    const double rightmost = SCREEN.width - size.width;
    const double left = tap.x + TAP_OFFSET;
    return {left > rightmost ? rightmost - RIGHT_MARGIN : left,
            std::min(tap.y + TAP_OFFSET, SCREEN.height - size.height)};
}

void askToKick(const std::string& uid)
{
    // The id is copied into the handler, so the answer concerns this member even if the menu has
    // since been opened for another.
    Comfir::ins().show(globals().login(), "M_GANG_GET_OUT", Lang::jj("comfir_kick_out_gang"),
                       [uid] { connection().send(protocol::RemoveMember{uid}); });
}

} // namespace

void FriendMenu::initContent()
{
    const Item review{Lang::jj("cha_kan_detail"), M_REVIEW};
    const Item beast{Lang::jj("wan_jia_hougong"), M_HOUGONG};
    const Item befriend{Lang::jj("add_be_friend"), M_ADD_TO_FREIND};
    getInstance().menus_ = {
        {MENU_NEAR, {review, befriend}},
        {MENU_MASTER, {review, befriend, {Lang::jj("kick_out_gang"), M_GANG_GET_OUT}}},
        {MENU_FRIEND,
         {review,
          beast,
          {Lang::jj("del_friend"), M_DEL_FROM_FRIEND},
          {Lang::jj("move_to_black"), M_ADD_TO_BLACK}}},
        {MENU_BLACK,
         {review,
          beast,
          {Lang::jj("delete"), M_DEL_FROM_BLACK},
          {Lang::jj("move_to_friend"), M_ADD_TO_FREIND}}},
        {MENU_STRANGER, {review, beast, befriend}},
        {MENU_SEARCH, {review, beast, befriend}},
    };
}

void FriendMenu::show(Menu menu, double x, double y, std::string targetId)
{
    // The target travels with the delayed call and reaches targetId_ when the menu opens, so a
    // menu still open meanwhile keeps its own target.
    delayCall(globals().login(), 0.2s, [this, menu, x, y, targetId] { showMenu(menu, x, y, targetId); });
}

void FriendMenu::showMenu(Menu menu, double x, double y, std::string targetId)
{
    targetId_ = std::move(targetId);
    std::vector<AxListEntry> entries;
    for (const Item& item : menus_[menu])
        entries.push_back({item.text, item.type});
    // One row's height is added to the entries' own: two entries give a frame 210 high and a rows'
    // area of 141 by 200.
    const Size size{WIDTH, HEIGHT_PER_ITEM * static_cast<double>(entries.size() + 1)};
    const Size rows{WIDTH - ROWS_INSET, size.height - ROWS_SHORTER};

    list_.dispose();
    list_ = layers().getTipsLayer().place<AxList>(besideTap({x, y}, size), "di_zm_2", size, rows);
    list_->gapY = ROW_GAP;
    list_->setdata(std::move(entries));
    list_->setSelectIndex(0);
    // Listening starts after the first row is selected, so that selection cannot run an action.
    list_->on(AxList::SELECT, *list_, [this](int action) { choose(static_cast<Action>(action)); });
    // Only the screens close it: a touch on a pop-up, such as the search that opened it, leaves it open.
    layers().getMainUiLayer().on(events::TOUCH, *list_, [this](const Touch& touch) {
        if (touch.ended() && !list_->stageBounds().contains(touch.position))
            list_.dispose();
    });
}

void FriendMenu::choose(Action action)
{
    // Checked before the list is disposed, so a refusal leaves the menu open. With 29 players
    // blacklisted one more is let through; with 30 the tip appears.
    if (action == M_ADD_TO_BLACK &&
        dataProxy().friendModel().getFriends(FriendModel::TYPE_BLACK).size() >= MAX_BLACKLISTED)
        return simpleTip(Lang::jj("black_num_max_30"));

    list_.dispose();
    switch (action) {
    case M_REVIEW:
        return sendNotification(otherinfo::REQ_OTHER_INFOR, targetId_);
    case M_HOUGONG:
        return sendmsg(ClientToServerMsg::LOOK_OTHER_HOUGONG);
    case M_ADD_TO_FREIND:
        return sendNotification(friends::SEND_ADD_FRIEND, targetId_);
    // Both removals send the same request; the message carries just the id and the code.
    case M_DEL_FROM_FRIEND:
    case M_DEL_FROM_BLACK:
        return sendmsg(ClientToServerMsg::REQ_DEL_RELATION);
    case M_ADD_TO_BLACK:
        return sendmsg(ClientToServerMsg::REQ_ADD_BLACK_BY_ID);
    case M_GANG_GET_OUT:
        return askToKick(targetId_);
    }
}

void FriendMenu::sendmsg(int code) const
{
    connection().sendSimple(targetId_, code);
}

} // namespace tessarune
