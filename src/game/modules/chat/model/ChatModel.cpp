#include "game/modules/chat/model/ChatModel.h"

#include "game/global/proxy/DataModelProxy.h"
#include "platform/runtime/Service.h"

#include <algorithm>

namespace tessarune {
namespace {

constexpr int MOST_LINES = 80;

struct ChatMarks : Service<ChatMarks> {
    std::optional<bool> chat;
    std::optional<bool> friends;
};

} // namespace

std::optional<bool>& ChatModel::buffer()
{
    return ChatMarks::getInstance().chat;
}

std::optional<bool>& ChatModel::bufferFriendChat()
{
    return ChatMarks::getInstance().friends;
}

int ChatModel::addLine(std::string uuid, PlayerText name, std::string content, int sex, int channel)
{
    const auto earlier = static_cast<int>(std::ranges::count(lines_, channel, &ChatVo::channel));
    if (earlier >= MOST_LINES)
        lines_.erase(std::ranges::find(lines_, channel, &ChatVo::channel));
    lines_.push_back({std::move(uuid), std::move(name), std::move(content), sex, channel});
    return std::min(earlier, MOST_LINES - 1);
}

ChatModel& DataModelProxy::chatModel()
{
    return model<ChatModel>();
}

} // namespace tessarune
