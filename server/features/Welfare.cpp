// The free rewards: for signing in, for time spent in the game, for levels, and stamina at meal times.

#include "protocol/welfare.h"
#include "platform/formats/Convert.h"
#include "server/world/Turn.h"

namespace tessarune::server {

namespace {

using enum Currency;

constexpr Refusal TOO_FEW_SIGN_INS{1211};

// A model or count of 0 or less gives nothing, so reward columns can be handed over unchecked.
void gainCards(Turn& turn, int modelId, int count)
{
    if (modelId > 0 && count > 0)
        turn.gainCard(modelId, count);
}

// Signing in.

constexpr int CYCLE_DAYS = 30;
constexpr int VETERAN_DAYS_SIGNED = 3;
constexpr int SIGN_IN_SILVER = 100'000;
constexpr int SIGN_IN_GOLD = 10;
/// Up to this level the client signs in by itself on the way to the hub.
constexpr int LAST_UNASKED_LEVEL = 5;

// `days` counts the sign-ins of the present cycle. They need not be on consecutive days, as a
// missed day resets nothing.
struct SignIns {
    static constexpr char KEY[] = "sign-ins";
    int days = 0;
    /// The `LocalTime::dayNumber` of the last one.
    int lastDay = 0;
    std::set<int> claimed;
    void fields(auto& io) { io(days, lastDay, claimed); }
};

/// Whether the login in which the role was created, and which begins with the story, lies behind it.
struct FirstLogin {
    static constexpr char KEY[] = "first login";
    bool past = false;
    void fields(auto& io) { io(past); }
};

int today(const Turn& turn)
{
    return turn.realm.localTime().dayNumber();
}

int stateOf(const SignIns& signIns, int day)
{
    using Day = protocol::SignInfo::Day;
    // This test comes first, because a claimed day also lies within the days signed.
    if (signIns.claimed.contains(day))
        return Day::TAKEN;
    return day <= signIns.days ? Day::CLAIMABLE : Day::AHEAD;
}

void tellSignIns(Turn& turn)
{
    const SignIns& signIns = turn.state<SignIns>();
    // The second value tells whether today's sign-in is still open.
    protocol::SignInfo info{signIns.days, signIns.lastDay != today(turn), {}};
    for (const Row& row : turn.tables["qiandaoAwards"])
        info.days.push_back({row.integer("qiandaoDay"), stateOf(signIns, row.integer("qiandaoDay"))});
    turn.reply(info);
}

void signIn(Turn& turn)
{
    SignIns& signIns = turn.state<SignIns>();
    // `exchange` stores today and returns the day before it, so a second request on the same day
    // earns nothing and is only answered.
    if (std::exchange(signIns.lastDay, today(turn)) != today(turn)) {
        // A full cycle starts afresh only when nothing in it is left to claim.
        if (signIns.claimed.size() == turn.tables["qiandaoAwards"].size())
            signIns = {.lastDay = today(turn), .claimed = {}};
        // After a fresh start this makes the count 1. While a reward of the full cycle is
        // unclaimed, the count stays at 30, but each new day still earns its silver and gold.
        signIns.days = std::min(signIns.days + 1, CYCLE_DAYS);
        turn.gain(Silver, SIGN_IN_SILVER);
        turn.gain(Gold, SIGN_IN_GOLD);
    }
    tellSignIns(turn);
}

void claimSignReward(Turn& turn, const protocol::ClaimSignReward& request)
{
    // The requested day is the key of the row here, while `tellSignIns` goes by the column
    // "qiandaoDay", so the two must agree in the table.
    const Row& row = turn.tables.row("qiandaoAwards", request.day);
    SignIns& signIns = turn.state<SignIns>();
    require(request.day <= signIns.days, TOO_FEW_SIGN_INS);
    // `insert` reports false for a day that is already in the set, so the claim is checked and
    // recorded in one step, before anything is granted.
    require(signIns.claimed.insert(request.day).second, errors::ALREADY_CLAIMED);
    turn.gain(Silver, row.integer("rewardSilver"));
    turn.gain(Gold, row.integer("rewardGold"));
    // The column lists cards as "model:count", so "301:2|302:1" gives two of 301 and one of 302.
    for (const std::string& entry : splitList(row.text("rewardSkill"), "|"))
        gainCards(turn, toInt(part(entry, ":", 0)), toInt(part(entry, ":", 1)));
    tellSignIns(turn);
}

// The online reward.

struct OnlineChain {
    static constexpr char KEY[] = "online reward";
    /// A row of "onlineAwards", until they run out.
    int next = 1;
    /// The time spent towards it in earlier logins, and when this stretch began.
    std::int64_t spent = 0;
    std::int64_t since = 0;
    void fields(auto& io) { io(next, spent, since); }

