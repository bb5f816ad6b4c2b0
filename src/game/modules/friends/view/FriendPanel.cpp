/*
 * Lists friends or nearby players and offers actions on the chosen one. A tab change leads through
 * updateCurrent to the model's list, which resetFriendList lays over reusable rows before choosing
 * the first. A tap on a row replaces the choice. The info box holds the chosen player, and the
 * button handlers read it from there, so it must be updated whenever the choice changes. Chat and
 * search open as separate pop-ups that are closed with the screen.
 */
#include "game/modules/friends/view/FriendPanel.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/global/ui/SceneWindow.h"
#include "game/modules/friends/Notifications.h"
#include "game/modules/friends/model/FriendModel.h"
#include "game/modules/friends/view/FriendChatPanel.h"
#include "game/modules/friends/view/FriendInfoBox.h"
#include "game/modules/friends/view/FriendListCell.h"
#include "game/modules/friends/view/FriendSearchPanel.h"
#include "platform/bus/Facade.h"
#include "protocol/friends.h"

namespace tessarune {

namespace {

constexpr Rect WINDOW{14, 62, 1038, 488};
// Both hollows keep 14 from the window's frame: this one starts at 28 against 14, and the right
// one ends at 1038 against 1052.
constexpr Rect LIST_HOLLOW{28, 76, 440, 460};
constexpr double LIST_MARGIN = 8;
// The rows' area is 444 high, so nearly five rows show without scrolling.
constexpr double ROW_PITCH = 89;
constexpr Point TABS{494, 72};
constexpr Rect DETAIL_HOLLOW{480, 122, 558, 414};
constexpr Point INFO_BOX{494, 136};
constexpr Point LEFT_BUTTON{570, 464};
constexpr Point RIGHT_BUTTON{798, 464};
constexpr Point SEARCH_BUTTON{892, 566};

constexpr int FRIENDS_TAB = 0;

} // namespace

FriendPanel::FriendPanel() : chatPanel([this] { onChatClosed(); }) {}

void FriendPanel::initUi()
{
    resources().hold(*this, {"ui_friend", "ui_chat"});
    BasePanel::initUi();
    place<SceneWindow>(WINDOW.origin(), WINDOW.size(), 0);
    for (const Rect& hollow : {LIST_HOLLOW, DETAIL_HOLLOW})
        place<ScaleIcon>(hollow.origin(), "panel_heidi", hollow.width, hollow.height).setAlpha(0.8);
    const Rect rows = LIST_HOLLOW.inflated(-LIST_MARGIN);
    list_ = &place<ScrollPanel>(rows.origin(), ScrollPanel::VERTICAL_ONLY, rows.width, rows.height);
    infoBox_ = &place<FriendInfoBox>(INFO_BOX);
    buildButtons();

    // The tabs come last: updateCurrent uses the list, the info box and the buttons, so these must
    // exist, and the handler must be attached, before reset can report a change.
    auto& tabs = place<TabButtonBar>(TABS, "chat_tab_2", "chat_tab_1");
    tabs.on(TabButtonBar::CHANGE, *this, [this](int position) {
        tab_ = position;
        updateCurrent();
    });
    tabs.reset({"我的好友", "附近的人"});
}

void FriendPanel::buildButtons()
{
    btnChat_ = &makePanelBtn(*this, LEFT_BUTTON, "私聊", [this] { privateChat(); });
    // Delete and add share one place; showButtons keeps just one of them visible.
    btnDelete_ = &makePanelBtn(*this, RIGHT_BUTTON, "删除好友", [this] { delFriend(); });
    btnAdd_ = &makePanelBtn(*this, RIGHT_BUTTON, "加为好友", [this] { onAdd(); });
    makeIconBtn(*this, SEARCH_BUTTON, "button_2_normal", [this] {
        btnSearchTrig();
    }).addIcon("zi_big_chazhao");
}

void FriendPanel::onDispose()
{
    searchPanel.close();
    chatPanel.close();
    BasePanel::onDispose();
}

void FriendPanel::updateCurrent()
{
    if (tab_ == FRIENDS_TAB)
        showMyFriend();
    else
        showNear();
}

void FriendPanel::showMyFriend()
{
    showButtons(true);
    resetFriendList(dataProxy().friendModel().getFriends(FriendModel::TYPE_FRIEND));
}

void FriendPanel::showNear()
{
    showButtons(false);
    resetFriendList(dataProxy().friendModel().getNear());
}

void FriendPanel::showButtons(bool forFriends)
{
    btnChat_->setVisible(forFriends);
    btnDelete_->setVisible(forFriends);
    btnAdd_->setVisible(!forFriends);
}

void FriendPanel::resetFriendList(const FriendList& list)
{
    // Rows are reused: surplus ones are disposed from the end, and missing ones are appended.
    // Going from five players to three drops the last two rows; going back places new ones at 267
    // and 356.
    for (; cells_.size() > list.size(); cells_.pop_back())
        cells_.back()->dispose();
    while (cells_.size() < list.size()) {
        // The position is taken from the child count, so the scroll panel must hold nothing but
        // these rows.
        auto& cell = list_->place<FriendListCell>({0, ROW_PITCH * list_->childCount()});
        // The player comes with the event instead of being captured, because a later update may
        // give this row to another one.
        cell.on(FriendListCell::TRIGGERED, *this, [this, &cell](const std::shared_ptr<FriendVo>& vo) {
            chosenCell_ = cell;
            showInfo(vo);
        });
        cells_.push_back(&cell);
    }
    for (std::size_t index = 0; index < list.size(); ++index)
        cells_[index]->update(list[index]);

    // An earlier choice is not kept: the first row is chosen again even if the former player is
    // still listed.
    chosenCell_ = list.empty() ? nullptr : cells_.front();
    showInfo(list.empty() ? nullptr : list.front());
}

void FriendPanel::showInfo(const std::shared_ptr<FriendVo>& vo)
{
    infoBox_->update(vo);
    if (vo && vo->isNeedTip)
        btnChat_->showSmallBallTip(1);
    else
        btnChat_->hideSmallBallTip();
}

void FriendPanel::delFriend()
{
    // The friend is fixed now: a change of the list while the question stands chooses another row.
    Comfir::ins().show(*this, "delfriend", "确定要删除此好友吗？", [vo = infoBox_->getCurrentFriend()] {
        // A friend who left the list while the question stood is not asked for again.
        const auto held = vo ? dataProxy().friendModel().friendMap.getValue(vo->uuid) : nullptr;
        // The type is checked as well as the presence: a player moved to the blacklist meanwhile
        // still has a record, but nothing is sent.
        if (held && held->type == FriendModel::TYPE_FRIEND)
            connection().send(protocol::RemoveRelation{vo->uuid});
    });
}

void FriendPanel::onAdd()
{
    if (const auto vo = infoBox_->getCurrentFriend())
        sendNotification(friends::SEND_ADD_FRIEND, vo->uuid);
}

void FriendPanel::privateChat()
{
    const auto vo = infoBox_->getCurrentFriend();
    if (!vo)
        return;
    chatPanel.open().show(vo);
    // Clears the flag on the shared record, so a later update of the row shows no mark. The mark
    // already drawn on the row is removed by onChatClosed.
    vo->isNeedTip = false;
    btnChat_->hideSmallBallTip();
}

void FriendPanel::onChatClosed()
{
    // The chosen row may be gone by the time the chat closes, or the list may be empty.
    if (chosenCell_)
        chosenCell_->showBallTip(false);
}

void FriendPanel::btnSearchTrig()
{
    searchPanel.open();
}

} // namespace tessarune
