#pragma once

#include "platform/runtime/Owner.h"
#include "platform/runtime/Service.h"

#include <map>
#include <string>
#include <vector>

namespace tessarune {

class AxList;

/// The one pop-up menu of actions on another player:
/// `FriendMenu::getInstance().show(FriendMenu::MENU_NEAR, x, y, uid)`.
class FriendMenu : public Service<FriendMenu> {
public:
    enum Menu { MENU_NEAR, MENU_MASTER, MENU_FRIEND, MENU_BLACK, MENU_STRANGER, MENU_SEARCH };

    /// Builds the menus from the interface texts, before any is shown.
    static void initContent();

    /// Opens beside that point of the stage, a moment after the tap that asked for it.
    void show(Menu menu, double x, double y, std::string targetId);
    void showMenu(Menu menu, double x, double y, std::string targetId);

private:
    enum Action {
        M_REVIEW = 1,
        M_HOUGONG = 2,
        M_ADD_TO_FREIND = 3,
        M_DEL_FROM_FRIEND = 4,
        M_ADD_TO_BLACK = 5,
        M_DEL_FROM_BLACK = 6,
        M_GANG_GET_OUT = 11,
    };
    struct Item {
        std::string text;
        Action type;
    };

    void choose(Action action);
    void sendmsg(int code) const;

    std::map<Menu, std::vector<Item>> menus_;
    std::string targetId_;
    Ref<AxList> list_;
};

} // namespace tessarune
