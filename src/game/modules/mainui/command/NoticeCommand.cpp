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

/// Nothing when the text is malformed.
std::optional<Json> parseNews(const std::string& text)
{
    try {
        return Json::parse(text);
    } catch (const FormatError& error) {
        trace("unreadable news: {}", error.what());
        return std::nullopt;
    }
}

/// A notice whose text comes out empty still takes its chat line and its turn on the ticker.
void onNotice(const protocol::BroadcastNotice& notice)
{
    if (!globals().isGaming)
        return;
    const std::optional<Json> content = parseNews(notice.content);
    if (!content)
        return;
    const std::string text = NoticeUtil::parseToStr(notice.type, *content);
    NoticeCommand::broadcast(text);
    sendNotification(chat::UPDATE_CHANNEL, ChatModel::CHANNEL_LEGEND);
}

void onEvents(const protocol::EventMessages& message)
{
    auto& pending = NoticeCommand::eventMessageArr();
    std::vector<Json> received;
    for (const std::string& text : message.events) {
        // An empty string repeats the entry before it; the first one has none, and shows as nothing.
        if (!text.empty()) {
            try {
                received.push_back(Json::parse(text));
            } catch (const FormatError& error) {
                // A broken batch is not read on: what came before it waits unannounced.
                trace("unreadable events: {}", error.what());
                return;
            }
            // Only objects: a string on the pending list would pass for ready markup.
            if (!received.back().isObject())
                received.back() = Json();
        } else {
            received.push_back(received.empty() ? Json() : received.back());
        }
        pending.push_back(received.back());
    }
    for (const Json& event : received)
        dataProxy().chatModel().addLine("EVENT", PlayerText("EVENT"), NoticeUtil::parseEventMsg(event), 0,
                                        ChatModel::CHANNEL_SYSTEM);
    if (!received.empty())
        sendNotification(chat::UPDATE_CHANNEL, ChatModel::CHANNEL_SYSTEM);
    NoticeCommand::announcePending();
}

} // namespace

std::vector<Json>& NoticeCommand::eventMessageArr()
{
    return PendingEvents::getInstance().entries;
}

void NoticeCommand::announcePending()
{
    if (!eventMessageArr().empty())
        sendNotification(mainui::SHOW_SYS_MESSAGE, static_cast<int>(eventMessageArr().size()));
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
