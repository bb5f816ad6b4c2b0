/*
 * Turns a level award into a row of reward entries and has the overlay present it.
 */
#include "game/modules/reward/view/LevelAwardResponse.h"

#include "game/modules/reward/model/LevelUpAwardModel.h"

namespace tessarune {

void LevelAwardResponse::setup(const LevelAwardVo& award)
{
    constexpr double SPACING = 300;
    std::vector entries{RewardEntry::silver(award.silverAward, RewardEntry::YELLOW),
                        RewardEntry::gold(award.goldAward), RewardEntry::reputation(award.reputationAward)};
    if (award.itemTemplateId > 0)
        entries.push_back(RewardEntry::card(award.itemTemplateId, award.itemNum));
    // Runs after the item is added, so an item of amount 0 is dropped like an empty currency.
    std::erase_if(entries, [](const RewardEntry& entry) { return entry.amount <= 0; });
    presentRow(entries, SPACING);
}

} // namespace tessarune
