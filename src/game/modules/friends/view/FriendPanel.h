#pragma once

#include "game/global/ui/BasePanel.h"
#include "game/global/ui/PanelHolder.h"
#include "game/modules/friends/model/FriendVo.h"

namespace tessarune {

class FriendChatPanel;
class FriendInfoBox;
class FriendListCell;
class FriendSearchPanel;
class ScrollPanel;

/// The friend screen: friends or nearby players on the left, the chosen one on the right.
class FriendPanel : public BasePanel {
public:
    FriendPanel();

    /// Lists the current tab again, and chooses its first entry.
    void updateCurrent();

    PanelHolder<FriendSearchPanel> searchPanel;
    PanelHolder<FriendChatPanel> chatPanel;

protected:
    std::string titleTextureStr() const override { return "zi_haoyou"; }
    void initUi() override;
    void onDispose() override;

private:
    void buildButtons();
    void showMyFriend();
    void showNear();
    void showButtons(bool forFriends);
    void resetFriendList(const FriendList& list);
    void showInfo(const std::shared_ptr<FriendVo>& vo);

    void delFriend();
    void onAdd();
    void privateChat();
    void onChatClosed();
    void btnSearchTrig();

    int tab_ = 0;
    ScrollPanel* list_ = nullptr;
    std::vector<FriendListCell*> cells_;
    Ref<FriendListCell> chosenCell_;
    FriendInfoBox* infoBox_ = nullptr;
    SingleButton* btnChat_ = nullptr;
    SingleButton* btnDelete_ = nullptr;
    SingleButton* btnAdd_ = nullptr;
};

} // namespace tessarune
