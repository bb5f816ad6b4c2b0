/*
 * Tests the tool that the other journeys steer with: finding things by name, tapping and
 * scrolling, describing the screen, judging what is hidden, and recording the network. Most cases
 * use a small scene built in the fixture in place of the game, so positions and counts can be
 * worked out by hand. Commands go in as text and answer in JSON, while the journey's own helpers
 * wait and retry on top of them. The last case alone starts the real game, to reach its server
 * from behind.
 */
#include "game/global/common/Globals.h"
#include "game/modules/guide/model/BaseGuide.h"
#include "platform/controls/Button.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Bitmap.h"
#include "platform/display/NineSlice.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TexturePage.h"
#include "platform/net/Http.h"
#include "platform/net/TcpClient.h"
#include "protocol/login.h"
#include "server/world/Turn.h"
#include "tests/support/Journey.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Screen.h"

#include <fmt/format.h>

#include <numbers>

namespace tessarune {
namespace {

using testing::ElementsAre;

/// The driver itself, on a small scene whose stage is scaled and off-centre: a list of twenty named rows
/// with a button each, and a native input field.
class DriverTest : public Journey {
protected:
    // The empty launch keeps the game from starting, so the stage holds only what is built here.
    DriverTest() : Journey({.launch = [] {}})
    {
        // 500 by 300 design points fill 1000 by 600 pixels, a scale of 2, set off by 33 and 20. A
        // mix-up of points and pixels therefore cannot pass unnoticed.
        stage().setViewport({33, 20, 1000, 600}, {500, 300});
        // The window is 120 points high and a row 40, so three of the twenty rows show at a time.
        auto& list = stage().place<ScrollContainer>({10, 10}, Axis::Vertical, 200, 120);
        for (int row = 0; row < 20; ++row) {
            list.place<TextField>({0, row * 40}, 100, 40).setHtmlText(fmt::format("<u>第{}行</u>", row));
            auto& button =
                list.place<Button>({100, row * 40}, Texture::fromBitmap(Bitmap(90, 40), "plate"), "领 取");
            button.onTriggered(list, [this, row] { tapped_.push_back(row); });
            registerGuideTarget(fmt::format("ROW_{}", row), button);
        }
    }

    static Stage& stage() { return runtime().displayStage(); }
    Json run(std::string_view line) { return drive::runCommand(driver(), line); }

