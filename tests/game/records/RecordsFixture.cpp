/*
 * Sets up the client that the record tests start from and gives them ways to read it back. The
 * constructor loads the tables, routes server messages to their commands, puts the leader in place
 * by hand and lets the two heroes arrive as a message. It starts to listen for notifications last,
 * and the helpers then collect texts from the stages.
 */
#include "tests/game/records/RecordsFixture.h"

#include "game/modules/heros/command/HerosCommand.h"
#include "game/modules/roleinfo/Notifications.h"
#include "game/modules/roleinfo/command/ElementItemCommands.h"
#include "game/modules/roleinfo/command/HeroCardNumCommand.h"
#include "game/modules/roleinfo/command/PropsChangeCommand.h"
#include "game/modules/skill/command/SkillCardCommand.h"
#include "platform/bus/Facade.h"

namespace tessarune {

namespace {

// Ties one command to several codes, each under the name that `messageName` makes of it, which is
// also the name `receive` sends under.
template <class Command>
void route(std::initializer_list<MessageCode> codes)
{
    for (const MessageCode code : codes)
        Facade::getInstance().registerCommand<Command>(SocketManager::messageName(code));
}

/// Without the mediators, so that no screen answers what the commands send.
void routeRecordMessages()
{
    route<HerosCommand>({4006, 4010, 4110});
    route<PropsChangeCommand>({4002, 4003, 4004, 4050, 4051, 4161, 4170, 4449});
    route<InitEquipCommand>({4030});
    route<HeroEquipUpdCommand>({4055});
    route<EquipUpCommand>({4031});
    route<HeroCardNumCommand>({4702});
    route<SkillCardCommand>({4019, 4033, 4035, 4036, 4037, 4205, 4400, 4401});
    Facade::getInstance().registerCommand<PropsChangeCommand>(roleinfo::SAVE_OLD_EXP.name);
}

} // namespace

RecordsTest::RecordsTest()
{
    useBakedTables();
    routeRecordMessages();

    const auto leader = std::make_shared<RoleVo>("me", "玩家", 1, 1000);
    leader->modelId = 1000;
    leader->isMain = true;
    leader->setLevel(10);
    dataProxy().mainRoleVo = leader;
    dataProxy().heroMap = {{leader->uid, leader}};
    // Comes after the routing, without which no command would take the message, and after the map
    // is assigned, which would throw out the heroes.
    receive(protocol::HeroList{{block("nezha", NEZHA), block("ziya", ZIYA)}});

    // Registered after the hero list, so the notices of the set-up itself are not recorded.
    Facade::getInstance().on(Facade::DELIVERED, listening_, [this](std::string_view name) {
        if (!name.starts_with(SocketManager::MSG_PREFIX))
            notices_.emplace_back(name);
    });
}

protocol::HeroBlock RecordsTest::block(std::string uid, int modelId, int level, int grade)
{
    protocol::HeroBlock hero;
    hero.uid = std::move(uid);
    hero.modelId = modelId;
    hero.name = "sent";
    hero.level = level;
    hero.grade = grade;
    return hero;
}

std::vector<std::string> RecordsTest::takeGainLines()
{
    std::vector<std::string> lines;
    // 40 steps of 0.2 s watch 8 s go by. A line stays up over several steps, so one already kept
    // is skipped, and two equal gains give one line.
    for (int step = 0; step < 40; ++step) {
        for (const Stage* screen : {&stage(), &globals().getNativeStage()}) {
            for (const std::string& part : shown(*screen)) {
                // The full-width colon is what marks a text as a gain line.
                if (part.find("：") != std::string::npos && std::ranges::count(lines, part) == 0)
                    lines.push_back(part);
            }
        }
        wait(0.2s);
    }
    return lines;
}

std::string RecordsTest::plain(std::string_view markup)
{
    std::string text(markup);
    // Cuts one tag a round: in "<b>x</b>" the first round erases 2 - 0 + 1 = 3 characters and
    // leaves "x</b>".
    for (std::size_t open; (open = text.find('<')) != std::string::npos;)
        text.erase(open, text.find('>', open) - open + 1);
    return text;
}

std::vector<std::string> RecordsTest::shown(const Node& node)
{
    std::vector<std::string> parts;
    // A hidden node hides all below it, even children that are visible themselves.
    if (!node.visible())
        return parts;
    if (const std::string own = node.shownText() + node.shownPicture(); !own.empty())
        parts.push_back(own);
    for (const auto& child : node.children())
        std::ranges::copy(shown(*child), std::back_inserter(parts));
    return parts;
}

} // namespace tessarune
