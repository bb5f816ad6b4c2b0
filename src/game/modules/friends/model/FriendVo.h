#pragma once

#include "protocol/PlayerText.h"

#include <memory>
#include <string>
#include <vector>

namespace tessarune {

/// One line of a private chat.
struct PrivateLine {
    static constexpr int MINE = 0;
    static constexpr int THEIRS = 1;

    PlayerText str;
    int talker = THEIRS;
};

/// Another player to whom the client knows a relation.
class FriendVo {
public:
    static constexpr std::size_t MAX_CHAT_LINE = 20;

    /// A row of "role".
    int job() const { return job_; }
    /// Also fills the `master` fields, when the row exists.
    void setJob(int job);

    /// The oldest line makes room.
    void addChat(PlayerText str, int talker = PrivateLine::THEIRS);
    const std::vector<PrivateLine>& getChatContent() const { return chatArr_; }

    std::string uuid;
    PlayerText name;
    int level = 0;
    int sex = 0;
    /// One of `FriendModel`'s types.
    int type = 0;
    /// Some of their lines are unread.
    bool isNeedTip = false;

    // The player's main character.
    std::string masterName;
    int masterJob = 0;
    std::string masterIcon;
    int masterSex = 0;

private:
    int job_ = 0;
    std::vector<PrivateLine> chatArr_;
};

using FriendList = std::vector<std::shared_ptr<FriendVo>>;

} // namespace tessarune
