/*
 * Builds the one set of rules that the game server runs on. An empty Rules object is passed by
 * reference from one feature's add function to the next, and each enters its own handlers there.
 * The features don't call each other here; the object is all they share at this point.
 */
#include "server/world/Rules.h"

namespace tessarune::server {

// Each is defined in the file of its name.
void addBasics(Rules& rules);
void addFormation(Rules& rules);
void addStamina(Rules& rules);
void addNews(Rules& rules);
void addCards(Rules& rules);
void addStages(Rules& rules);
void addTasks(Rules& rules);
void addBounties(Rules& rules);
void addArena(Rules& rules);
void addTower(Rules& rules);
void addChat(Rules& rules);
void addFriends(Rules& rules);
void addGuilds(Rules& rules);
void addTopUp(Rules& rules);
void addWelfare(Rules& rules);
void addMoneyTree(Rules& rules);
void addShop(Rules& rules);
void addLottery(Rules& rules);
void addTavern(Rules& rules);
void addGrowth(Rules& rules);
void addExploration(Rules& rules);
void addBossMap(Rules& rules);
void addWorldBoss(Rules& rules);
void addBoxFight(Rules& rules);
void addEscort(Rules& rules);
void addIdleSlots(Rules& rules);
void addBeast(Rules& rules);

// A new feature takes effect only when it has both a declaration above and a call here, since
// nothing else in this function finds features by itself. The finished set is returned by value,
// so each call builds a fresh one.
Rules gameRules()
{
    Rules rules;
    addBasics(rules);
    addFormation(rules);
    addStamina(rules);
    addNews(rules);
    addCards(rules);
    addStages(rules);
    addTasks(rules);
    addBounties(rules);
    addArena(rules);
    addTower(rules);
    addChat(rules);
    addFriends(rules);
    addGuilds(rules);
    addTopUp(rules);
    addWelfare(rules);
    addMoneyTree(rules);
    addShop(rules);
    addLottery(rules);
    addTavern(rules);
    addGrowth(rules);
    addExploration(rules);
    addBossMap(rules);
    addWorldBoss(rules);
    addBoxFight(rules);
    addEscort(rules);
    addIdleSlots(rules);
    addBeast(rules);
    return rules;
}

} // namespace tessarune::server
