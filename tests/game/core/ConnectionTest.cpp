/*
 * Runs the client's socket code against a local test server and checks framing, errors, the
 * spinner, the battle flag and the messages of the scene. A packet is a two-byte length that
 * counts itself, a two-byte code and the body, all big-endian, and the hex strings below are
 * written in that form. Tests send bytes from the server, then compare the notifications recorded,
 * the state of the shared managers and the bytes the client sent back. Time is moved by hand with
 * wait() and slowFrame(), so that time-outs can be tested at once.
 */
#include "game/global/common/Constants.h"
#include "game/global/common/Globals.h"
#include "game/global/manager/LazyLoadingView.h"
#include "game/global/manager/WaitingManager.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/global/socket/SocketManager.h"
#include "game/global/ui/Veil.h"
#include "game/modules/fight/command/FightConfig.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "game/modules/scene/model/SceneUtil.h"
#include "platform/animation/FrameClip.h"
#include "platform/formats/Convert.h"
#include "platform/text/TextField.h"
#include "protocol/general.h"
#include "tests/support/CoreTest.h"

#include <set>
#include <thread>

namespace tessarune {
namespace {

using testing::ElementsAre;

constexpr char RE_LOGIN[] = "LoginMediatorRE_LOGIN";

// Every test starts connected and with an empty record of notifications, so counts such as
// timesSent() leave out those of the first connection.
class Connection : public CoreTest {
protected:
    Connection()
    {
        connect();
        notifications_.clear();
    }

    static LazyLoadingView& spinner() { return LazyLoadingView::getInstance(); }

