#include "game/modules/recharge/model/SignReward.h"

#include "platform/formats/Convert.h"

namespace tessarune {

std::vector<RewardEntry> signRewardsOf(const StaticRow& row)
{
    // A model id of four digits, the colon and a count.
    constexpr std::size_t SHORTEST_CARD = 6;

    std::vector entries{RewardEntry::silver(row.integer("rewardSilver")),
                        RewardEntry::gold(row.integer("rewardGold"))};
    for (const std::string& card : split(row.text("rewardSkill"), "|")) {
        const int count = toInt(part(card, ":", 1));
        if (card.size() >= SHORTEST_CARD && count > 0)
            entries.push_back(RewardEntry::card(toInt(part(card, ":", 0)), count));
    }
    std::erase_if(entries, [](const RewardEntry& entry) { return entry.amount <= 0; });
    return entries;
}

} // namespace tessarune
