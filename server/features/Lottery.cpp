// The card-flip lottery: six prizes are dealt face up, then shuffled and won one opened card at a time.

#include "protocol/lottery.h"
#include "server/world/Turn.h"

#include <algorithm>

namespace tessarune::server {

namespace {

using protocol::LotteryBoard;
using protocol::LotteryCard;

constexpr Refusal NOT_DRAWING{1231};
constexpr Refusal ALL_WON{1232};

// The array in begin() lists the places 1 to 6 by hand, so a change here needs one there too.
constexpr int CARD_COUNT = 6;
constexpr int WON = 1;
constexpr int REDEAL_SILVER = 1000;
constexpr int TAIYI_TOKEN = 30002;
constexpr int TOKENS_PER_CARD = 5;
constexpr int GOLD_PER_TOKEN = 50;

struct Round {
    static constexpr char KEY[] = "lottery";
    LotteryBoard board;
    void fields(auto& io) { io(board); }
};

/// The cards keep their keys and places, since the client makes its widgets only once.
void deal(Turn& turn, LotteryBoard& board)
{
    // Adds only the missing cards, with keys "1" to "6". On a board that already has six the loop
    // does nothing, and the cards are refilled in place below.
    for (int number = static_cast<int>(board.cards.size()) + 1; number <= CARD_COUNT; ++number)
        board.cards.push_back({.key = std::to_string(number), .pos = number});

    int number = 0;
    for (LotteryCard& card : board.cards) {
        // The number counts the cards in vector order and ignores `pos`, so the third card draws
        // from the rows with "card" 3 even after a shuffle has moved it.
        const Row& prize = *turn.random.pick(turn.tables.where("baoku", "card", ++number));
        card.type = prize.integer("type");
        card.targetModelId = prize.integer("modelId");
        card.num = prize.integer("num");
        card.state = 0;
    }
    board.state = LotteryBoard::FACE_UP;
}

// Deals on first use, so every handler finds a filled board. The reference leads into the player's
// state, and changes made through it need no storing back.
LotteryBoard& boardOf(Turn& turn)
{
    LotteryBoard& board = turn.state<Round>().board;
    if (board.cards.empty())
        deal(turn, board);
    return board;
}

auto wonCount(const LotteryBoard& board)
{
    return std::ranges::count(board.cards, WON, &LotteryCard::state);
}

void reset(Turn& turn)
{
    LotteryBoard& board = boardOf(turn);
    // Counted before deal(), which sets every card back to unwon. A board with at least one won
    // card is replaced free of charge; one with none costs 1000 silver.
    if (wonCount(board) == 0)
        turn.pay(Currency::Silver, REDEAL_SILVER);
    deal(turn, board);
    turn.reply(protocol::LotteryDealt{board});
}

void begin(Turn& turn)
{
    LotteryBoard& board = boardOf(turn);
    require(wonCount(board) < CARD_COUNT, ALL_WON);
    std::array places{1, 2, 3, 4, 5, 6};
    turn.random.shuffle(places);
    // Only the places change. Key and prize stay together, so open() can find the card by its key
    // wherever it now lies.
    for (std::size_t index = 0; index < board.cards.size(); ++index)
        board.cards[index].pos = places.at(index);
    board.state = LotteryBoard::DRAWING;
    turn.reply(protocol::LotteryShuffled{board});
}

// Tokens go first and gold covers the rest: with 3 tokens, all 3 are taken and (5 - 3) * 50 = 100
// gold is paid. Without tokens a card costs 250 gold.
void payForCard(Turn& turn)
{
    const int tokens = std::min(turn.player.countOf(TAIYI_TOKEN), TOKENS_PER_CARD);
    if (tokens > 0)
        turn.takeItems(TAIYI_TOKEN, tokens);
    turn.pay(Currency::Gold, (TOKENS_PER_CARD - tokens) * GOLD_PER_TOKEN);
}

void grant(Turn& turn, const LotteryCard& card)
{
    // The values are the table's "type" numbers, counting up from EQUIPMENT = 2 to FRAGMENT = 8. A
    // type outside them grants nothing.
    enum Kind { EQUIPMENT = 2, SILVER, REPUTATION, GOLD, FATE_CARD, LING_QI, FRAGMENT };
    switch (card.type) {
    case SILVER:
        return turn.gain(Currency::Silver, card.num);
    case REPUTATION:
        return turn.gain(Currency::Reputation, card.num);
    case GOLD:
        return turn.gain(Currency::Gold, card.num);
    case LING_QI:
        return turn.gain(Currency::LingQi, card.num);
    case FRAGMENT:
        return turn.gainChips(card.targetModelId);
    case EQUIPMENT:
    case FATE_CARD:
        turn.gainCard(card.targetModelId);
    }
}

void open(Turn& turn, const protocol::OpenLotteryCard& request)
{
    LotteryBoard& board = boardOf(turn);
    require(board.state == LotteryBoard::DRAWING, NOT_DRAWING);
    const auto card = std::ranges::find(board.cards, request.key, &LotteryCard::key);
    require(card != board.cards.end(), errors::NOT_FOUND);
    // Marks the card and learns its former state in one step, so a card that was already won is
    // refused before anything is paid or granted.
    require(std::exchange(card->state, WON) != WON, errors::ALREADY_CLAIMED);
    payForCard(turn);
    grant(turn, *card);
    // Ends the draw after one card: the next open() is refused until begin() has shuffled again.
    board.state = LotteryBoard::FACE_UP;
    turn.reply(protocol::LotteryCardOpened{card->key, board});
}

} // namespace

void addLottery(Rules& rules)
{
    rules.on(protocol::AskLottery::code,
             [](Turn& turn) { turn.reply(protocol::LotteryDealt{boardOf(turn)}); });
    rules.on(protocol::ResetLottery::code, reset);
    rules.on(protocol::BeginLotteryDraw::code, begin);
    rules.on(open);
}

} // namespace tessarune::server
