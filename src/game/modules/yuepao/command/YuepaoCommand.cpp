/*
 * Turns the server's escort messages into changes of the model and then into notifications. Each
 * handler writes the model first, because the receivers read their figures from there rather than
 * from the notification. The full list replaces all known escorts, while later messages add,
 * replace or remove single ones by their owner's uid.
 */
#include "game/modules/yuepao/command/YuepaoCommand.h"

#include "game/global/proxy/DataModelProxy.h"
#include "game/global/tips/ToolTip.h"
#include "game/modules/mainui/Notifications.h"
#include "game/modules/yuepao/Notifications.h"
#include "game/modules/yuepao/model/YuePaoModel.h"

namespace tessarune {

namespace {

YuePaoModel& model()
{
    return dataProxy().yuepaoModel();
}

std::shared_ptr<YuePaoGirlVo> makeGirl(const protocol::Escort& escort)
{
    // An escort's uuid is its owner's uid, so comparing it with the main role's tells whether it
    // is the player's own.
    return std::make_shared<YuePaoGirlVo>(YuePaoGirlVo{escort, escort.uuid == dataProxy().mainRoleUid()});
}

void onCompleted(const protocol::EscortCompleted& message)
{
    model().charmPoint = message.total;
    sendNotification(yuepao::CHARM_UPATE, message.reward);
}

void onInfo(const protocol::EscortInfo& message)
{
    model().yuepaoNum = message.escortsDone;
    model().robNum = message.robsDone;
    model().currentFlowerId = message.messenger;
    // The message holds the whole list, so earlier records are dropped, not merged.
    model().girls.clear();
    for (const protocol::Escort& escort : message.escorts)
        model().girls.push_back(makeGirl(escort));
    sendNotification(yuepao::INFO_UPDATE);
    sendNotification(mainui::UPDATE_DAILY_BTN_TIP);
}

void onChanged(const protocol::EscortChanged& message)
{
    const std::shared_ptr<YuePaoGirlVo> girl = makeGirl(message.escort);
    model().yuepaoNum = message.escortsDone;
    // The old record goes first, so that an owner has at most one in the list. With no time
    // remaining the escort counts as ended and is not added again.
    model().removeGirl(girl->uuid);
    if (girl->remainTime == 0)
        return sendNotification(yuepao::REMOVE_YUEPAO_ER, girl->uuid);
    model().girls.push_back(girl);
    sendNotification(yuepao::ADD_YUEPAO_ER, girl);
}

void onMessengerChanged(const protocol::MessengerChanged& message)
{
    model().currentFlowerId = message.messenger;
    model().yuepaoNum = message.escortsDone;
    sendNotification(yuepao::ROSE_UPDATE);
}

void onEnded(const protocol::EscortEnded& message)
{
    model().removeGirl(message.ownerUid);
    sendNotification(yuepao::REMOVE_YUEPAO_ER, message.ownerUid);
}

void onMessengerUnchanged(const protocol::MessengerUnchanged&)
{
    simpleTip("刷新未成功，就差一点了");
}

void onRobResult(const protocol::EscortRobResult& message)
{
    // Stored before the notification, whose receiver tells a won rob from a failed one by this
    // value.
    model().currentRobedMeili = message.taken;
    model().robNum = message.robsDone;
    sendNotification(yuepao::ROB_OTHER_RESULT_UPDATE);
}

void onRobbed(const protocol::EscortRobbed& message)
{
    // A single new report goes to the front, to keep the newest first.
    model().rptArr.insert(model().rptArr.begin(), message);
    sendNotification(yuepao::UPDATE_ROBED_RPT);
}

void onRobberies(const protocol::EscortRobberies& message)
{
    // Copied in reverse: reports received as A, B, C are kept as C, B, A, the order in which
    // onRobbed goes on adding.
    model().rptArr.assign(message.reports.rbegin(), message.reports.rend());
    sendNotification(yuepao::UPDATE_ROBED_RPT);
}

} // namespace

void YuepaoCommand::receive(const protocol::Packet& packet)
{
    dispatch(packet, onCompleted, onInfo, onChanged, onMessengerChanged, onEnded, onMessengerUnchanged,
             onRobResult, onRobbed, onRobberies);
}

} // namespace tessarune
