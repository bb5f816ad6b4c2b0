#pragma once

#include "server/battle/Battle.h"

/// The tables that several features pay from: "reward", the tasks' columns and "monstergroup".
namespace tessarune::server {

/// Gives the player a row of the table "reward".
void grantReward(Turn& turn, int rewardId);
/// Gives the player the "reward..." columns of a row of "task" or "xuanshangling".
void grantTaskReward(Turn& turn, const Row& task);

/// The enemies of a row of "monstergroup".
Team monstersOf(const Tables& tables, const Row& group);
/// What one victory over them brings, with the drops left to chance.
Spoils rollSpoils(Random& random, const Row& group);

} // namespace tessarune::server
