/*
 * Stores the server's arena messages in ChallengeModel and then announces the change. The standing
 * with the nearby players and the top ten arrive separately and fill separate lists, so either may
 * come first. A battle leaves the model alone and goes straight to FightCommand.
 */
#include "game/modules/challenge/command/ChallengeCommand.h"

#include "game/global/proxy/DataModelProxy.h"
#include "game/modules/challenge/Notifications.h"
#include "game/modules/challenge/model/ChallengeModel.h"
#include "game/modules/fight/command/FightCommand.h"
#include "protocol/arena.h"

#include <algorithm>

namespace tessarune {

namespace {

// The origin is stamped on each entry because both lists are later joined into one, where the
// cells still have to tell them apart.
std::vector<RankerVo> rankersOf(const std::vector<protocol::Ranker>& players, bool isTopTen)
{
    std::vector<RankerVo> rankers;
    for (const protocol::Ranker& player : players)
        rankers.push_back(
            {player.uid, player.name, player.job, player.level, player.power, player.rank, isTopTen});
    return rankers;
}

void onInfo(const protocol::ArenaInfo& message)
{
    ChallengeModel& model = dataProxy().challengeModel();
    model.currentRenk = message.rank;
    model.fightNum = message.fightsToday;
    // Zero means that the salary can still be claimed.
    model.canGetReward = message.rewardFlag == 0;
    model.rewardRank = message.rewardRank;
    // The message replaces the earlier reports; without this they would pile up.
    model.reports.clear();
    for (const protocol::DefenceReport& report : message.reports)
        model.reports.push_back(
            {report.id, report.challenger, report.result, report.rank, report.epochMillis});
    model.rankerList = rankersOf(message.nearby, false);
    // Comes last, because the listeners read the model.
    sendNotification(challenge::UPDATE_CONTENT);
}

void onTopTen(const protocol::ArenaTopTen& message)
{
    std::vector<RankerVo>& topTen = dataProxy().challengeModel().topTenArr;
    topTen = rankersOf(message.players, true);
    // getRankerList() takes entries from the front, so the best rank must stand first. Equal ranks
    // keep the order of the message.
    std::ranges::stable_sort(topTen, {}, &RankerVo::rank);
    sendNotification(challenge::RESET_TOP_TEN);
}

void onBattle(const protocol::ArenaBattle& message)
{
    FightCommand::showReport(message.report);
}

} // namespace

void ChallengeCommand::receive(const protocol::Packet& packet)
{
    dispatch(packet, onInfo, onTopTen, onBattle);
}

} // namespace tessarune
