/*
 * Switches between the guild list and the player's hall as notifications arrive. SHOW just loads
 * the texture and asks the server; the views open when RESET_GANG_LIST or RESET_MY_GANG comes. The
 * list can lie over the hall and is then hidden for reuse when closed, while closing the last view
 * ends the whole feature.
 */
#include "game/modules/gang/GangMediator.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/gang/Notifications.h"
#include "game/modules/gang/model/GangModel.h"
#include "game/modules/gang/view/GangApplyPanel.h"
#include "game/modules/gang/view/GangInfoPanel.h"
#include "game/modules/gang/view/GangListPanel.h"

namespace tessarune {

GangMediator::GangMediator() : BaseMediator(NAME), hall_([this] { closeFeature(); }) {}

void GangMediator::regInerestsHandlers()
{
    addHandler(gang::SHOW, [] {
        resources().makeTexture("ui_banghui");
        connection().send(protocol::AskGuild{});
    });
    addHandler(gang::HIDE, [this] { onGangLost(); });
    addHandler(gang::RESET_GANG_LIST, [this] { showList(); });
    addHandler(gang::RESET_MY_GANG, [this] { showHall(); });
    addHandler(gang::UPDATE_MEMBER_LIST, [this] {
        if (!hall_)
            return;
        hall_->updateScroll();
        hall_->updateNumber();
    });
    addHandler(gang::UPDATE_APPLY_LIST, [this] { updateApplicants(); });
}

bool GangMediator::isListShown() const
{
    // The list may exist without being displayed, so its parent tells whether it is seen.
    return list_ && list_->parent();
}

void GangMediator::showList()
{
    if (!list_ || list_->isDisposed()) {
        list_ = makeNode<GangListPanel>();
        list_->on(events::CLOSE, *list_, [this] { onListClosed(); });
    }
    if (!isListShown()) {
        list_->setup();
        // With the hall open, the list is moved to the pop-up layer; this must follow setup, which
        // would otherwise have the last word on its place.
        if (hall_)
            layers().getPopUiLayer().addChild(*list_);
    }
    list_->resetList();
    if (!dataProxy().gangModel().isHaveGang())
        hall_.close();
}

void GangMediator::showHall()
{
    if (list_)
        list_->hide();
    if (!hall_)
        hall_.open();
    const bool isMaster = dataProxy().gangModel().isImMaster();
    hall_->reset(isMaster);
    // Only a guild's master asks for the applicants.
    if (isMaster)
        connection().send(protocol::AskApplicants{});
}

void GangMediator::updateApplicants()
{
    if (!hall_)
        return;
    // The panel is refreshed only while shown, but the count on the button follows every update:
    // three applicants show 3, and none hides the mark.
    if (hall_->applyListPanel && hall_->applyListPanel->isShown())
        hall_->applyListPanel->updateContent();
    if (const auto& applicants = dataProxy().gangModel().applyList; applicants.empty())
        hall_->btnApply->hideSmallBallTip();
    else
        hall_->btnApply->showSmallBallTip(static_cast<int>(applicants.size()), 1.1);
}

void GangMediator::onGangLost()
{
    // A player who is looking at the list keeps it, and showList closes the hall once the model
    // reports no guild.
    if (isListShown())
        showList();
    else
        closeFeature();
}

void GangMediator::onListClosed()
{
    if (hall_)
        list_->hide();
    else
        closeFeature();
}

void GangMediator::closeFeature()
{
    hall_.close();
    // list_ is emptied first, so code run by the disposal finds no list. The local pointer keeps
    // the node alive meanwhile, which matters when the list's own CLOSE event led here.
    if (const auto list = std::exchange(list_, nullptr))
        list->dispose();
    for (const char* atlas : {"ui_banghui", "ui_panel_base"})
        resources().removeTextureAtlas(atlas);
}

} // namespace tessarune