    // Placed in window pixels, unlike the list. In design points its corner is (633 - 33) / 2 =
    // 300 and (420 - 20) / 2 = 200, which is where the driver has to report it.
    TextInput& input_ = runtime().nativeStage().place<TextInput>({633, 420}, 200, 40);
    std::vector<int> tapped_;
};

TEST_F(DriverTest, TapsWhatIsNamedAfterScrollingItIntoView)
{
    // At first rows 0 to 2 are visible, and a plain tap takes the last of them, row 2. The index
    // of tapNth counts from the top of the list, so 1 means row 1 even after the scroll to row 15.
    // The label is written with a space, which the search overlooks.
    tap("领取");
    tapBeside("领取", "第15行");
    tapNth("plate", 1);
    EXPECT_TRUE(run("tap ROW_19")["ok"].boolean());
    EXPECT_THAT(tapped_, ElementsAre(2, 15, 1, 19));
}

TEST_F(DriverTest, BringsTheWholeRowOfWhatItTapsIntoView)
{
    constexpr double ROW_HEIGHT = 60;
    auto& list = stage().place<ScrollContainer>({300, 10}, Axis::Vertical, 200, 150);
    for (int index = 0; index < 6; ++index) {
        Node& row = list.place({0, index * ROW_HEIGHT});
        row.add<Quad>(200, ROW_HEIGHT);
        row.place<TextField>({0, 20}, 200, 20).setText(fmt::format("第{}格", index));
    }
    // Six rows of 60 points in a window of 150 scroll as far as 210, so the first row starts out
    // of view and the tap has to bring it back.
    list.scrollToEnd();
    tap("第0格");
    EXPECT_EQ(list.scrollPosition(), 0) << "the row shows from its top, 20 points above its text";
    tap("第5格");
    EXPECT_EQ(list.scrollPosition(), list.maxScrollPosition());
}

TEST_F(DriverTest, ATapIsARealTouchThatAMaskStops)
{
    // All but invisible, yet it takes touches. The bare command taps once and is stopped, whereas
    // the journey's tap tries until the mask has gone.
    auto& mask = stage().add<Quad>(500, 300, BLACK, 0.01);
    run("tap plate");
    EXPECT_TRUE(tapped_.empty());

    setTimeout(mask, 1s, [&mask] { mask.dispose(); });
    tap("plate");
    EXPECT_THAT(tapped_, ElementsAre(2)) << "a journey waits for the mask to go";
}

TEST_F(DriverTest, LooksAtBothStagesInDesignPoints)
{
    stage().add<TextField>(100, 30, "藏").setVisible(false);
    run("tapat 310 210");
    run("type 甲 乙");

    const Json items = run("look")["items"];
    // Each of the three visible rows gives a text, a picture and a label, and the input field is
    // the tenth item. The invisible text and the rows scrolled out of view are left out.
    ASSERT_EQ(items.size(), 3 * 3 + 1u);
    EXPECT_EQ(items[0]["text"].text(), "第0行");
    EXPECT_EQ(items[1].dump(), R"({"picture":"plate","x":110,"y":10,"w":90,"h":40})");
    EXPECT_EQ(items[9]["text"].text(), "甲 乙");
    EXPECT_EQ(items[9]["x"].number(), 300);
}

TEST_F(DriverTest, WhatIsDrawnOpaqueOverAListHidesItAndTouchesDoNot)
{
    // A picture whose opaque part, as its atlas tells it, is its middle, with a rim of 10 points.
    const Texture framed(std::make_shared<TexturePage>(Bitmap(40, 40)), "frame", {0, 0, 40, 40}, {}, {40, 40},
                         {10, 10, 20, 20});
    // A case puts something in front of the list and says whether the first row's text and its
    // button's label then count as hidden.
    struct Case {
        const char* what;
        std::function<void(Node& front, Button& button)> make;
        bool hidesTheLine;
        bool hidesTheLabel;
    };
    const Case cases[] = {
        {"nothing", [](Node&, Button&) {}, false, false},
        {"a screen", [](Node& front, Button&) { front.add<Quad>(500, 300); }, true, true},
        {"a clear mask", [](Node& front, Button&) { front.add<Quad>(500, 300, BLACK, 0.01); }, false, false},
        {"a veil", [](Node& front, Button&) { front.add<Quad>(500, 300, BLACK, 0.7); }, false, false},
        {"a small control on a screen",
         [](Node& front, Button&) {
             // The small control in front must not end the search: the full screen behind it is
             // what hides the row.
             front.add<Quad>(500, 300);
             front.place<Quad>({20, 15}, 150, 30, WHITE);
         },
         true, true},
        {"a decoration", [](Node& front, Button&) { front.add<Quad>(200, 60); }, false, false},
        {"a frame whose rim runs over the line",
         [&](Node& front, Button&) {
             // The frame begins at x = 20, but its rim of 10 is not opaque, so it covers only from
             // 30 on. The text begins at 10 and stays visible in part, while the label lies wholly
             // behind the middle.
             front.place<NineSlice>({20, 0}, framed, Rect{10, 10, 20, 20}).setSize(480, 300);
         },
         false, true},
        {"nothing, over a button that takes no touch",
         [](Node&, Button& button) { button.setTouchable(false); }, false, false},
        {"a screen turned on its corner, whose upright box alone covers the label",
         [](Node& front, Button&) {
             // Turned by 45 degrees about its centre, the square reaches about 212 points each way
             // along the axes. Its upright box thus spans the label, though the label's upper left
             // corner lies outside the square itself.
             Quad& turned = front.place<Quad>({250, 150}, 300, 300);
             turned.setPivot(150, 150);
             turned.setRotation(std::numbers::pi / 4);
         },
         false, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Both items are looked up while nothing is in front. The screen is read again after the
        // case has made its cover, and that reading judges them.
        const drive::Item line = drive::Screen().named("第0行").front();
        const drive::Item label = drive::inReadingOrder(drive::Screen().named("领取")).front();
        Button& button = dynamic_cast<Button&>(*stage().children().front()->children().at(1));
        Node& front = stage().add<Node>();
        each.make(front, button);
        const drive::Screen screen;
        EXPECT_EQ(screen.isHidden(line), each.hidesTheLine);
        EXPECT_EQ(screen.isHidden(label), each.hidesTheLabel);
        // The scene is put back for the next case, including the touch that one case switches off.
        front.dispose();
        button.setTouchable(true);
    }
}

TEST_F(DriverTest, RefusesWhatItCannotDoAndCarriesOn)
{
    // Every line here must be answered with an error rather than throw, be it an unknown command,
    // a bad argument or a file that cannot be written.
    for (const char* line :
         {"", "fly", "wait", "wait -1", "wait nan", "tapat 1", "tap", "tap 无", "type a", "recv 1000 0",
          "recv 1000 zz", "recv 70000", "event nap", "shot /nowhere/a.png"}) {
        const Json answer = run(line);
        EXPECT_FALSE(answer["ok"].boolean()) << line;
        EXPECT_NE(answer["error"].text(), "") << line;
    }
    EXPECT_EQ(run("wait 1500").dump(), R"({"ok":true})");
    // Exactly the one valid wait: none of the refused ones moved the clock.
    EXPECT_EQ(millis(), 1500);
}

TEST_F(DriverTest, TheNetworkAnswersWithinOneFrame)
{
    TcpClient client;
    bool closed = false;
    client.on(TcpClient::CONNECTED, client, [&] { client.send(protocol::frame(protocol::Login{"a", "b"})); });
    client.on(TcpClient::CLOSED, client, [&] { closed = true; });
    // The list is fetched first and the connection opened from its answer, so one frame has to
    // carry the request, the connection, the login and the server's reply.
    httpGet(client, runtime().options().serverListUrl, [&](const HttpResult& list) {
        EXPECT_TRUE(list.ok);
        client.connect("127.0.0.1", localServer().port(RealmKind::New));
    });

    run("wait 1");
    run("recv 1000 00 1F");
    // In the login's body each text follows its length in two bytes, so "a" becomes 0001 and 61.
    // The packet injected by recv is recorded as one from the server.
    EXPECT_EQ(run("traffic")["packets"].dump(), R"([{"from":"client","code":2001,"body":"000161000162"},)"
                                                R"({"from":"server","code":4700,"body":"00000001"},)"
                                                R"({"from":"server","code":1000,"body":"001f"}])");
    // Reading the traffic also empties it.
    EXPECT_EQ(run("traffic")["packets"].size(), 0u);
    run("event disconnect");
    EXPECT_TRUE(closed);
}

TEST_F(DriverTest, AccountsAndMissesOutliveARestart)
{
    EXPECT_NE(OtherPlayer(driver(), RealmKind::New, "路人").uid(), "");
    noteMiss("picture", "gone");
    expectMiss("picture:gone");

    restart();
    // The name was taken before the restart. That it cannot be registered again shows that the
    // account is still there.
    EXPECT_THROW(OtherPlayer(driver(), RealmKind::New, "路人"), drive::DriveError);
    EXPECT_EQ(run("stats")["misses"].dump(), R"(["picture:gone"])");
}

// Uses the plain journey and not the small scene, so the real game runs. A change made on the
// server's side has to reach the client's own state.
TEST_F(Journey, ReachesBehindTheScenesOfTheRealGame)
{
    enter(RealmKind::Veteran);
    const int stamina = player()[server::Currency::Stamina];
    arrange([](server::Turn& turn) { turn.pay(server::Currency::Stamina, 7); });
    EXPECT_EQ(globals().tili, stamina - 7);

    OtherPlayer& other = join("路人甲");
    EXPECT_TRUE(realm().isOnline(other.uid()));
    other.leave();
    EXPECT_FALSE(realm().isOnline(other.uid()));

    const std::int64_t before = realm().now();
    driver().moveCalendar(24h);
    // The realm counts in seconds, so a day moves it by 86,400.
    EXPECT_EQ(realm().now() - before, 24 * 60 * 60);
}

} // namespace
} // namespace tessarune
