/*
 * Plays the idle-slot screen as a user would and checks both what it draws and which messages the
 * client sends. The fixture enters a veteran realm and opens the screen, so a test begins with the
 * player not yet seated. Taps go through the simulated server and change balances there, while
 * recv hands the client a slot directly, for states that the realm does not offer by itself. Later
 * steps build on earlier ones within a test: a seat comes before protection, and time has to pass
 * before there is a yield to collect.
 */
#include "game/global/manager/LayerManager.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/global/ui/BasePanel.h"
#include "game/modules/bath/command/BathCommand.h"
#include "game/modules/bath/view/GuajiCell.h"
#include "game/modules/challenge/Notifications.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "platform/text/TextField.h"
#include "protocol/idle.h"
#include "server/world/Turn.h"
#include "tests/support/Journey.h"

namespace tessarune {
namespace {

using namespace testing;
using server::Currency;

class IdleSlotsJourney : public Journey {
protected:
    /// The best slot that the simulated players leave free; it is the first on screen.
    static constexpr char BEST_FREE[] = "21";

    void SetUp() override
    {
        enter(RealmKind::Veteran);
        tap("btn_guaji");
        sees("每分钟产出480银两");
    }

    // An occupied seat answers to the same name: after another player sits down, this tap offers a
    // challenge, and after a victory it meets the player's own seat.
    void tapFirstSeat() { tapNth("emptyHead", 0); }

