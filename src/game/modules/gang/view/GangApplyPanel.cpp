/*
 * Lists the applicants from GangModel in a pop-up, one row each, with buttons that send the
 * acceptance or refusal to the server. The buttons leave the model alone: a row goes away only
 * when updateContent runs again on a changed list. A tap on a name opens the friend menu for that
 * player.
 */
#include "game/modules/gang/view/GangApplyPanel.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/friends/view/FriendMenu.h"
#include "game/modules/gang/model/GangModel.h"
#include "game/modules/gang/view/GangTextTiao.h"

#include <cmath>

namespace tessarune {

namespace {

constexpr Size WINDOW{700, 468};
constexpr Rect LIST{25, 25, 660, 433};
constexpr double ROW_HEIGHT = 70;
/// A touch that moves this far, across or down, is no tap.
constexpr Point DRAG{25, 20};

std::vector<GangTextTiao::Cell> cellsOf(const protocol::GuildApplicant& applicant)
{
    // The name has to be in the first cell, because findRowNamedAt tests taps against that cell
    // alone.
    const std::string name = "<u>" + CommonUtil::GET_ROLE_NAME_STR(applicant.name, applicant.lv, 24) + "</u>";
    // The handlers below capture a copy of the string, so they still work after the applicant list
    // has been replaced.
    const std::string& uid = applicant.uuid;
    return {
        GangTextTiao::Text{
            .text = name + Lang::jj("apply_to_your_gang"), .width = 298, .size = 24, .isHtml = true},
        GangTextTiao::Button{Lang::jj("agree"), 305,
                             [uid] { connection().send(protocol::AcceptApplicant{uid}); }},
        GangTextTiao::Button{Lang::jj("refuse"), 478,
                             [uid] { connection().send(protocol::RefuseApplicant{uid}); }},
    };
}

} // namespace

GangApplyPanel::GangApplyPanel(const Rect& button)
{
    add<Veil>(0.8).on(events::TOUCH, *this, [this, button](const Touch& touch) {
        // Touches on the opening button are left to its own handler, which toggles the list.
        // Hiding here as well could let that handler find the list hidden and open it again.
        if (touch.ended() && !button.contains(touch.position) && !window_->bounds().contains(touch.position))
            hide();
    });
    window_ = &add();
    window_->add<ScaleIcon>("panel_text_di", WINDOW.width, WINDOW.height);
    list_ = &window_->place<ScrollPanel>(LIST.origin(), ScrollPanel::VERTICAL_ONLY, LIST.width, LIST.height);
    list_->on(events::TOUCH, *this, [this](const Touch& touch) { onListTouch(touch); });
}

void GangApplyPanel::show(double x, double y)
{
    updateContent();
    window_->setPosition(x - WINDOW.width, y - WINDOW.height);
    layers().getPopUiLayer().addChild(*this);
}

void GangApplyPanel::updateContent()
{
    const auto& applicants = dataProxy().gangModel().applyList;
    list_->disposeChildren();
    for (const protocol::GuildApplicant& applicant : applicants) {
        // The child count is taken before the row is added, so the rows start at 0, 70, 140.
        // Comparing addresses finds the last entry, which gets no separator.
        auto& row = list_->place<GangTextTiao>({0, ROW_HEIGHT * list_->childCount()}, ROW_HEIGHT,
                                               &applicant != &applicants.back(), LIST.width);
        row.uid = applicant.uuid;
        row.reset(cellsOf(applicant));
    }
    list_->scrollTo(0);
}

void GangApplyPanel::onListTouch(const Touch& touch)
{
    const Point end = touch.position;
    // Both axes must stay below their limit: 24 across and 19 down is a tap, 25 across is a
    // scroll.
    if (!touch.ended() || std::abs(end.x - touch.start.x) >= DRAG.x ||
        std::abs(end.y - touch.start.y) >= DRAG.y)
        return;
    if (const GangTextTiao* row = findRowNamedAt(*list_, end))
        FriendMenu::getInstance().show(FriendMenu::MENU_NEAR, end.x, end.y, row->uid);
}

} // namespace tessarune