    // If the clock was set back, the stretch counts as 0 and does not eat into the time already
    // earned.
    std::int64_t spentUntil(std::int64_t now) const { return spent + std::max<std::int64_t>(now - since, 0); }
};

int secondsUntil(const Row& reward, Turn& turn)
{
    const std::int64_t spent = turn.state<OnlineChain>().spentUntil(turn.realm.now());
    return static_cast<int>(std::max<std::int64_t>(reward.integer("seconds") - spent, 0));
}

void tellOnlineReward(Turn& turn)
{
    const Row* next = turn.tables["onlineAwards"].find(turn.state<OnlineChain>().next);
    // Once the rows run out, a message with its default values tells the client that no reward is
    // next.
    turn.reply(next ? protocol::NextOnlineReward{next->id(), secondsUntil(*next, turn)}
                    : protocol::NextOnlineReward{});
}

void claimOnlineReward(Turn& turn)
{
    OnlineChain& chain = turn.state<OnlineChain>();
    // No row for `next` means that the whole chain has been claimed.
    const Row& row = need(turn.tables["onlineAwards"].find(chain.next), errors::ALREADY_CLAIMED);
    require(secondsUntil(row, turn) == 0, errors::NOT_YET);
    // `spent` is left out and so returns to 0: time beyond the requirement is not carried over. If
    // a reward needs 300 seconds and is claimed after 500, the next one still starts from nothing.
    chain = {.next = chain.next + 1, .since = turn.realm.now()};
    turn.gain(Silver, row.integer("rewardSilver"));
    turn.gain(Gold, row.integer("rewardGold"));
    turn.gain(Reputation, row.integer("rewardMeiLi"));
    turn.gain(Stamina, row.integer("rewardTiLi"));
    gainCards(turn, row.integer("rewardSkill"), row.integer("rewardSkillNum"));
    tellOnlineReward(turn);
}

// Level awards.

struct LevelAwards {
    static constexpr char KEY[] = "level awards";
    std::set<int> claimed;
    void fields(auto& io) { io(claimed); }