    // Returns once the client has noticed the loss; a check made right after the server hangs up
    // could come too early.
    void loseConnection()
    {
        server_->hangUp();
        pumpUntil([] { return !connection().isConneted(); });
    }
};

TEST_F(Connection, PacketsArriveAlikeByteByByteAndAllAtOnce)
{
    // Three packets of 6, 4 and 6 bytes: 4011 carrying 2170, an empty 4024, and 4011 carrying
    // 2044. Each 4011 makes the client send its number back as a bare request, which shows that
    // the body was read correctly.
    const std::string packets = "0006 0fab 087a  0004 0fb8  0006 0fab 07fc";
    const auto delivered = [this] {
        return std::ranges::count_if(
            traceLines_, [](const std::string& line) { return line.starts_with("服务器推送消息："); });
    };
    // Where each packet ends, in bytes from the start.
    const std::array ends{6, 10, 16};
    int sent = 0;
    for (const std::uint8_t byte : fromHex(packets)) {
        server_->write(std::string(1, static_cast<char>(byte)));
        ++sent;
        // Each byte has an arrival of its own, and a packet is delivered with its last byte, not before.
        std::this_thread::sleep_for(2ms);
        // Gives the client a chance to deliver too early, which the exact comparison below would
        // catch. pumpUntil() alone may return at once when no new packet is due.
        runtime().frame();
        const auto complete = std::ranges::count_if(ends, [sent](int end) { return end <= sent; });
        pumpUntil([&] { return delivered() >= complete; });
        EXPECT_EQ(delivered(), complete) << sent;
    }
    // The same 16 bytes in one piece must yield the same three packets, hence the doubled
    // sequences below.
    serverSends(packets);

    EXPECT_THAT(notifications_,
                ElementsAre("REC_4011", "REC_4024", "REC_4011", "REC_4011", "REC_4024", "REC_4011"));
    EXPECT_EQ(serverReceived(), "0004087a000407fc0004087a000407fc");
}

TEST_F(Connection, AResetSendsBackOnlyTheCodeOfARequest)
{
    // The values surround both ends of the range of requests: 2000 and 2715 are sent back (07d0
    // and 0a9b), while 1999, 2716, -1 and the server's own codes are not.
    for (const std::int16_t code : {1000, 4011, 1999, 2716, -1, 2000, 2715})
        serverSends(protocol::GameReset{code});
    EXPECT_EQ(serverReceived(), "000407d000040a9b");
    EXPECT_TRUE(traced("message 4011 asks for 1000, which is no request: nothing is sent"));
}

TEST_F(Connection, OnlyACloseByTheServerLeadsBackToTheLogin)
{
    // Closing from the client's side must not look like a loss, or leaving on purpose would raise
    // the login notification as well.
    connection().closeConnet();
    wait(1s);
    EXPECT_EQ(timesSent(RE_LOGIN), 0);

    connect();
    EXPECT_EQ(timesSent("LoginMediatorCONNECTED_SUCCESS"), 1);
    waiting().showLazyLoading(true, "等待");
    loseConnection();
    EXPECT_EQ(timesSent(RE_LOGIN), 1);
    // A loss also takes down the waiting text and the spinner, since the answer they wait for
    // cannot come any more.
    EXPECT_FALSE(shows("等待") || spinner().isShown());
}

TEST_F(Connection, ARefusedConnectionTakesTheSpinnerDownOnlyOutsideTheGame)
{
    server_->stopListening();
    for (const bool isGaming : {true, false}) {
        globals().isGaming = isGaming;
        waiting().showLazyLoading();
        // Without this the second round would find the first round's "socket error" and check
        // before its own attempt has failed.
        traceLines_.clear();
        connection().connet("127.0.0.1", server_->port);
        pumpUntil([this] { return traced("socket error"); });

        EXPECT_TRUE(shows("连接不到服务器，网络连接不通或者服务器维护中"));
        // During the game the spinner stays up after a refusal; outside it, it goes. Neither case
        // counts as a lost connection, as the check after the loop shows.
        EXPECT_EQ(spinner().isShown(), isGaming);
    }
    EXPECT_EQ(timesSent(RE_LOGIN), 0);
}

TEST_F(Connection, ALengthBelowTheHeaderIsALoss)
{
    // A length of 3 cannot even cover the four bytes of length and code, so the stream has lost
    // its place and is given up. The good packet before it is still delivered.
    serverSends("0004 0fb8  0003 0fb8");
    EXPECT_THAT(notifications_, ElementsAre("REC_4024", RE_LOGIN));
}

TEST_F(Connection, ANewConnectionHasNoOldBytesAndStillShowsTheSpinner)
{
    // The start of a packet that claims 64 bytes. If these three bytes survived into the new
    // connection, the 4024 below would be swallowed as part of its body. The explicit count is
    // needed because the text begins with a zero byte.
    server_->write(std::string("\x00\x40\x0f", 3));
    loseConnection();
    connect();

    connection().sendSimple(7, ClientToServerMsg::REQ_FIGHT_FUBEN);
    EXPECT_TRUE(spinner().isMasking());
    serverSends("0004 0fb8");
    EXPECT_EQ(timesSent("REC_4024"), 1);
    EXPECT_FALSE(spinner().isShown());
}

TEST_F(Connection, AMalformedMessageIsDroppedWholeAndTheStreamGoesOn)
{
    // The body has one byte where the message needs a two-byte number.
    serverSends("0005 0fab 08");
    // The first text is valid and the second is not. Nothing of the message may be applied, so "a"
    // must not reach propsMap.
    serverSends(protocol::KeyValueProps{R"({"a":1})", "{broken"});
    EXPECT_EQ(diagnostics().droppedMessages, 2);
    EXPECT_TRUE(traced("message 4011 is dropped"));
    EXPECT_TRUE(globals().propsMap.isEmpty());

    serverSends(protocol::KeyValueProps{R"({"a":2.9})", ""});
    // A fraction is cut off, not rounded: 2.9 becomes 2.
    EXPECT_EQ(globals().propsMap.getValue("a"), 2);
}

TEST_F(Connection, ARequestThatFitsNoPacketIsNotWritten)
{
    // The text itself fits its two-byte length, but 4 + 2 + 65530 = 65536 is one more than a
    // packet's length can express. The 70000 characters below already exceed the length of the
    // text.
    connection().sendSimple(std::string(65530, 'x'), ClientToServerMsg::SND_CHAT_WORD);
    connection().sendSimple(std::string(70000, 'x'), ClientToServerMsg::SND_CHAT_WORD);
    connection().sendSimple("", ClientToServerMsg::SND_CHAT_WORD);
    // Only the empty text was written: length 6, code 2047 and a text length of 0. The two refused
    // requests left no partial bytes in the stream.
    EXPECT_EQ(serverReceived(), "000607ff0000");
}

TEST_F(Connection, TheSpinnerFollowsTheRequestAndGivesUpTwoMinutesAfterTheLast)
{
    connection().sendSimple(ClientToServerMsg::LOGIN);
    EXPECT_FALSE(spinner().isShown());
    connection().sendSimple(ClientToServerMsg::REQ_REFRESH_JIUGUAN);
    EXPECT_TRUE(spinner().isShown() && !spinner().isMasking());

    // This wait starts the two minutes afresh. At 119 seconds after it the first request is 219
    // seconds old and the mask is still there; at 121 seconds it has gone.
    slowFrame(100s);
    waiting().showLazyLoading(true, "挂机中...");
    slowFrame(119s);
    EXPECT_TRUE(spinner().isMasking());
    // An all but clear mask over the whole stage, and the spinner in the middle above it, at 10 frames a
    // second.
    std::vector<const Node*> waitingViews;
    // Collected in the order of the children, so the first entry lies below the second: the mask
    // must not cover the spinner.
    for (const auto& child : globals().getDisplayStage().children()) {
        if (dynamic_cast<const Veil*>(child.get()) || dynamic_cast<const FrameClip*>(child.get()))
            waitingViews.push_back(child.get());
    }
    ASSERT_EQ(waitingViews.size(), 2u);
    const auto& mask = dynamic_cast<const Veil&>(*waitingViews[0]);
    EXPECT_EQ(mask.size(), Size(1066, 640));
    EXPECT_DOUBLE_EQ(mask.alpha(), 0.01);
    const auto& turning = dynamic_cast<const FrameClip&>(*waitingViews[1]);
    EXPECT_EQ(turning.fps(), 10);
    EXPECT_EQ(turning.stageBounds().center(), Point(533, 320));
    slowFrame(2s);
    EXPECT_FALSE(spinner().isShown() || spinner().isMasking());
    // Giving up removes the spinner and the mask but not the text, which the checks below rely on.
    ASSERT_TRUE(shows("挂机中..."));

    const auto& text = dynamic_cast<const TextField&>(*find("挂机中..."));
    EXPECT_EQ(text.stageBounds(), Rect(405, 348, 256, 64)) << "centred, 60 points below the middle";
    EXPECT_EQ(text.format().size, 26);
    EXPECT_NEAR(text.filter().offset.x, text.filter().offset.y, 1e-9) << "its shadow falls at 45 degrees";
    EXPECT_EQ(text.filter().alpha, 1);
}

TEST_F(Connection, TheWaitingTableDecidesWhichRequestsShowTheSpinnerAndWhichBlockTouches)
{
    // These requests show the spinner and block touches; the second set shows it without blocking.
    // Any other code in the range shows nothing, so a new request that should wait has to be
    // entered in one of the sets.
    const std::set<MessageCode> masked{2003, 2004, 2022, 2026, 2028, 2029, 2030, 2045, 2071, 2100,
                                       2108, 2115, 2117, 2118, 2190, 2320, 2321, 2401, 2402, 2403,
                                       2406, 2407, 2421, 2432, 2455, 2533, 2588, 2589, 2590, 2593,
                                       2705, 2706, 2707, 2708, 2709, 2710, 2711, 2713, 2714};
    const std::set<MessageCode> unmasked{2005, 2019, 2032, 2036, 2043, 2044, 2049, 2052,
                                         2055, 2080, 2105, 2106, 2130, 2301, 2400, 2420,
                                         2430, 2440, 2561, 2570, 2571, 2700, 2701, 2703};
    for (MessageCode code = 2000; code <= 2715; ++code) {
        connection().sendSimple(code);
        EXPECT_EQ(spinner().isShown(), masked.contains(code) || unmasked.contains(code)) << code;
        EXPECT_EQ(spinner().isMasking(), masked.contains(code)) << code;
        // Takes the spinner down before the next code, whose result would otherwise include what
        // this one left.
        spinner().hide();
    }
}

TEST_F(Connection, ErrorsShowTheirTextOrTheirCodeAndOneIsSilent)
{
    constants().tipCodeMap = {{-5, "体力不足"}, {167, "不可见"}};
    waiting().showLazyText("等待");
    // Code 167 stays silent even though it has a text, and it still removes the waiting text.
    serverSends("0006 03e8 00a7");
    EXPECT_FALSE(shows("不可见") || shows("等待"));
    // The code is a signed number: fffb is -5, not 65531.
    serverSends("0006 03e8 fffb");
    EXPECT_TRUE(shows("体力不足"));
    serverSends("0006 03e8 03e7");
    EXPECT_TRUE(shows("something wrong happen,key:999"));
}

TEST_F(Connection, TheBattleFlagComesDownWheneverNoReportWillCome)
{
    // The last case closes the connection, so it has to stay last: the others need it open. The
    // body of 65532 bytes plus the header makes 65536, one byte too many for a packet.
    const std::pair<const char*, std::function<void()>> failures[] = {
        {"refusal", [this] { serverSends(protocol::ErrorTip{1}); }},
        {"time-out", [this] { slowFrame(121s); }},
        {"too long to write",
         [] { connection().sendSimple(std::string(70000, 'x'), ClientToServerMsg::REQ_CHALLEGE_SOMEONE); }},
        {"too long for a packet",
         [] { connection().sendMsg(ClientToServerMsg::REQ_CHALLEGE_SOMEONE, protocol::Body(65532)); }},
        {"no connection",
         [] {
             connection().closeConnet();
             connection().sendSimple(1, ClientToServerMsg::REQ_FIGHT_FUBEN);
         }},
    };
    for (const auto& [name, fail] : failures) {
        fightConfig().beginFight();
        // Once the report is there the battle is running, and a later failure concerns something
        // else, so the flag must stay. The second half repeats the failure while the report is
        // still awaited.
        fightConfig().reportArrived();
        fail();
        EXPECT_TRUE(fightConfig().isFighting()) << name;
        fightConfig().beginFight();
        fail();
        EXPECT_FALSE(fightConfig().isFighting()) << name;
    }
}

TEST_F(Connection, OnlyARiseInSpareCardsAndASuccessfulUpgradeAreAnnounced)
{
    globals().heroCardMap.put(1011, 3);
    // 1010 rises from nothing to 1 and is announced; 1011 falls from 3 to 2 and is not. A count
    // may come as a number or as text.
    serverSends(protocol::KeyValueProps{"", R"({"1010":1,"1011":"2"})"});
    EXPECT_THAT(globals().heroCardMap.values(), ElementsAre(1, 2));
    EXPECT_THAT(notifications_, ElementsAre("RoleInfoMediator.NEW_HERO_ADDED", "REC_4701"));

    // Three answers of message 4703, each a request code and a result: 2701 with 0, 2702 with 1
    // and 2701 with 1. The last alone is a successful upgrade.
    serverSends("000c 125f 00000a8d 00000000  000c 125f 00000a8e 00000001  000c 125f 00000a8d 00000001");
    EXPECT_EQ(timesSent("RoleInfoMediator.SHOW_UPGRADE_SUCCESS"), 1);
}

TEST_F(Connection, PlayersEnterAndLeaveTheSceneAlsoBeforeThereIsAMainRole)
{
    // One player with uid "u" and name "ab", followed by twenty numbers that count from 1. Each
    // value thus tells its own place, so a field read from the wrong place shows up at once. The
    // length 005d is 93: 4 + 2 + 3 + 4 + 80.
    std::string entered = "005d 0fb6 0001 000175 00026162";
    for (int field = 1; field <= 20; ++field)
        entered += fmt::format("{:08x}", field);
    serverSends(entered + "000c 0fb9 00000009 000c 0007");

    const auto player = dataProxy().sceneRoleMap.getValue("u");
    ASSERT_TRUE(player);
    EXPECT_EQ(player->getRealName().plain(), "ab");
    EXPECT_THAT((std::array{player->modelId, player->getLevel(), player->getPostionY(), player->power,
                            player->physicalAttack, player->dodge}),
                ElementsAre(2, 3, 8, 10, 15, 20));
    SceneUtil::moveAsetp();
    EXPECT_EQ(serverReceived(), "") << "there is no cell to step from";

    giveMainRole(1);
    // "u" leaves, and then a list of no players arrives. The main role stays in the map
    // throughout.
    serverSends("000b 0fb7 00000000 000175  0006 0fb6 0000");
    EXPECT_THAT(dataProxy().sceneRoleMap.keys(), ElementsAre("me"));
    EXPECT_EQ(timesSent("WorldBossMediatorREFRESH_GATHER_NAME"), 2);
}

TEST_F(Connection, AStepGoesToOneOfTheFourNeighbours)
{
    giveMainRole(1);
    // Puts the main role, now that there is one, on cell 12, 7.
    serverSends("000c 0fb9 00000009 000c 0007");
    for (int step = 0; step < 40; ++step)
        SceneUtil::moveAsetp();

    // Every request begins with the same bytes, so splitting there leaves just the target cells.
    // After forty steps they are still the neighbours of 12, 7: asking for a step does not move
    // the role by itself.
    const auto cells = splitList(serverReceived(), "000a07e40001");
    EXPECT_THAT(std::set(cells.begin(), cells.end()),
                ElementsAre("000b0007", "000c0006", "000c0008", "000d0007"));
}

} // namespace
} // namespace tessarune
