/*
 * Turns the server's fragment messages into changes of the fragment model and notifications for
 * the screens. The handlers for the list, the attempts and the events store first and notify
 * afterwards, because receivers read the model. Targets, battles and combine results are passed on
 * without being stored.
 */
#include "game/modules/fragment/command/FragmentCommand.h"

#include "game/global/manager/ResManager.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/modules/fight/command/FightCommand.h"
#include "game/modules/fragment/Notifications.h"
#include "game/modules/fragment/model/FragmentModel.h"
#include "game/modules/fragment/model/FragmentVo.h"
#include "platform/formats/Convert.h"
#include "platform/runtime/Timers.h"
#include "protocol/fragments.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace tessarune {

namespace {

void onList(const protocol::FragmentList& message)
{
    // Leaves one stack for each model, in rising order of model id. If a model comes twice the
    // later stack replaces the earlier: counts of 3 and then 5 give 5.
    std::map<int, protocol::FragmentStack> byModel;
    for (const protocol::FragmentStack& stack : message.stacks)
        byModel[stack.modelId] = stack;

    std::vector<std::shared_ptr<FragmentVo>> chips;
    for (const auto& [modelId, stack] : byModel) {
        // A fragment without a table row has no target or needed number to show, so it is left
        // out.
        if (!resources().findStaticData("skillschiplist", modelId))
            continue;
        FragmentVo& chip = *chips.emplace_back(FragmentModel::makeChipVo(modelId));
        // Replaces the model id that makeChipVo put there with the uid of the owned stack.
        chip.id = stack.uid;
        chip.value = stack.count;
    }
    // Highest quality first, as -5 sorts before -4, then by rising skillModelId. Being stable, the
    // sort leaves ties in order of model id.
    std::ranges::stable_sort(chips, {},
                             [](const auto& chip) { return std::tuple(-chip->quality, chip->skillModelId); });
    dataProxy().fragmentModel().chipList = std::move(chips);
    sendNotification(fragment::UPDATE_INFO);
}

void onAttempts(const protocol::RobAttempts& message)
{
    FragmentModel& model = dataProxy().fragmentModel();
    model.currentNum = message.attempts;
    model.recevieRemainTimes = message.secondsToNext;
    // The seconds in the message count from its arrival, so the clock is read here to let the
    // countdown be worked out later.
    model.recevieTimer = millis();
    // Without a protector the protection times keep their old values, so check protecter before
    // using them.
    if (message.protectorUid == protocol::RobAttempts::NO_PROTECTOR) {
        model.protecter.reset();
    } else {
        model.protecter = {message.protectorName, message.protectorLevel, message.protectorUid};
        model.protectRemainTimes = message.protectedSeconds;
        model.protectTimer = millis();
    }
    sendNotification(fragment::UPDATE_NUM);
}

void onTargets(const protocol::RobTargets& message)
{
    sendNotification(fragment::SHOW_ROB_TARGET_SELECT, message);
}

void onBattle(const protocol::RobBattle& message)
{
    FightCommand::showReport(message.json);
}

void onEvents(const protocol::RobEvents& message)
{
    FragmentModel& model = dataProxy().fragmentModel();
    model.eventList.clear();
    for (const protocol::RobEvent& event : message.events)
        model.eventList.push_back(
            {event.uuid, event.name, event.level, event.chipModelId, event.result, toInt64(event.time)});
    // The stored list runs in the opposite order to the message.
    std::ranges::reverse(model.eventList);
    model.eventNewNum = message.unread;
    sendNotification(fragment::UPDATE_EVENTS_NUM);
}

void onCombined(const protocol::FragmentsCombined& message)
{
    sendNotification(fragment::SHOW_COMBINE_SUCCESS, message.id);
}

} // namespace

void FragmentCommand::receive(const protocol::Packet& packet)
{
    dispatch(packet, onList, onAttempts, onTargets, onBattle, onEvents, onCombined);
}

} // namespace tessarune
