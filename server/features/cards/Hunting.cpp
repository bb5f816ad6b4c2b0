// The card hunt: five stages, each hunt leading one stage on or back to the first.

#include "protocol/cards.h"
#include "protocol/workshop.h"
#include "server/features/cards/Cards.h"
#include "server/features/cards/Lots.h"
#include "server/world/Rules.h"
#include "server/world/Turn.h"

#include <algorithm>

namespace tessarune::server {

namespace {

using protocol::HuntFind;

constexpr Refusal NO_HUNT_SPACE{1109};
constexpr Refusal STAGE_NOT_REACHED{1110};
constexpr Refusal NO_NEED_TO_SUMMON{1111};

constexpr int HUNT_SPACE = 20;
constexpr int SUMMON_STAGE = 4;
constexpr int FAILURE_CARD = 1000;
constexpr int FIRST_FRAGMENT = 40000;
constexpr int LAST_SUMMONED_FRAGMENT = 40015;

// The player's progress in the hunt. Each find has a place of its own from 1 to 20, which it keeps
// when others are removed.
struct Hunter {
    static constexpr char KEY[] = "card hunt";
    int stage = 1;
    std::vector<HuntFind> finds;
    void fields(auto& io) { io(stage, finds); }
};

/// Puts a find on the first free place.
HuntFind keep(Hunter& hunter, int id)
{
    require(std::ssize(hunter.finds) < HUNT_SPACE, NO_HUNT_SPACE);
    int pos = 1;
    // Fewer than 20 finds are held here, so a place up to 20 must be free. With 1, 2 and 4 taken,
    // the new find gets 3.
    while (std::ranges::count(hunter.finds, pos, &HuntFind::pos) > 0)
        ++pos;
    return hunter.finds.emplace_back(HuntFind{id, pos});
}

/// A hunt on the first stage never costs the stage already reached.
HuntFind explore(Turn& turn, Hunter& hunter, int stage)
{
    // The column "advance" is a percentage: 60 leads on for rolls of 1 to 60, and 0 never does.
    const bool leadsOn =
        turn.random.between(1, 100) <= turn.tables.row("huntstage", stage).integer("advance");
    const int next = leadsOn ? stage + 1 : 1;
    // With stage 3 reached, a hunt on stage 1 gives max(3, 2) or max(3, 1), so 3 stays. A hunt on
    // stage 3 itself moves to 4 or falls back to 1.
    hunter.stage = stage == 1 ? std::max(hunter.stage, next) : next;
    // The find is drawn from the stage that was hunted, not from the one just reached.
    return keep(hunter,
                drawLot(turn.random, turn.tables.where("huntfind", "stage", stage)).integer("findId"));
}

void tellState(Turn& turn)
{
    const Hunter& hunter = turn.state<Hunter>();
    turn.reply(protocol::HuntState{hunter.stage, hunter.finds});
}

void hunt(Turn& turn, const protocol::Hunt& request)
{
    Hunter& hunter = turn.state<Hunter>();
    // Stage 1 is open at all times; any other stage only while it is the current one.
    require(request.stage == 1 || request.stage == hunter.stage, STAGE_NOT_REACHED);
    turn.pay(Currency::Silver, turn.tables.row("huntstage", request.stage).integer("price"));
    const HuntFind find = explore(turn, hunter, request.stage);
    turn.reply(protocol::HuntResult{hunter.stage, {find}});
}

void summon(Turn& turn)
{
    Hunter& hunter = turn.state<Hunter>();
    // A player already on stage 4 or 5 gains nothing from a summon and is refused before paying.
    require(hunter.stage < SUMMON_STAGE, NO_NEED_TO_SUMMON);
    turn.pay(Currency::Gold, prices::SUMMON);
    // Hunts on stage 4 whatever stage was reached, so the player ends on 5 or back on 1.
    const HuntFind find = explore(turn, hunter, SUMMON_STAGE);
    // The fragment is a second find, so a summon needs two free places.
    const HuntFind fragment = keep(hunter, turn.random.between(FIRST_FRAGMENT, LAST_SUMMONED_FRAGMENT));
    turn.reply(protocol::HuntResult{hunter.stage, {find, fragment}});
}

bool isFailure(const HuntFind& find)
{
    return find.id == FAILURE_CARD;
}

void sellFailures(Turn& turn)
{
    // The number erased sets the price; with no failures among the finds it is 0, and the state is
    // still sent.
    const auto sold = static_cast<int>(std::erase_if(turn.state<Hunter>().finds, isFailure));
    turn.gain(Currency::Silver, sold * turn.tables.row("skills", FAILURE_CARD).integer("shopValue"));
    tellState(turn);
}

void pickUp(Turn& turn)
{
    std::vector<HuntFind>& finds = turn.state<Hunter>().finds;
    for (const HuntFind& find : finds) {
        // Ids from 40000 up are fragments and go to the chips; lower ones are cards. Failures stay
        // until they are sold.
        if (find.id >= FIRST_FRAGMENT)
            turn.gainChips(find.id);
        else if (!isFailure(find))
            turn.gainCard(find.id);
    }
    // Erased only after the loop, which walks this same vector. The failures keep their places,
    // and later finds fill the gaps.
    std::erase_if(finds, std::not_fn(isFailure));
    tellState(turn);
}

} // namespace

void addHunting(Rules& rules)
{
    rules.on(protocol::AskHunt::code, tellState);
    rules.on(hunt);
    rules.on(protocol::Summon::code, summon);
    rules.on(protocol::SellFailedFinds::code, sellFailures);
    rules.on(protocol::PickUpFinds::code, pickUp);
}

} // namespace tessarune::server
