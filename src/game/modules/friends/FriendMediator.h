#pragma once

#include "core/pattern/BaseMediator.h"
#include "game/global/ui/PanelHolder.h"

namespace tessarune {

class FriendPanel;

/// Owns the friend screen, marks the hub's button for unread lines, and checks every request to add a friend.
/// It goes by the bus's default name.
class FriendMediator : public BaseMediator {
public:
    FriendMediator();

protected:
    void regInerestsHandlers() override;
    void onClearUi() override;

private:
    void show();
    void updateList();
    void chat_friend();

    PanelHolder<FriendPanel> panel_;
};

} // namespace tessarune
