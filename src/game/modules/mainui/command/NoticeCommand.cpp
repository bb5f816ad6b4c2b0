#include "game/modules/mainui/command/NoticeCommand.h"

#include "game/global/common/Globals.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/modules/chat/Notifications.h"
#include "game/modules/chat/model/ChatModel.h"
#include "game/modules/mainui/Notifications.h"
#include "game/modules/mainui/model/NoticeUtil.h"
#include "platform/formats/Convert.h"
#include "platform/formats/FormatError.h"
#include "platform/runtime/Trace.h"

namespace tessarune {
namespace {

struct PendingEvents : Service<PendingEvents> {
    std::vector<Json> entries;
};

/// Null when the text is empty or malformed.
Json parseOrNull(const std::string& text)
{
    try {
        return Json::parse(text);
    } catch (const FormatError& error) {
        trace("unreadable news: {}", error.what());
        return {};
    }
}

void onNotice(const protocol::BroadcastNotice& notice)
{
    if (!globals().isGaming)
        return;
    const std::string text = NoticeUtil::parseToStr(notice.type, parseOrNull(notice.content));
    if (trim(text).empty())
        return;
    NoticeCommand::broadcast(text);
    sendNotification(chat::UPDATE_CHANNEL, ChatModel::CHANNEL_LEGEND);
}

void onEvents(const protocol::EventMessages& message)
{
    auto& pending = NoticeCommand::eventMessageArr();
    const std::size_t before = pending.size();
    for (const std::string& text : message.events) {
        // Only objects: a string on the pending list would pass for ready markup.
        Json event = parseOrNull(text);
        if (!event.isObject())
            continue;
        dataProxy().chatModel().addLine("EVENT", PlayerText("EVENT"), NoticeUtil::parseEventMsg(event), 0,
                                        ChatModel::CHANNEL_SYSTEM);
        pending.push_back(std::move(event));
    }
    if (pending.size() > before)
        sendNotification(chat::UPDATE_CHANNEL, ChatModel::CHANNEL_SYSTEM);
    if (!pending.empty())
        sendNotification(mainui::SHOW_SYS_MESSAGE);
}

} // namespace

std::vector<Json>& NoticeCommand::eventMessageArr()
{
    return PendingEvents::getInstance().entries;
}

void NoticeCommand::broadcast(const std::string& text)
{
    dataProxy().chatModel().addLine("Legend", PlayerText("Legend"), text, 1, ChatModel::CHANNEL_LEGEND);
    sendNotification(mainui::UPDATE_NOTICE, text);
}

void NoticeCommand::receive(const protocol::Packet& packet)
{
    dispatch(packet, onNotice, onEvents);
}

} // namespace tessarune
