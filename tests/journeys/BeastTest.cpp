/*
 * Checks the beast's record against what the server sends, from the plain arithmetic of its level
 * up to a battle that arrives as a report. The record is one shared object that messages change in
 * place, and the lines that the client traces are gathered in a list that outlives each journey.
 */
#include "protocol/beast.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/modules/hougong/model/HougongData.h"
#include "server/battle/Battle.h"
#include "server/world/Turn.h"
#include "tests/support/Journey.h"

namespace tessarune {
namespace {

/// What the client has traced.
std::vector<std::string>& traces()
{
    // Lives as long as the process, because the sink is handed over before the client runs. Lines
    // pile up, so a case clears the list before it counts.
    static std::vector<std::string> lines;
    return lines;
}

class BeastJourney : public Journey {
protected:
    BeastJourney()
        : Journey({.client = {.traceSink = [](std::string_view line) { traces().emplace_back(line); }}})
    {
    }
};

TEST(BeastRecord, ALevelSplitsIntoFormAndStars)
{
    // Level 0 is a record that no message has filled: no stars, as for the first level.
    const std::tuple<int, int, int> levels[] = {{0, 0, 0},  {1, 0, 0},  {10, 0, 9}, {11, 1, 0},
                                                {20, 1, 9}, {61, 6, 0}, {70, 6, 9}};
    // Ten levels make one form, counted from level 1. Level 20 gives (20 - 1) / 10 = 1 with a
    // remainder of 9, so form 1 with nine stars, and level 21 would begin form 2.
    for (const auto& [level, turn, stars] : levels) {
        MaidservantVo beast;
        beast.level = level;
        EXPECT_EQ(std::pair(beast.turn_num(), beast.star_level()), std::pair(turn, stars)) << level;
    }
}

TEST_F(BeastJourney, TheRecordFollowsTheServer)
{
    enter(RealmKind::Veteran);
    wait(1s);
    const HougongData& model = dataProxy().beastModel();
    // A reference and not a copy, so each message received below shows in it at once.
    const MaidservantVo& beast = *model.myGilrVo;
    EXPECT_EQ(std::tuple(beast.level, beast.turn_num(), beast.star_level()), std::tuple(30, 2, 9));

    recv(protocol::BeastChanged{.uuid = "b", .level = 11, .exp = 5, .feeds = {{20, 25}}});
    EXPECT_EQ(std::tuple(beast.quality, beast.maxExp, beast.turn_num(), beast.star_level()),
              std::tuple(3, 960, 1, 0));
    // The two feeds of 20 and 25 leave none of the first kind and 50 of the second.
    EXPECT_EQ(model.yinbiFlowerRemainNum(), 0);
    EXPECT_EQ(model.yuanbaoFlowerRemainNum(), 50);

    // A level that the table lacks keeps the last one's bonuses.
    recv(protocol::BeastChanged{.uuid = "b", .level = 1});
    recv(protocol::BeastChanged{.uuid = "b", .level = 999});
    EXPECT_EQ(std::tuple(beast.props.at(1), beast.props.at(12), beast.props.at(5)), std::tuple(225, 247, 0));
}

TEST_F(BeastJourney, AFeedIsAnnouncedAndABattleIsPlayedUnlessItsReportIsBroken)
{
    enter(RealmKind::Veteran);
    recv(protocol::BeastFed{.baoji = 2, .exp = 80});
    sees("获得经验：80");

    recv(protocol::BeastBattle{"{broken"});
    std::string report;
    arrange([&report](server::Turn& turn) {
        const server::Team foes =
            server::teamOf(turn.tables, {{.avatarId = 4002, .level = 1, .name = "野兽"}});
        report = server::Battle(turn, foes).report();
    });
    // Cleared after the broken report, so that the count shows the sound one traced whole and just
    // once.
    traces().clear();
    recv(protocol::BeastBattle{report});
    EXPECT_EQ(std::ranges::count(traces(), report), 1);
    sees("野兽");
    finishBattle();
    doesNotSee("btnContinue");
    tap("btn_qiyu");
    sees("ts_di_tu");
}

} // namespace
} // namespace tessarune
