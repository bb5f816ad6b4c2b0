/*
 * Keeps the top-up tiers and the sign-in rows, each read from its static table on first use and
 * held from then on. The claimed marks live in the same map as the tiers, so marking, listing and
 * the check for completion work on one state.
 */
#include "game/modules/recharge/model/RechargeModel.h"

#include "game/global/manager/ResManager.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/global/utils/Countdown.h"
#include "platform/formats/Convert.h"

#include <algorithm>

namespace tessarune {

RechargeModel& DataModelProxy::chargeModel()
{
    return model<RechargeModel>();
}

void RechargeModel::resetAccumulate(const std::vector<int>& claimed)
{
    for (auto& [chargeGold, tier] : tiers())
        tier.hasGet |= std::ranges::find(claimed, chargeGold) != claimed.end();
}

std::vector<StaticRow> RechargeModel::getAccumulateObj()
{
    std::vector<StaticRow> open;
    for (const auto& [chargeGold, tier] : tiers()) {
        if (!tier.hasGet)
            open.push_back(tier.row);
    }
    return open;
}

bool RechargeModel::hasAccumulateGetAll() const
{
    // Being const, this cannot load the table, so an unloaded one counts as not finished. A loaded
    // table without tiers counts as finished, since all_of is true for an empty range.
    return tiers_ && std::ranges::all_of(*tiers_, [](const auto& entry) { return entry.second.hasGet; });
}

const std::vector<StaticRow>& RechargeModel::qianDaoRewardDataArr()
{
    if (!signRows_) {
        const auto dayOf = [](const StaticRow& row) { return row.integer("qiandaoDay"); };
        signRows_ = resources().getStaticData("qiandaoAwards").rows();
        // Rows without a positive day are dropped; rows of the same day keep their order in the
        // table.
        std::erase_if(*signRows_, [&](const StaticRow& row) { return dayOf(row) <= 0; });
        std::ranges::stable_sort(*signRows_, {}, dayOf);
    }
    return *signRows_;
}

std::int64_t RechargeModel::olSecondsLeft() const
{
    return Countdown::secondsLeft(olNextRewardTime, olReciveTimer);
}

std::map<int, RechargeModel::Tier>& RechargeModel::tiers()
{
    if (!tiers_) {
        tiers_.emplace();
        for (const StaticRow& row : resources().getStaticData("chargeaccumulate").rows()) {
            // The map sorts by number, so 300 comes before 1000, which text keys would reverse. If
            // two rows share a value, the later one replaces the earlier.
            if (const std::string chargeGold = row.find("chargeGold").value_or(""); !chargeGold.empty())
                (*tiers_)[toInt(chargeGold)] = {row};
        }
    }
    return *tiers_;
}

} // namespace tessarune
