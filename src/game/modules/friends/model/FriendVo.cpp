/*
 * Keeps a player's job together with details looked up in the "role" table, and a bounded private
 * chat.
 */
#include "game/modules/friends/model/FriendVo.h"

#include "game/global/manager/ResManager.h"

namespace tessarune {

void FriendVo::setJob(int job)
{
    job_ = job;
    // Without a row, the master fields keep their former values.
    if (const StaticRow row = resources().getStaticData("role", job)) {
        masterName = row.text("name");
        masterJob = row.integer("job");
        masterIcon = row.text("smallIcon");
        masterSex = row.integer("sex");
    }
}

void FriendVo::addChat(PlayerText str, int talker)
{
    chatArr_.push_back({std::move(str), talker});
    // The 21st line pushes out the first.
    if (chatArr_.size() > MAX_CHAT_LINE)
        chatArr_.erase(chatArr_.begin());
}

} // namespace tessarune
