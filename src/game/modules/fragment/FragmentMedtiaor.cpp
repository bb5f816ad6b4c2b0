/*
 * Opens, refreshes and closes the fragment screens in answer to notifications, and times the
 * request for new rob attempts. Opening the rob screen or the overview also asks the server for
 * the fragments, so the panel is refreshed once more when UPDATE_INFO arrives. The update handlers
 * touch only panels that are open. UPDATE_NUM additionally starts the poll, which ends itself by
 * sending one request.
 */
#include "game/modules/fragment/FragmentMedtiaor.h"

#include "core/utils/StaticTable.h"
#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/fragment/Notifications.h"
#include "game/modules/fragment/model/FragmentModel.h"
#include "game/modules/fragment/model/FragmentVo.h"
#include "game/modules/fragment/view/ChipAtcieCardPanel.h"
#include "game/modules/fragment/view/ChipCombineResult.h"
#include "game/modules/fragment/view/ChipFightRptPanel.h"
#include "game/modules/fragment/view/ChipRobPanel.h"
#include "game/modules/fragment/view/ChipRobTargetListPanel.h"
#include "game/modules/fragment/view/ChipTotalPanel.h"
#include "game/modules/mainui/Notifications.h"
#include "game/modules/roleinfo/Notifications.h"
#include "protocol/fragments.h"

namespace tessarune {

void FragmentMedtiaor::regInerestsHandlers()
{
    addHandler(fragment::SHOW, [this] {
        sendNotification(mainui::HIDEMAINUILAYER);
        robPanel_.open();
        connection().send(protocol::AskFragments{});
    });
    addHandler(fragment::HIDE, [this] { robPanel_.close(); });
    addHandler(fragment::SHOW_CHIP_PANEL, [this] {
        overview_.open();
        connection().send(protocol::AskFragments{});
    });
    addHandler(fragment::SHOW_ROB_TARGET_SELECT,
               [this](const protocol::RobTargets& targets) { targetList_.open().update(targets.list); });
    addHandler(fragment::SHOW_FIGHT_REPORT, [this] { reportList_.open().pop(); });
    addHandler(fragment::SHOW_ACTIVE_CARD_CHIP, [this] { activeCardChips_.open().updateChips(); });
    addHandler(fragment::SHOW_COMBINE_SUCCESS, [this](int id) { showCombined(id); });

    addHandler(fragment::UPDATE_INFO, [this] { onChipsChanged(); });
    addHandler(fragment::UPDATE_NUM, [this] { onAttemptsChanged(); });
    addHandler(fragment::UPDATE_EVENTS_NUM, [this] { onEventsChanged(); });
}

// Also stops the poll, which would otherwise go on asking the server after the screens are gone.
void FragmentMedtiaor::onClearUi()
{
    robPanel_.close();
    targetList_.close();
    reportList_.close();
    activeCardChips_.close();
    overview_.close();
    result_.dispose();
    poll_.cancel();
}

void FragmentMedtiaor::onChipsChanged()
{
    if (robPanel_) {
        robPanel_->updateCards();
        robPanel_->updateEventNum();
    }
    if (activeCardChips_)
        activeCardChips_->updateChips();
    if (overview_)
        overview_->updateCurrent();
}

void FragmentMedtiaor::onAttemptsChanged()
{
    if (robPanel_) {
        robPanel_->updateNumInfo();
        robPanel_->updateEventNum();
    }
    // Nothing is due at the maximum of 15. The test for an active poll keeps repeated updates from
    // starting a second timer beside the first.
    if (dataProxy().fragmentModel().currentNum < FragmentModel::NUM_MAX && !poll_.active())
        poll_ = TimerCall::registerCall(globals().login(), [this] { pollAttempts(); });
}

void FragmentMedtiaor::onEventsChanged()
{
    // An open report list keeps what it shows; the next opening has the new entries.
    if (robPanel_)
        robPanel_->updateEventNum();
}

// Accepts two kinds of id. One found in "skills" is the card itself and wins; otherwise the id is
// taken as a fragment, whose targetId leads to a skill card or to a new hero. An id of 0, or one
// in neither table, shows nothing.
void FragmentMedtiaor::showCombined(int id)
{
    if (id == 0)
        return;
    if (resources().findStaticData("skills", id))
        return showCard(id);
    const StaticRow chip = resources().findStaticData("skillschiplist", id);
    if (!chip)
        return;
    if (chip.integer("type") == FragmentVo::TYPE_SKILL)
        showCard(chip.integer("targetId"));
    else
        sendNotification(roleinfo::NEW_HERO_ADDED, chip.integer("targetId"));
}

// Reuses an overlay that is still up and only changes its card, so two results in a row do not
// stack.
void FragmentMedtiaor::showCard(int modelId)
{
    // Keeps a new overlay alive until it has put itself on its layer.
    std::shared_ptr<ChipCombineResult> made;
    if (!result_) {
        result_ = made = makeNode<ChipCombineResult>();
        // Registered once for each overlay made. Disposing of it on close lets the next result
        // build a fresh one.
        result_->on(events::CLOSE, *this, [this] { result_.dispose(); });
    }
    result_->skillId = modelId;
    result_->show();
}

// Runs on each tick of the timer and does nothing until the countdown reaches 0.
void FragmentMedtiaor::pollAttempts()
{
    if (dataProxy().fragmentModel().secondsToNextAttempt() > 0)
        return;
    // Cancelled before asking, so that one wait sends one request. The answer comes back as
    // UPDATE_NUM, and onAttemptsChanged starts a new poll if the number is still below the
    // maximum.
    poll_.cancel();
    connection().send(protocol::AskRobAttempts{});
}

} // namespace tessarune
