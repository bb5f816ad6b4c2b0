// Opening boxes, whose prizes are in the table "boxprize".

#include "protocol/workshop.h"
#include "server/features/cards/Cards.h"
#include "server/features/cards/Lots.h"
#include "server/world/Rules.h"
#include "server/world/Turn.h"

namespace tessarune::server {

namespace {

using protocol::BoxOpened;

constexpr Refusal NOT_A_BOX{1112};

/// The tutorial opens them in the bag's order, the higher id first.
constexpr int FIRST_WEAPON_BOX = 31002;
constexpr int FIRST_HERO_BOX = 31001;

void gainPrize(Turn& turn, const BoxOpened& prize)
{
    // Heroes ignore `num` and currencies ignore `itemId`. Any type not listed counts as a card, so
    // a new kind of prize needs its own case here.
    switch (prize.type) {
    case BoxOpened::HERO:
        turn.gainHero(prize.itemId);
        break;
    case BoxOpened::SILVER:
        turn.gain(Currency::Silver, prize.num);
        break;
    case BoxOpened::REPUTATION:
        turn.gain(Currency::Reputation, prize.num);
        break;
    case BoxOpened::GOLD:
        turn.gain(Currency::Gold, prize.num);
        break;
    case BoxOpened::LING_QI:
        turn.gain(Currency::LingQi, prize.num);
        break;
    case BoxOpened::FRAGMENT:
        turn.gainChips(prize.itemId, prize.num);
        break;
    default:
        turn.gainCard(prize.itemId, prize.num);
    }
}

void openBox(Turn& turn, const protocol::OpenBox& request)
{
    const int boxId = turn.card(request.uid).modelId;
    std::vector<const Row*> prizes = turn.tables.where("boxprize", "boxId", boxId);
    // A row with `leaderId` 0 is open to everyone; the others are kept only for players with that
    // leader.
    std::erase_if(prizes, [&turn](const Row* row) {
        return row->integer("leaderId") != 0 && row->integer("leaderId") != turn.player.leaderId();
    });
    // A card without prize rows isn't a box. The check stands before `takeItems`, so such a card
    // is not used up.
    require(!prizes.empty(), NOT_A_BOX);

    // Taken by model, not by uid: the request's uid serves only to find out which kind of box is
    // meant.
    turn.takeItems(boxId);
    const Row& lot = drawLot(turn.random, prizes);
    const BoxOpened prize{lot.integer("type"), lot.integer("itemId"), lot.integer("num")};
    gainPrize(turn, prize);
    turn.reply(prize);
}

void giveFirstBoxes(Turn& turn)
{
    // Neither simulated players nor new roles on a veteran realm start with these boxes.
    if (turn.player.simulated || turn.realm.isVeteran())
        return;
    turn.gainCard(FIRST_WEAPON_BOX);
    turn.gainCard(FIRST_HERO_BOX);
}

} // namespace

void addBoxes(Rules& rules)
{
    rules.on(openBox);
    rules.roleCreated.add(giveFirstBoxes);
}

} // namespace tessarune::server
