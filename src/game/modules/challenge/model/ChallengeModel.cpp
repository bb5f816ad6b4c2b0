/*
 * Gives access to the arena model, words a defence report as markup and joins the two lists of
 * players for the strip.
 */
#include "game/modules/challenge/model/ChallengeModel.h"

#include "game/global/proxy/DataModelProxy.h"
#include "game/global/utils/HtmlTool.h"
#include "platform/runtime/Clock.h"
#include "protocol/arena.h"

#include <algorithm>
#include <fmt/core.h>

namespace tessarune {

ChallengeModel& DataModelProxy::challengeModel()
{
    return model<ChallengeModel>();
}

std::string ChallengeReportVo::toString() const
{
    const LocalTime when = LocalTime::fromEpochMillis(time);
    // Every result other than HELD reads as a defeat, and the new rank is named just in that case.
    const std::string outcome = result == protocol::DefenceReport::HELD
                                    ? "挑战了你，你胜利了，排名保持不变"
                                    : fmt::format("挑战了你，你战败了，排名降至{}名", rank);
    return fmt::format("{}月{}日{}:{}，{}{}", when.month, when.day, when.hour, when.minute,
                       HtmlTool::getFont(emenyName.markup(), 22, "#ffff00"), outcome);
}

std::vector<RankerVo> ChallengeModel::getRankerList() const
{
    constexpr std::ptrdiff_t TOP_COUNT = 10;
    std::vector<RankerVo> list = rankerList;
    // The smaller count keeps the copy within a short list: 4 entries give 4, none gives none, 12
    // give 10. A player who is both nearby and in the top ten appears twice.
    std::copy_n(topTenArr.begin(), std::min(std::ssize(topTenArr), TOP_COUNT), std::back_inserter(list));
    return list;
}

} // namespace tessarune
