/*
 * Keeps the lines of all channels in one list, in order of arrival. addLine() limits each channel
 * by itself, so a busy channel does not push out another's lines, and getLineByChanngel() picks
 * one channel or the newest of all.
 */
#include "game/modules/chat/model/ChatModel.h"

#include "game/global/proxy/DataModelProxy.h"
#include "platform/runtime/Service.h"

#include <algorithm>
#include <iterator>

namespace tessarune {

namespace {

constexpr std::ptrdiff_t COMBINED_LINES = 101;

// Kept outside the model, so the static accessors need no ChatModel. An empty mark means that none
// has been set, which differs from false.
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
    // Counted before the new line goes in, so it is that line's position: 3 earlier lines give 3.
    // At 80 the oldest is erased and the result is 79. The search cannot fail, as a full channel
    // has lines.
    const auto earlier = static_cast<int>(std::ranges::count(lines_, channel, &ChatVo::channel));
    if (earlier >= MAX_LINE)
        lines_.erase(std::ranges::find(lines_, channel, &ChatVo::channel));
    lines_.push_back({std::move(uuid), std::move(name), std::move(content), sex, channel});
    return std::min(earlier, MAX_LINE - 1);
}

std::vector<ChatVo> ChatModel::getLineByChanngel(int channel) const
{
    // Taking the smaller count keeps the start within a short history.
    if (channel == CHANNEL_ALL)
        return {lines_.end() - std::min(std::ssize(lines_), COMBINED_LINES), lines_.end()};
    std::vector<ChatVo> lines;
    std::ranges::copy_if(lines_, std::back_inserter(lines),
                         [channel](const ChatVo& line) { return line.channel == channel; });
    return lines;
}

ChatModel& DataModelProxy::chatModel()
{
    return model<ChatModel>();
}

} // namespace tessarune
