// Guilds: the list, founding, applications, membership and the daily salary.

#include "protocol/guilds.h"
#include "platform/formats/Convert.h"
#include "server/features/Chat.h"
#include "server/features/Friends.h"
#include "server/world/Turn.h"

#include <algorithm>

namespace tessarune::server {

namespace {

using protocol::GuildMember;

constexpr std::size_t LONGEST_NAME = 10;
constexpr std::size_t MOST_APPLICANTS = 50;
constexpr std::size_t SIMULATED_APPLICANTS = 3;
constexpr int SALARY_PER_LEVEL = 1000;
/// Each claim of the salary contributes to the guild, which grows by its members' contributions.
constexpr int CONTRIBUTION_PER_CLAIM = 10;
constexpr int CONTRIBUTION_PER_LEVEL = 500;
constexpr int HIGHEST_LEVEL = 10;
/// A simulated master takes this long to accept an applicant.
constexpr int SECONDS_TO_ACCEPT = 10;

constexpr Refusal HAS_GUILD{1321};
constexpr Refusal NO_GUILD{1322};
constexpr Refusal NOT_MASTER{1323};
constexpr Refusal GUILD_FULL{1324};
constexpr Refusal BAD_NAME{1325};
constexpr Refusal NAME_TAKEN{1326};
constexpr Refusal GUILD_GONE{1327};
constexpr Refusal NOT_AN_APPLICANT{1328};
constexpr Refusal MASTER_STAYS{1329};
constexpr Refusal TOO_MANY_APPLICANTS{1330};

// Members and applicants are kept by uid alone; names and levels are looked up when a list is
// sent. A player belongs to at most one guild: founding and applying are refused to members, and
// enrol withdraws what applications are left.
struct Guild {
    std::string id;
    PlayerText name;
    std::string master;
    /// Each member's uid, the master's too, with their contribution.
    std::map<std::string, int> members;
    /// Each applicant's uid, with the time of the application.
    std::map<std::string, std::int64_t> applicants;
    /// By all members, past and present.
    int contributed = 0;

