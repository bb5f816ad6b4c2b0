/*
 * Applies the server's friend messages to the friend map, which is keyed by player uid, and
 * announces the results. Changes, removals and friends' lines reach the model before their
 * notification goes out, so listeners can read the new state there. The full list and strangers'
 * messages alter the map without a notification, while search results are passed on without
 * entering it.
 */
#include "game/modules/friends/command/FriendCommand.h"

#include "game/global/common/Lang.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/global/tips/ToolTip.h"
#include "game/global/utils/HtmlTool.h"
#include "game/modules/friends/Notifications.h"
#include "game/modules/friends/model/FriendModel.h"
#include "platform/bus/Facade.h"
#include "protocol/friends.h"

namespace tessarune {

namespace {

// Returns a reference, so `put` and `remove` work on the model's own map and not on a copy.
auto& friendMap()
{
    return dataProxy().friendModel().friendMap;
}

// Overwrites the summary fields and the type only. Private lines and the tip flag stay as they
// were, so the caller decides their fate by passing a new record or a held one.
std::shared_ptr<FriendVo> fill(std::shared_ptr<FriendVo> record, const protocol::PlayerSummary& player,
                               int type)
{
    record->uuid = player.uid;
    record->name = player.name;
    record->sex = player.sex;
    record->setJob(player.job);
    record->level = player.level;
    record->type = type;
    return record;
}

/// A record that is held already is replaced whole, private lines and all.
void parseFriend(const protocol::Relation& relation)
{
    friendMap().put(relation.player.uid, fill(std::make_shared<FriendVo>(), relation.player, relation.type));
}

// Merges into the map: relations that the message does not mention stay.
void onList(const protocol::RelationList& message)
{
    for (const protocol::Relation& relation : message.relations)
        parseFriend(relation);
}

void onChanged(const protocol::RelationChanged& message)
{
    const protocol::PlayerSummary& player = message.relation.player;
    parseFriend(message.relation);
    // The tip is for new friends only, but the notification below goes out for every type of
    // relation.
    if (message.relation.type == FriendModel::TYPE_FRIEND)
        simpleTip(Lang::jj("success_add") + HtmlTool::getFont(player.name.markup(), 22, "#ffff00") +
                  Lang::jj("be_friend") + "！");
    sendNotification(friends::UPDATED, player.uid);
}

void onRemoved(const protocol::RelationRemoved& message)
{
    // Null if no such relation was held; the notification is still sent then, with empty text.
    const std::shared_ptr<FriendVo> removed = friendMap().remove(message.uid);
    sendNotification(friends::DELED, removed ? std::to_string(removed->type) : std::string());
}

void onFriendLines(const protocol::FriendLines& message)
{
    const std::shared_ptr<FriendVo> record = friendMap().getOr(message.uid);
    // Lines from a player without a record are dropped, and nobody is notified.
    if (!record)
        return;
    friends::ArrivedLines arrived{message.uid, {}};
    for (const PlayerText& line : message.lines) {
        record->addChat(line);
        // Set per line, so a message without lines leaves the flag alone.
        record->isNeedTip = true;
        arrived.content.push_back({line});
    }
    sendNotification(friends::CHAT_FRIEND, arrived);
}

/// No screen shows a stranger's lines, so only the stranger is kept.
void onStrangerLines(const protocol::StrangerLines& message)
{
    const std::string& uid = message.player.uid;
    // A held record is updated in place and keeps its private lines, unlike in `parseFriend`; the
    // new one serves only when none is held.
    const auto record = friendMap().getOr(uid, std::make_shared<FriendVo>());
    friendMap().put(uid, fill(record, message.player, FriendModel::TYPE_STRANGER));
}

void onFound(const protocol::PlayersFound& message)
{
    FriendList list;
    for (const protocol::PlayerSummary& player : message.players) {
        // Leaves out the player's own entry, so a search that finds nobody else ends in an empty
        // list and the tip below.
        if (player.uid != dataProxy().mainRoleUid())
            list.push_back(fill(std::make_shared<FriendVo>(), player, FriendModel::TYPE_STRANGER));
    }
    // Sent for an empty list too, so that the search panel learns of a search without results.
    sendNotification(friends::SHOW_SEARCH_RESULT, list);
    if (list.empty())
        simpleTip("查不到此人，或者不在线");
}

} // namespace

void FriendCommand::receive(const protocol::Packet& packet)
{
    dispatch(packet, onList, onChanged, onRemoved, onFriendLines, onStrangerLines, onFound);
}

} // namespace tessarune
