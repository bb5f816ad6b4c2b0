/*
 * Answers questions about the guild data, orders the members and clears what belongs to a lost
 * guild.
 */
#include "game/modules/gang/model/GangModel.h"

#include "game/global/proxy/DataModelProxy.h"

#include <algorithm>

namespace tessarune {

bool GangModel::isImMaster() const
{
    return std::ranges::any_of(myGangMemberList, [](const protocol::GuildMember& member) {
        return member.mId == dataProxy().mainRoleUid() && member.position == POS_MASTER;
    });
}

bool GangModel::hasAppliedTo(const std::string& gid) const
{
    return std::ranges::find(hadApplyGangList, gid) != hadApplyGangList.end();
}

void GangModel::sortMembers()
{
    // The smallest tuple comes first, so level and contribution are negated: levels 30 and 25
    // become -30 and -25, which puts 30 ahead. Full ties keep their order.
    std::ranges::stable_sort(myGangMemberList, {}, [](const protocol::GuildMember& member) {
        return std::tuple(member.position, -std::int64_t{member.lv}, -std::int64_t{member.contribute});
    });
}

// The page of all guilds and the salary stay as they are.
void GangModel::forgetGang()
{
    myGangId.clear();
    myGangNane = {};
    myGangLv = 0;
    myGangMemberList.clear();
    applyList.clear();
    hadApplyGangList.clear();
}

GangModel& DataModelProxy::gangModel()
{
    return model<GangModel>();
}

} // namespace tessarune
