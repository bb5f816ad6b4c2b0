/*
 * Applies the server's guild messages to GangModel and announces the result. Each handler takes
 * one message type, writes to the model and then sends a notification; the write comes first
 * because the notifications carry no data. Whole lists replace the old ones, while a single
 * application or removal edits the list in place. Dismissal of the guild and removal of the player
 * both end in loseGang.
 */
#include "game/modules/gang/command/GangCommand.h"

#include "game/global/common/Lang.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/global/tips/ToolTip.h"
#include "game/global/utils/HtmlTool.h"
#include "game/modules/gang/Notifications.h"
#include "game/modules/gang/model/GangModel.h"
#include "platform/bus/Facade.h"

#include <algorithm>

namespace tessarune {

namespace {

GangModel& model()
{
    return dataProxy().gangModel();
}

void loseGang()
{
    model().forgetGang();
    sendNotification(gang::HIDE);
}

void onList(const protocol::GuildList& message)
{
    model().totalGangNum = message.total;
    model().currentPage = message.page;
    model().curPageGangList = message.guilds;
    sendNotification(gang::RESET_GANG_LIST);
}

void onMyGuild(const protocol::MyGuild& message)
{
    model().myGangId = message.gid;
    model().myGangNane = message.name;
    model().myGangLv = message.level;
    model().salary = message.salary;
    model().myGangMemberList = message.members;
    sendNotification(gang::RESET_MY_GANG);
}

void onDismissed(const protocol::GuildDismissed&)
{
    simpleTip(Lang::jj("gang_is_none_success"));
    loseGang();
}

void onApplied(const protocol::GuildApplied& message)
{
    // A repeated answer for the same guild adds no second entry. The list is announced either way,
    // since its rows show whether the player has applied.
    if (!model().hasAppliedTo(message.gid))
        model().hadApplyGangList.push_back(message.gid);
    sendNotification(gang::RESET_GANG_LIST);
}

void onApplicantRemoved(const protocol::ApplicantRemoved& message)
{
    std::erase_if(model().applyList, [&](const auto& applicant) { return applicant.uuid == message.uid; });
    sendNotification(gang::UPDATE_APPLY_LIST);
}

void onMemberRemoved(const protocol::MemberRemoved& message)
{
    // The player's own removal wipes the guild data as a whole, so the member list needs no edit.
    if (message.uid == dataProxy().mainRoleUid())
        return loseGang();

    auto& members = model().myGangMemberList;
    const auto isRemoved = [&](const protocol::GuildMember& member) { return member.mId == message.uid; };
    // The name is read before the erase, which destroys the entry. An unknown uid gives no tip,
    // but the update is still announced.
    if (const auto member = std::ranges::find_if(members, isRemoved); member != members.end())
        simpleTip(HtmlTool::getFont(member->name.markup(), 22, "#ffff00") + Lang::jj("get_out_gang"));
    std::erase_if(members, isRemoved);
    sendNotification(gang::UPDATE_MEMBER_LIST);
}

void onApplicants(const protocol::ApplicantList& message)
{
    model().applyList = message.applicants;
    sendNotification(gang::UPDATE_APPLY_LIST);
}

} // namespace

void GangCommand::receive(const protocol::Packet& packet)
{
    dispatch(packet, onList, onMyGuild, onDismissed, onApplied, onApplicantRemoved, onMemberRemoved,
             onApplicants);
}

} // namespace tessarune