    // The ids in rising order, such as "1|4|5", or "0" when nothing is claimed.
    std::string text() const { return claimed.empty() ? "0" : join(claimed, "|"); }
};

void claimLevelAward(Turn& turn, const protocol::ClaimLevelAward& request)
{
    const Row& row = turn.tables.row("levelUpAward", request.awardId);
    turn.requireLevel(row.integer("level"));
    require(turn.state<LevelAwards>().claimed.insert(row.id()).second, errors::ALREADY_CLAIMED);
    turn.gain(Silver, row.integer("silverAward"));
    turn.gain(Gold, row.integer("goldAward"));
    turn.gain(Reputation, row.integer("reputationAward"));
    // This column holds a single card, with an underscore between model and count: "301_2" gives
    // two of 301.
    gainCards(turn, toInt(part(row.text("itemAward"), "_", 0)), toInt(part(row.text("itemAward"), "_", 1)));
    turn.reply(protocol::ClaimedLevelAwards{turn.state<LevelAwards>().text()});
}

// Free stamina.

constexpr int MEAL_STAMINA = 40;
constexpr int MEAL_HOURS = 2;
// Meal times run from 12 to 14, 18 to 20 and 22 to 24 o'clock. `presentMeal` does not wrap around
// midnight, so a start after 22 would lose the hours of the next day.
constexpr int MEAL_STARTS[] = {12, 18, 22};

// Meals are told apart by their starting hour, so each can be taken once a day.
struct Meals {
    static constexpr char KEY[] = "meals";
    std::set<int> takenToday;
    void fields(auto& io) { io(takenToday); }
};

/// The hour at which the present meal time began.
std::optional<int> presentMeal(const Turn& turn)
{
    const int hour = turn.realm.localTime().hour;
    for (const int start : MEAL_STARTS) {
        if (hour >= start && hour < start + MEAL_HOURS)
            return start;
    }
    return std::nullopt;
}

void tellMeal(Turn& turn)
{
    using Info = protocol::FreeStaminaInfo;
    // Outside the meal times the state stays at this value, even after the last meal of the day.
    Info info{Info::NOT_YET, MEAL_STAMINA};
    if (const auto meal = presentMeal(turn))
        info.state = turn.state<Meals>().takenToday.contains(*meal) ? Info::TAKEN : Info::CLAIMABLE;
    turn.reply(info);
}

void takeMeal(Turn& turn)
{
    const auto meal = presentMeal(turn);
    require(meal.has_value(), errors::NOT_YET);
    require(turn.state<Meals>().takenToday.insert(*meal).second, errors::ALREADY_CLAIMED);
    turn.gain(Stamina, MEAL_STAMINA);
    turn.reply(protocol::FreeStaminaTaken{protocol::FreeStaminaInfo::TAKEN, MEAL_STAMINA});
}

} // namespace

void addWelfare(Rules& rules)
{
    rules.on(protocol::AskSignIn::code, tellSignIns);
    rules.on(protocol::SignIn::code, signIn);
    rules.on(claimSignReward);
    rules.roleCreated.add([](Turn& turn) {
        // The three days can be claimed at once. As the last sign-in is set to today, the next one
        // counts only from tomorrow.
        if (turn.realm.isVeteran() && !turn.player.simulated)
            turn.state<SignIns>() = {.days = VETERAN_DAYS_SIGNED, .lastDay = today(turn), .claimed = {}};
    });
    // The hub may look for a tutorial before that request is answered, so a returning beginner signs in now.
    rules.loggedIn.add([](Turn& turn) {
        // False in the login that created the role, and true in every later one.
        const bool returning = std::exchange(turn.state<FirstLogin>().past, true);
        if (returning && turn.player.level() <= LAST_UNASKED_LEVEL)
            signIn(turn);
    });
    // Beginners are left out: a returning one has already had this message from `signIn`.
    rules.ready.add([](Turn& turn) {
        if (turn.player.level() > LAST_UNASKED_LEVEL)
            tellSignIns(turn);
    });

    rules.on(protocol::ClaimOnlineReward::code, claimOnlineReward);
    rules.loggedIn.add([](Turn& turn) { turn.state<OnlineChain>().since = turn.realm.now(); });
    rules.ready.add(tellOnlineReward);
    rules.loggedOut.add([](Turn& turn) {
        OnlineChain& chain = turn.state<OnlineChain>();
        chain.spent = chain.spentUntil(turn.realm.now());
    });

    rules.on(claimLevelAward);
    // The role's own data carries the claimed awards, in the same text that answers a claim.
    rules.roleInfo.add([](Turn& turn, protocol::RoleInfo& role) {
        role.claimedLevelAwards = turn.state<LevelAwards>().text();
    });

    rules.on(protocol::AskFreeStamina::code, tellMeal);
    rules.on(protocol::TakeFreeStamina::code, takeMeal);
    rules.newDay.add([](Turn& turn) { turn.state<Meals>() = {}; });
}

} // namespace tessarune::server