    // A guild starts at level 1 and gains one for each full 500: 1200 contributed gives 1 + 2 = 3,
    // and from 4500 on it stays at 10. The total never falls when a member leaves, so neither does
    // the level.
    int level() const { return std::min(1 + contributed / CONTRIBUTION_PER_LEVEL, HIGHEST_LEVEL); }
    bool isFull() const { return std::ssize(members) >= protocol::MAX_GUILD_MEMBERS; }
    void fields(auto& io) { io(id, name, master, members, applicants, contributed); }
};

struct Guilds {
    static constexpr char KEY[] = "guilds";
    std::vector<Guild> all;
    // Counts up with each founding and is not lowered by a dismissal, so an id is not given out
    // twice.
    int lastSerial = 0;
    void fields(auto& io) { io(all, lastSerial); }
};

/// It belongs to the player, so that a change of guild pays no second salary.
struct Salary {
    static constexpr char KEY[] = "guildSalary";
    bool claimedToday = false;
    void fields(auto& io) { io(claimedToday); }
};

/// Null when the player has none.
auto* guildOf(auto& guilds, const std::string& uid)
{
    const auto found =
        std::ranges::find_if(guilds.all, [&](const Guild& guild) { return guild.members.contains(uid); });
    return found == guilds.all.end() ? nullptr : &*found;
}

bool hasGuild(Realm& realm, const std::string& uid)
{
    return guildOf(realm.read<Guilds>(), uid) != nullptr;
}

Guild& ownGuild(Turn& turn)
{
    return need(guildOf(turn.realm.edit<Guilds>(), turn.player.uid), NO_GUILD);
}

Guild& masteredGuild(Turn& turn)
{
    Guild& guild = ownGuild(turn);
    require(guild.master == turn.player.uid, NOT_MASTER);
    return guild;
}

// 0 means already claimed today. It can't mean anything else, since the level is at least 1: a
// guild of level 3 pays 3000.
int salaryOf(Turn& turn, const Guild& guild)
{
    return turn.state<Salary>().claimedToday ? 0 : SALARY_PER_LEVEL * guild.level();
}

void sendHall(Turn& turn, const Guild& guild)
{
    protocol::MyGuild hall{guild.id, guild.name, guild.level(), salaryOf(turn, guild), {}};
    for (const auto& [uid, contribution] : guild.members) {
        const Player& member = turn.realm.player(uid);
        const int position = uid == guild.master ? GuildMember::MASTER : GuildMember::ORDINARY;
        hall.members.push_back({uid, member.name, position, member.level(), contribution});
    }
    turn.reply(hall);
}

// The list goes to the guild's master, whoever caused it, so apply can use it to show the master a
// new applicant.
void sendApplicants(Realm& realm, const Guild& guild)
{
    protocol::ApplicantList list;
    for (const auto& [uid, since] : guild.applicants) {
        const protocol::PlayerSummary applicant = summaryOf(realm.tables(), realm.player(uid));
        list.applicants.push_back({uid, applicant.name, applicant.sex, applicant.level});
    }
    realm.send(guild.master, list);
}

void tellMembers(Realm& realm, const Guild& guild, const protocol::Coded auto& message)
{
    for (const auto& [uid, contribution] : guild.members)
        realm.send(uid, message);
}

/// The hall itself would open on their screen, so a player hears of a decision in the chat.
void tellDecision(Realm& realm, const std::string& uid, const Guild& guild, std::string_view decision)
{
    sendSystemText(realm, uid,
                   fmt::format("帮会<font color='#ff7000'>{}</font>{}", guild.name.markup(), decision));
}

/// Also withdraws all the player's applications.
void enrol(Realm& realm, Guild& guild, const std::string& uid)
{
    require(!guild.isFull(), GUILD_FULL);
    guild.members[uid] = 0;
    // The guild just joined is among those searched, so its own application is cleared here too.
    // Each master who loses an applicant is told.
    for (Guild& other : realm.edit<Guilds>().all) {
        if (other.applicants.erase(uid) > 0)
            realm.send(other.master, protocol::ApplicantRemoved{uid});
    }
}

void admit(Realm& realm, Guild& guild, const std::string& uid)
{
    enrol(realm, guild, uid);
    tellDecision(realm, uid, guild, "同意了你的申请");
}

// Serves both for leaving and for being removed. The master can do neither, so a guild always has
// its master among its members; the way out for a master is to dismiss the guild.
void expel(Realm& realm, Guild& guild, const std::string& uid)
{
    require(uid != guild.master, MASTER_STAYS);
    require(guild.members.contains(uid), errors::NO_SUCH_PLAYER);
    // Told before the erasure, so that the one who goes gets the message as well.
    tellMembers(realm, guild, protocol::MemberRemoved{uid});
    guild.members.erase(uid);
}

// The master is enrolled like any other member, which also withdraws the applications they had
// elsewhere. The returned reference points into the vector and may be invalid after the next
// founding.
Guild& establish(Realm& realm, const PlayerText& name, const std::string& master)
{
    Guilds& guilds = realm.edit<Guilds>();
    Guild& guild = guilds.all.emplace_back();
    guild.id = fmt::format("guild{}", ++guilds.lastSerial);
    guild.name = name;
    guild.master = master;
    enrol(realm, guild, master);
    return guild;
}

void attractApplicants(Realm& realm, Guild& guild)
{
    std::vector<const Player*> players = realm.simulatedPlayers();
    realm.random().shuffle(players);
    for (const Player* player : players) {
        // The limit counts all applicants, not just the simulated: a guild where two players are
        // already waiting attracts one more, and one with three attracts none.
        if (guild.applicants.size() < SIMULATED_APPLICANTS && !hasGuild(realm, player->uid))
            guild.applicants.emplace(player->uid, realm.now());
    }
}

void sendPage(Turn& turn, const protocol::AskGuildPage& request)
{
    // A copy is sorted, so the stored order stays that of founding; the stable sort keeps that
    // order among guilds of equal level.
    std::vector<Guild> guilds = turn.realm.read<Guilds>().all;
    std::ranges::stable_sort(guilds, std::greater(), &Guild::level);
    const auto total = static_cast<int>(guilds.size());
    // Brings any requested page into range. With 21 guilds and 10 to a page, the last page is 20 /
    // 10 + 1 = 3, so a request for page 99 shows page 3. Without guilds it is page 1, which is
    // then empty.
    const int page = std::clamp(request.page, 1, std::max(total - 1, 0) / protocol::GUILDS_PER_PAGE + 1);

    protocol::GuildList list{total, page, {}};
    const int end = std::min(page * protocol::GUILDS_PER_PAGE, total);
    for (int index = (page - 1) * protocol::GUILDS_PER_PAGE; index < end; ++index) {
        const Guild& guild = guilds[index];
        list.guilds.push_back({guild.id, guild.name, guild.level(), guild.master,
                               turn.realm.player(guild.master).name, static_cast<int>(guild.members.size())});
    }
    turn.send(list);
}

void sendHallOrList(Turn& turn)
{
    if (const Guild* guild = guildOf(turn.realm.read<Guilds>(), turn.player.uid))
        sendHall(turn, *guild);
    else
        sendPage(turn, {.page = 1});
}

void found(Turn& turn, const protocol::FoundGuild& request)
{
    // The name is trimmed before the checks, so that blanks around it neither count towards its
    // length nor make a taken name look new.
    const PlayerText name(trim(request.name.plain()));
    require(!hasGuild(turn.realm, turn.player.uid), HAS_GUILD);
    require(isOneLine(name, LONGEST_NAME), BAD_NAME);
    require(std::ranges::count(turn.realm.read<Guilds>().all, name, &Guild::name) == 0, NAME_TAKEN);
    turn.pay(Currency::Gold, protocol::GUILD_PRICE);
    Guild& guild = establish(turn.realm, name, turn.player.uid);
    attractApplicants(turn.realm, guild);
    sendHall(turn, guild);
}

void dismiss(Turn& turn)
{
    // A copy, as the erasure below overwrites or destroys the guild in the vector while its id is
    // still being compared. The members are told first, from the same copy. Applications to the
    // guild vanish with it.
    const Guild guild = masteredGuild(turn);
    tellMembers(turn.realm, guild, protocol::GuildDismissed{});
    std::erase_if(turn.realm.edit<Guilds>().all, [&](const Guild& other) { return other.id == guild.id; });
}

void apply(Turn& turn, const protocol::ApplyToGuild& request)
{
    require(!hasGuild(turn.realm, turn.player.uid), HAS_GUILD);
    std::vector<Guild>& guilds = turn.realm.edit<Guilds>().all;
    const auto guild = std::ranges::find(guilds, request.gid, &Guild::id);
    require(guild != guilds.end(), GUILD_GONE);
    require(!guild->isFull(), GUILD_FULL);
    // A repeated application changes nothing: emplace keeps the first entry, so the waiting time
    // for a simulated master does not start anew.
    guild->applicants.emplace(turn.player.uid, turn.realm.now());
    require(guild->applicants.size() <= MOST_APPLICANTS, TOO_MANY_APPLICANTS);
    turn.send(protocol::GuildApplied{guild->id});
    sendApplicants(turn.realm, *guild);
}

// The new member is told in the chat, and the applicant leaves the master's list through enrol, so
// only the hall with its new member remains to be sent.
void accept(Turn& turn, const protocol::AcceptApplicant& request)
{
    Guild& guild = masteredGuild(turn);
    require(guild.applicants.contains(request.uid), NOT_AN_APPLICANT);
    admit(turn.realm, guild, request.uid);
    sendHall(turn, guild);
}

void refuse(Turn& turn, const protocol::RefuseApplicant& request)
{
    Guild& guild = masteredGuild(turn);
    require(guild.applicants.erase(request.uid) > 0, NOT_AN_APPLICANT);
    turn.send(protocol::ApplicantRemoved{request.uid});
    tellDecision(turn.realm, request.uid, guild, "拒绝了你的申请");
}

void removeMember(Turn& turn, const protocol::RemoveMember& request)
{
    Guild& guild = masteredGuild(turn);
    expel(turn.realm, guild, request.uid);
    tellDecision(turn.realm, request.uid, guild, "已将你逐出");
}

void claimSalary(Turn& turn)
{
    Guild& guild = ownGuild(turn);
    // Worked out before the claim is noted and the contribution added: afterwards it would be 0.
    // If this claim lifts the guild to a new level, the higher salary begins with the next one.
    const int silver = salaryOf(turn, guild);
    require(silver > 0, errors::ALREADY_CLAIMED);
    turn.state<Salary>().claimedToday = true;
    turn.gain(Currency::Silver, silver);
    // Entered twice, as the member's own share is lost when they leave while the guild's total
    // remains.
    guild.members[turn.player.uid] += CONTRIBUTION_PER_CLAIM;
    guild.contributed += CONTRIBUTION_PER_CLAIM;
    sendHall(turn, guild);
}

// A new day allows the next claim and, for the master of a guild with room, brings fresh simulated
// applicants up to their limit. For ordinary members only the claim is reset.
void beginDay(Turn& turn)
{
    turn.state<Salary>() = {};
    const Guild* guild = guildOf(turn.realm.read<Guilds>(), turn.player.uid);
    if (guild && guild->master == turn.player.uid && !guild->isFull())
        attractApplicants(turn.realm, ownGuild(turn));
}

/// A simulated master accepts whoever has waited long enough.
void answerApplication(Turn& turn)
{
    Realm& realm = turn.realm;
    const std::vector<Guild>& guilds = realm.read<Guilds>().all;
    // Runs on the player's own tick and looks only at their applications. One made at second 100
    // is accepted on the first tick from 110 on, if the guild has room and its master is
    // simulated. Of several willing guilds the first in the list gets the player.
    const auto willing = std::ranges::find_if(guilds, [&](const Guild& guild) {
        const auto application = guild.applicants.find(turn.player.uid);
        return application != guild.applicants.end() &&
               realm.now() >= application->second + SECONDS_TO_ACCEPT && !guild.isFull() &&
               realm.player(guild.master).simulated;
    });
    if (willing != guilds.end()) {
        // The search ran on the read-only list, so the guild is found again by its index in the
        // editable one.
        const auto index = static_cast<std::size_t>(willing - guilds.begin());
        admit(realm, realm.edit<Guilds>().all[index], turn.player.uid);
    }
}

/// The strongest simulated players lead these; the weakest are left free to apply to the players' guilds.
void foundSimulatedGuilds(Realm& realm)
{
    constexpr std::pair<const char*, int> SIZES[] = {{"玉虚宫", 20},  {"碧游宫", 5},   {"西岐义军", 4},
                                                     {"朝歌禁卫", 3}, {"梅山七圣", 3}, {"金鳌岛", 2},
                                                     {"轩辕坟", 1}};
    // Players are taken from the back, so this counts on the list being ordered from weakest to
    // strongest. The sizes add up to 38, and at least that many simulated players must exist.
    std::vector<const Player*> players = realm.simulatedPlayers();
    const auto strongest = [&] {
        const std::string uid = players.back()->uid;
        players.pop_back();
        return uid;
    };
    // All guilds are founded before any is filled: the leaders are thus the seven strongest, and
    // the references taken below aren't upset by a growing vector.
    for (const auto& [name, size] : SIZES)
        establish(realm, PlayerText(name), strongest());
    for (std::size_t index = 0; index < std::size(SIZES); ++index) {
        // The index serves for both lists, which holds only because no guild exists before these
        // are founded.
        Guild& guild = realm.edit<Guilds>().all[index];
        while (std::ssize(guild.members) < SIZES[index].second)
            enrol(realm, guild, strongest());
        for (auto& [uid, contribution] : guild.members) {
            // As if each member had claimed 15 to 30 times, which is 150 to 300 each. The guild of
            // 20 gets 3000 to 6000 and so starts at level 7 at least; the guild of one stays at
            // level 1.
            contribution = CONTRIBUTION_PER_CLAIM * realm.random().between(15, 30);
            guild.contributed += contribution;
        }
    }
}

} // namespace

void addGuilds(Rules& rules)
{
    // Handlers that take nothing from the message are entered under its code; the others have the
    // message as a parameter.
    rules.on(protocol::AskGuild::code, sendHallOrList);
    rules.on(sendPage);
    rules.on(found);
    rules.on(protocol::DismissGuild::code, dismiss);
    rules.on(apply);
    rules.on(accept);
    rules.on(refuse);
    rules.on(removeMember);
    rules.on(protocol::AskApplicants::code,
             [](Turn& turn) { sendApplicants(turn.realm, masteredGuild(turn)); });
    rules.on(protocol::LeaveGuild::code,
             [](Turn& turn) { expel(turn.realm, ownGuild(turn), turn.player.uid); });
    rules.on(protocol::ClaimGuildSalary::code, claimSalary);
    rules.founded.add(foundSimulatedGuilds);
    rules.newDay.add(beginDay);
    rules.playerTick.add(answerApplication);
}

} // namespace tessarune::server
