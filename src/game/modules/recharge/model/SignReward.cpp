#include "game/modules/recharge/model/SignReward.h"

#include "platform/formats/Convert.h"

namespace tessarune {

namespace {

struct CardPiece {
    int modelId = 0;
    int count = 0;
};

/// The cards of "rewardSkill". A piece too short for a model id of four digits, the colon and a count is
/// left out, and so is a blank "0000:0"; a card of count 0 is listed.
std::vector<CardPiece> cardsOf(const StaticRow& row)
{
    constexpr std::size_t SHORTEST_CARD = 6;
    std::vector<CardPiece> cards;
    for (const std::string& piece : split(row.text("rewardSkill"), "|")) {
        const CardPiece card{toInt(part(piece, ":", 0)), toInt(part(piece, ":", 1))};
        if (piece.size() >= SHORTEST_CARD && (card.modelId != 0 || card.count != 0))
            cards.push_back(card);
    }
    return cards;
}

} // namespace

std::vector<RewardEntry> signCellRewardsOf(const StaticRow& row)
{
    std::vector<RewardEntry> entries;
    if (const int silver = row.integer("rewardSilver"); silver > 0)
        entries.push_back(RewardEntry::silver(silver));
    if (const int gold = row.integer("rewardGold"); gold > 0)
        entries.push_back(RewardEntry::gold(gold));
    for (const CardPiece& card : cardsOf(row))
        entries.push_back(RewardEntry::card(card.modelId, card.count));
    return entries;
}

std::vector<RewardEntry> signResponseRewardsOf(const StaticRow& row)
{
    std::vector entries{RewardEntry::silver(row.integer("rewardSilver")),
                        RewardEntry::gold(row.integer("rewardGold"))};
    const auto cards = cardsOf(row);
    for (const CardPiece& card : cards)
        entries.push_back(RewardEntry::card(card.modelId, card.count));
    if (cards.empty())
        entries.push_back({"icon_jinyuanbao", "材料", 0, RewardEntry::YELLOW});
    return entries;
}

} // namespace tessarune
