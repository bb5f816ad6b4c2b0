// Friendship, which is always mutual, private lines, the name search and the look at another player's team.

#include "server/features/Friends.h"

#include "platform/formats/Convert.h"
#include "server/features/Beast.h"
#include "server/features/Chat.h"
#include "server/world/Attributes.h"
#include "server/world/Turn.h"

#include <algorithm>

namespace tessarune::server {

namespace {

constexpr std::size_t MOST_FRIENDS = 50;
constexpr std::size_t MOST_WAITING_LINES = 20;
constexpr std::size_t MOST_FOUND = 20;

constexpr Refusal ALREADY_FRIENDS{1311};
constexpr Refusal TOO_MANY_FRIENDS{1312};
constexpr Refusal THEY_HAVE_TOO_MANY{1313};
constexpr Refusal NOT_A_FRIEND{1314};

// One player's side of their friendships, kept under KEY. A friendship is two entries, one in each
// player's list, so whatever changes one side must change the other too.
struct Friendships {
    static constexpr char KEY[] = "friends";
    std::vector<std::string> uids;
    /// The lines that came while the player was away, by their sender.
    std::map<std::string, std::vector<PlayerText>> waiting;

    bool has(const std::string& uid) const { return std::ranges::count(uids, uid) > 0; }
    void fields(auto& io) { io(uids, waiting); }
};

// The summary is built from the friend's present data on each call, so names and levels in the
// list are never stored copies that could go stale.
protocol::Relation friendshipWith(Realm& realm, const std::string& uid)
{
    return {summaryOf(realm.tables(), realm.player(uid)), protocol::Relation::FRIEND};
}

// Runs at login. The list goes out before the waiting lines, so the senders are already listed
// when their lines arrive.
void sendFriends(Turn& turn)
{
    protocol::RelationList list;
    for (const std::string& uid : turn.state<Friendships>().uids)
        list.relations.push_back(friendshipWith(turn.realm, uid));
    turn.send(list);
    // The exchange leaves an empty map behind while the old one is sent, so the lines are
    // delivered once and not again at the next login.
    for (auto& [uid, lines] : std::exchange(turn.state<Friendships>().waiting, {}))
        turn.send(protocol::FriendLines{uid, std::move(lines)});
}

/// Finds by any part of the name those who are there to be met: the connected and the simulated.
void search(Turn& turn, const protocol::SearchPlayers& request)
{
    protocol::PlayersFound found;
    for (const Player* player : turn.realm.players()) {
        const bool isThere = player->simulated || turn.realm.isOnline(player->uid);
        if (!isThere || !contains(player->name.plain(), request.name.plain()))
            continue;
        // An exact match goes to the front and the rest follow in the realm's order. With 30
        // matches of which the last is exact, it still ends up first and so survives the cut to 20
        // below, which therefore has to come after the loop.
        const auto place = player->name == request.name ? found.players.begin() : found.players.end();
        found.players.insert(place, summaryOf(turn.tables, *player));
    }
    found.players.resize(std::min(found.players.size(), MOST_FOUND));
    turn.send(found);
}

// Enters the friendship on one side only, in the list of `uid`, and tells that player. The caller
// chooses the refusal for a full list, because the same check serves for the player who asks and
// for the one who is asked. A list of 49 takes one more; a list of 50 refuses.
void link(Realm& realm, const std::string& uid, const std::string& friendUid, Refusal whenFull)
{
    Friendships& friendships = realm.editOf<Friendships>(uid);
    require(!friendships.has(friendUid), ALREADY_FRIENDS);
    require(friendships.uids.size() < MOST_FRIENDS, whenFull);
    friendships.uids.push_back(friendUid);
    realm.send(uid, protocol::RelationChanged{friendshipWith(realm, friendUid)});
}

void unlink(Realm& realm, const std::string& uid, const std::string& friendUid)
{
    Friendships& friendships = realm.editOf<Friendships>(uid);
    require(std::erase(friendships.uids, friendUid) > 0, NOT_A_FRIEND);
    // Lines from a former friend that were not yet delivered go too, or they would still arrive at
    // the next login.
    friendships.waiting.erase(friendUid);
    realm.send(uid, protocol::RelationRemoved{friendUid});
}

void addFriend(Turn& turn, const protocol::AddFriend& request)
{
    // Without this check a player could be entered in their own list.
    require(request.uid != turn.player.uid, errors::NOT_ALLOWED);
    link(turn.realm, turn.player.uid, request.uid, TOO_MANY_FRIENDS);
    link(turn.realm, request.uid, turn.player.uid, THEY_HAVE_TOO_MANY);
}

void removeFriend(Turn& turn, const protocol::RemoveRelation& request)
{
    unlink(turn.realm, turn.player.uid, request.uid);
    unlink(turn.realm, request.uid, turn.player.uid);
}

// A line takes one of three ways: straight to a friend who is connected, into the waiting lines of
// one who is away, or nowhere when the friend is simulated, since nobody would log in to read it.
void sayToFriend(Turn& turn, const protocol::SayToFriend& request)
{
    require(turn.state<Friendships>().has(request.uid), NOT_A_FRIEND);
    requireChatLine(request.text);
    if (turn.realm.isOnline(request.uid)) {
        turn.realm.send(request.uid, protocol::FriendLines{turn.player.uid, {request.text}});
    } else if (!turn.realm.player(request.uid).simulated) {
        auto& lines = turn.realm.editOf<Friendships>(request.uid).waiting[turn.player.uid];
        lines.push_back(request.text);
        // Counted for each sender separately. The 21st line from the same friend pushes out that
        // friend's oldest, so the latest 20 remain and other senders lose nothing.
        if (lines.size() > MOST_WAITING_LINES)
            lines.erase(lines.begin());
    }
}

protocol::OtherRole describe(const Tables& tables, const Player& player, const Hero& hero)
{
    const bool isMain = player.isMain(hero);
    protocol::OtherRole role;
    role.uid = hero.uid;
    role.isMain = isMain;
    // The main role goes by the player's own name; other heroes take the name of their model from
    // the tables.
    role.name = isMain ? player.name : PlayerText(std::string(modelOf(tables, player, hero).text("name")));
    role.modelId = hero.modelId;
    role.level = hero.level;
    role.power = attributesOf(tables, player, hero).power();
    role.grade = hero.grade;
    for (const auto& [itemId, level] : hero.elements)
        role.items.push_back({itemId, level});
    // Cards are held by the player and not by the hero, so the worn ones are picked out by the
    // wearer's uid.
    for (const Card& card : player.cards) {
        if (card.wearer == hero.uid)
            role.cards.push_back({card.modelId, card.expOrGrade, card.strengthLevel});
    }
    return role;
}

// Works for any uid the realm knows, friend or not, and shows only the heroes in the line-up, not
// those on the bench.
void showTeam(Turn& turn, const protocol::AskOtherPlayer& request)
{
    const Player& other = turn.realm.player(request.uid);
    protocol::OtherPlayerInfo info{beastLevelOf(turn.tables, other), {}};
    for (const Hero* hero : other.lineUp())
        info.roles.push_back(describe(turn.tables, other, *hero));
    turn.send(info);
}

} // namespace

protocol::PlayerSummary summaryOf(const Tables& tables, const Player& player)
{
    const int sex = tables.row("role", player.leaderId()).integer("sex");
    return {player.uid, player.name, sex, player.leaderId(), player.level()};
}

void addFriends(Rules& rules)
{
    rules.on(search);
    rules.on(addFriend);
    rules.on(removeFriend);
    rules.on(sayToFriend);
    rules.on(showTeam);
    // The list is sent unasked at login; later changes arrive singly from link and unlink.
    rules.loggedIn.add(sendFriends);
}

} // namespace tessarune::server
