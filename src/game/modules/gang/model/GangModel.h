#pragma once

#include "protocol/guilds.h"

namespace tessarune {

/// The player's guild (`gang`), its applicants, and one page of the list of all guilds.
class GangModel {
public:
    static constexpr int POS_MASTER = protocol::GuildMember::MASTER;
    static constexpr int POS_NORMAL = protocol::GuildMember::ORDINARY;

    bool isHaveGang() const { return !myGangMemberList.empty(); }
    bool isImMaster() const;
    bool hasAppliedTo(const std::string& gid) const;
    /// By position, then the highest level, then the greatest contribution.
    void sortMembers();
    /// The player has left the guild, or it is no more.
    void forgetGang();

    int totalGangNum = 0;
    /// From 1.
    int currentPage = 1;
    std::vector<protocol::GuildEntry> curPageGangList;

    std::string myGangId;
    PlayerText myGangNane;
    int myGangLv = 0;
    /// The silver that can still be claimed today.
    int salary = 1000;
    std::vector<protocol::GuildMember> myGangMemberList;
    std::vector<protocol::GuildApplicant> applyList;
    /// The guilds applied to during this login.
    std::vector<std::string> hadApplyGangList;
};

} // namespace tessarune