    /// A slot of that kind, with the player in its first seat for 50 more minutes.
    protocol::IdleSlot seatedIn(int modelId) const
    {
        // remainTime counts seconds: 3000 / 60 = 50 minutes.
        return {"900", modelId, {.uuid = uid(), .name = PlayerText("我"), .level = 40, .remainTime = 3000}};
    }
};

TEST_F(IdleSlotsJourney, SittingProtectingAndQuitting)
{
    // Asked for without a seat, protection gives a hint, so this step has to come before sitting
    // down.
    tap("获得保护");
    sees("挂机后，才能获得保护");
    tapFirstSeat();
    sees("确定开始挂机，挂机时间上限4小时");
    tap("确定");
    sees("成功，开始挂机！");
    EXPECT_EQ(lastSent<protocol::TakeIdleSeat>().slotUuid, BEST_FREE);

    // The balance is read before paying, so the check below is on the difference of 60 and not on
    // what the realm starts with.
    const int gold = player()[Currency::Gold];
    tap("获得保护");
    wait(2s);
    shot("idle_protection");
    EXPECT_EQ(lookOf("保护时间内不会被攻击").color, 0xCCCCCCu);
    // The options stand on the veil alone.
    EXPECT_FALSE(isShown("panel_window"));
    EXPECT_FALSE(isShown("guaji_shield_1"));
    // The point is measured once, while the label is still there, so that both taps land on the
    // same spot, 270 to the right of the label's centre.
    const Point third = boundsOf("保护4小时，花费60元宝").center() + Point(270, 0);
    // The second tap comes while the picker fades out.
    driver().tapAt(third);
    tapAt(third);
    // The seconds are left open because the countdown from four hours is already running.
    sees("保护：03:59:");
    // Two taps on an option must still make one request and one charge.
    EXPECT_EQ(sent<protocol::ProtectIdleSeat>().size(), 1u);
    EXPECT_EQ(player()[Currency::Gold], gold - 60);

    wait(2min);
    // Two minutes at 480 a minute: 2 * 480 = 960.
    sees("960银两");
    shot("idle");
    const std::vector<drive::Item> yields = drive::Screen().containing("每分钟产出");
    ASSERT_FALSE(yields.empty());
    for (const drive::Item& dark : drive::Screen().named("panel_heidi"))
        EXPECT_FALSE(dark.bounds.contains(yields.front().bounds.center()))
            << "the yield line stands on no strip";
    const int silver = player()[Currency::Silver];
    tap("退出");
    tap("确定");
    // Waiting for the countdown to vanish makes sure that the seat is given up before the silver
    // is read.
    doesNotSee("剩余：");
    // The seat was held a few seconds longer than two minutes, and these add nothing: the yield
    // counts whole minutes.
    EXPECT_EQ(player()[Currency::Silver], silver + 960);
    tap("buttonBack");
    lastSent<protocol::CloseIdleSlots>();
}

TEST_F(IdleSlotsJourney, TheCellsStandTwoToAColumnInTheColoursOfTheirQuality)
{
    // The frame's name serves twice, to find the cells of a quality and to look up the colour
    // their yield must have.
    const std::map<std::string, Rgb> colours{
        {"guaji_box_green", 0x56CA38}, {"guaji_box_blue", 0x50BDF5}, {"guaji_box_purple", 0xFD66FF}};
    std::vector<drive::Item> frames;
    for (const auto& [frame, colour] : colours)
        std::ranges::copy(drive::Screen().named(frame), std::back_inserter(frames));
    // The layout checks need three cells: a first, one below it and one beside it.
    ASSERT_GE(frames.size(), 3u);
    std::set<std::pair<double, double>> corners;
    for (const drive::Item& frame : frames)
        corners.emplace(frame.bounds.x, frame.bounds.y);
    // Pairs sort by x and then by y, so the first corner is the top cell of the leftmost column.
    const auto [left, top] = *corners.begin();
    // With frames of 282 by 180, checked below, the steps of 188 and 320 leave gaps of 8 between
    // rows and 38 between columns.
    EXPECT_TRUE(corners.contains({left, top + 188})) << "the second cell under the first";
    EXPECT_TRUE(corners.contains({left + 320, top})) << "the third beside the first";

    for (const drive::Item& yield : drive::Screen().containing("每分钟产出")) {
        // A yield line belongs to the frame that contains its centre.
        const auto frame = std::ranges::find_if(
            frames, [&](const drive::Item& each) { return each.bounds.contains(yield.bounds.center()); });
        ASSERT_NE(frame, frames.end());
        EXPECT_EQ(dynamic_cast<const TextField&>(*yield.node).format().color, colours.at(frame->name))
            << frame->name;
        EXPECT_EQ(frame->bounds.size(), Size(282, 180)) << frame->name;
    }

    // A quality above the best keeps the best one's frame, and its yield is green, as that of the lowest.
    BathCellVo slot{.uuid = "9", .type = BathCellVo::TYPE_SILVER, .quality = 4, .produce = 7};
    layers().getTipsLayer().add<GuajiCell>(slot);
    EXPECT_EQ(lookOf("每分钟产出7银两").color, 0x56CA38u);
}

TEST_F(IdleSlotsJourney, TheBackButtonLeadsOnToTheScreenThatIsNext)
{
    // As a screen that leads here and asks to be shown again afterwards leaves it.
    BasePanel::setCurrentGoto(challenge::SHOW);
    tap("buttonBack");
    sees("今日免费挑战次数");
    // Closing is reported once even though the button leads on to another screen.
    EXPECT_THAT(sent<protocol::CloseIdleSlots>(), SizeIs(1));
}

TEST_F(IdleSlotsJourney, AVictoryTakesTheOccupantsSeat)
{
    // The other player takes the best free slot, which is the one that tapFirstSeat reaches.
    join("坐客").send(protocol::TakeIdleSeat{BEST_FREE});
    // Level 110 against the occupant's 60 lets the player win, and it is also the level shown on
    // the seat afterwards.
    arrange([](server::Turn& turn) {
        for (server::Hero& hero : turn.player.heroes)
            hero.level = 110;
    });
    sees("坐客(LV60)");
    EXPECT_TRUE(isShown("head_kuang_orange")) << "the occupant's head in the orange frame";
    wait(4s);
    tapFirstSeat();
    sees("要挑战TA吗？");
    // The 1 is a marker: had the challenge or its result saved the current level, the check after
    // the battle would find another number.
    dataProxy().mainRoleVo->oldLv = 1;
    tap("确定");
    doesNotSee("已挂机：");
    sees("镇岳麒麟");
    EXPECT_TRUE(isShown("jingjichang")) << "the battle's background";
    sees("btnContinue", 120s);
    tap("btnContinue");
    EXPECT_EQ(dataProxy().mainRoleVo->oldLv, 1) << "a challenge saves no levels, nor does its result";
    sees(player().name.plain() + "(LV110)");
    tapFirstSeat();
    sees("您自己");
    // Going into the battle and back does not count as leaving the slots, unlike the back button.
    EXPECT_THAT(sent<protocol::CloseIdleSlots>(), IsEmpty());
}

TEST_F(IdleSlotsJourney, TheFieldsFollowASeatInAPoolThatHasNoCell)
{
    protocol::IdleSlot pool = seatedIn(100);
    recv(protocol::IdleSlots{{pool}});
    // Four hours less 50 minutes.
    sees("03:10:0");
    // An empty first seat, sent as an update of this one slot, must clear the fields as well.
    pool.first = {};
    recv(pool);
    doesNotSee("03:10:0");
}

TEST_F(IdleSlotsJourney, ASeatAskedForBeforeALogOutBringsNoTipAfterIt)
{
    // Sets by hand the flag of a seat request that is still unanswered when the connection drops.
    BathCommand::reqEnter() = true;
    driver().disconnect();
    enter(RealmKind::Veteran);
    recv(seatedIn(400));
    // The tip gets a second to appear; checked at once, its absence would prove little.
    wait(1s);
    EXPECT_FALSE(isShown("成功，开始挂机！"));
}

} // namespace
} // namespace tessarune
