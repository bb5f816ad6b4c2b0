/*
 * Takes in world lines, system texts and rumours and adds them to the chat history. World lines
 * are kept as plain text, while the other two are markup and are also sent to the hub's notice. A
 * rumour arrives as JSON and must first be put into words by rumourLine().
 */
#include "game/modules/chat/command/ChatCommand.h"

#include "game/global/proxy/DataModelProxy.h"
#include "game/modules/chat/Notifications.h"
#include "game/modules/chat/model/ChatModel.h"
#include "game/modules/chat/model/RumourLine.h"
#include "game/modules/mainui/Notifications.h"
#include "game/modules/worldboss/Notifications.h"
#include "platform/bus/Facade.h"
#include "platform/formats/Json.h"
#include "platform/runtime/Trace.h"
#include "protocol/chat.h"

namespace tessarune {

namespace {

void onWorldLine(const protocol::WorldLine& line)
{
    dataProxy().chatModel().addLine(line.uid, line.name, line.text.plain(), line.sex,
                                    ChatModel::CHANNEL_WORLD);
    // Sent after the line is stored, so that a screen refreshed by it can find the line.
    sendNotification(chat::UPDATE_CHANNEL, ChatModel::CHANNEL_WORLD);
}

void onSystemText(const protocol::SystemText& message)
{
    dataProxy().chatModel().addLine("SYSTEM", PlayerText("SYSTEM"), message.text, 0,
                                    ChatModel::CHANNEL_SYSTEM);
    sendNotification(chat::UPDATE_CHANNEL, ChatModel::CHANNEL_SYSTEM);
    sendNotification(mainui::UPDATE_NOTICE, message.text);
}

void onRumour(const protocol::Rumour& message)
{
    const Json rumour = Json::parse(message.content);
    const std::optional<std::string> line = rumourLine(rumour);
    // A rumour that cannot be worded is dropped whole: no notice and no line in the history.
    if (!line)
        return;
    // An opened box is also reported to the world boss's log. The type can be read as a number
    // here, since rumourLine() gives no line without a numeric one.
    if (rumour["type"].integer() == static_cast<int>(protocol::RumourType::BoxOpened))
        sendNotification(worldboss::BOX_FIGHT_LOG_UPD, *line);
    trace("谣言频道：{}", *line);
    sendNotification(mainui::UPDATE_NOTICE, *line);
    dataProxy().chatModel().addLine("Legend", PlayerText("Legend"), *line, 1, ChatModel::CHANNEL_LEGEND);
}

} // namespace

void ChatCommand::receive(const protocol::Packet& packet)
{
    dispatch(packet, onWorldLine, onSystemText, onRumour);
}

} // namespace tessarune
