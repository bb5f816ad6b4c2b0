// What every client needs, whatever it plays: the heartbeat, the open features and the tutorial's progress.

#include "platform/formats/Convert.h"
#include "protocol/cards.h"
#include "protocol/guide.h"
#include "server/world/Turn.h"

namespace tessarune::server {

namespace {

constexpr int TAVERN = 10020;
constexpr int MONEY_TREE = 10040;
const std::set<int> TUTORIALS{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 2100};

struct Tutorials {
    static constexpr char KEY[] = "tutorials";
    std::set<int> finished;
    void fields(auto& io) { io(finished); }
};

std::string progressOf(Turn& turn)
{
    return join(turn.state<Tutorials>().finished, "|");
}

void saveTutorial(Turn& turn, const protocol::SaveGuide& request)
{
    require(TUTORIALS.contains(request.guideId), errors::NOT_FOUND);
    turn.state<Tutorials>().finished.insert(request.guideId);
    turn.reply(protocol::GuideProgress{progressOf(turn)});
}

} // namespace

void addBasics(Rules& rules)
{
    rules.on(saveTutorial);
    rules.on(protocol::Heartbeat::code, [](Turn&) {});
    rules.on(protocol::GameReady::code, [](Turn& turn) { turn.realm.rules().ready.run(turn); });

    // The cards arrived before there was a hub; any item counts, even none, make it mark the bag's boxes.
    rules.ready.add([](Turn& turn) { turn.send(protocol::ItemCounts{}); });

    rules.roleCreated.add([](Turn& turn) {
        if (turn.realm.isVeteran())
            turn.state<Tutorials>().finished = TUTORIALS;
    });
    rules.roleInfo.add(
        [](Turn& turn, protocol::RoleInfo& role) { role.finishedTutorials = progressOf(turn); });
    rules.loggedIn.add([](Turn& turn) { turn.send(protocol::OpenFeatures{{TAVERN, MONEY_TREE}}); });
}

} // namespace tessarune::server
