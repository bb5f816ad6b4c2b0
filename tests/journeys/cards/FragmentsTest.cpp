/*
 * Drives the game's fragment and decompose screens as a player would, by button names and visible
 * Chinese text, and checks what then stands on screen, in the player's state and among the
 * messages sent. A test first shapes the player's state through arrange, then taps its way along;
 * where an answer must be known exactly, it hands one in with recv. Steps build on each other
 * within a test, since counts shown later follow from those spent earlier.
 */
#include "game/global/manager/ResManager.h"
#include "game/global/utils/HtmlTool.h"
#include "platform/text/TextField.h"
#include "tests/journeys/cards/CardsJourney.h"
#include "tools/drive/Screen.h"

namespace tessarune {
namespace {

using namespace testing;

constexpr int ARMY_BREAKER_CHIP = 40000;

class FragmentJourney : public CardsJourney {
protected:
    // Replaces the whole map of fragments, so that kinds not listed here are gone afterwards.
    void setChips(std::map<int, int> chips)
    {
        arrange([&](Turn& turn) { turn.player.chips = chips; });
    }
};

TEST_F(FragmentJourney, CombiningCardsAndHeroes)
{
    tap("btn_b_chip");
    shot("chips_heroes");
    // Only the rows of equipment fragments stand on tablets; no frame or niche is drawn round them.
    EXPECT_EQ(countOf("chip_tiao_bg") + countOf("chip_niche"), 0u);
    tap("命格");
    shot("chips_fate");
    EXPECT_EQ(countOf("chip_tiao_bg") + countOf("chip_niche"), 0u);

    // Five fragments make one card, so 7 allow one combining and leave 2, too few for the next.
    // The key 43010 is 42000 plus the hero's model, 1010, which the hero tab's combining must
    // bring in.
    setChips({{ARMY_BREAKER_CHIP, 7}, {43010, 30}});
    sees("进度：7/5");
    // Looks at the raw text with its markup, as the colour of the count is not part of what sees
    // compares. The reference cast throws if the node found is no text field.
    EXPECT_THAT(dynamic_cast<const TextField&>(*drive::Screen().containing("进度：7/5").at(0).node).text(),
                HasSubstr(HtmlTool::getFont("7/5", 22, "#00ff00")))
        << "a complete count in green";
    const std::size_t cards = player().cards.size();
    tap("合成");
    sees("确定");
    shot("chips_combined");
    recv(protocol::FragmentsCombined{41150});
    sees("轩辕神剑");
    tap("确定");
    doesNotSee("xunbao_guang");
    // 7 - 5 = 2, and the combining tried next must be refused with a message.
    sees("进度：2/5");
    EXPECT_EQ(player().cards.size(), cards + 1);
    tap("合成");
    sees("碎片数量不足！");

    tap("武将");
    sees("哪吒*碎片");
    tap("合成");
    doesNotSee("哪吒*碎片");
    EXPECT_TRUE(player().findHeroByModel(1010));
}

TEST_F(FragmentJourney, EachTabKeepsWhereItWasScrolledTo)
{
    std::map<int, int> chips;
    // Twelve kinds, 43010 to 43021, are more than the five rows that a strip shows at once, so
    // there is something to scroll.
    for (int hero = 1010; hero < 1022; ++hero)
        chips[42000 + hero] = 1;
    setChips(chips);
    tap("btn_b_chip");
    sees("哪吒*碎片");
    drag({800, 300}, {300, 300});
    wait(1s);
    // Read only after the wait, when the strip has come to rest: the comparison at the end is
    // exact.
    const double scrolled = boundsOf("哪吒*碎片").x;
    tap("命格");
    tap("武将");
    EXPECT_EQ(boundsOf("哪吒*碎片").x, scrolled);
}

/// A row's button that shows at all shows whole: the strip's edge cuts none of them to a sliver.
void expectWholeButtons()
{
    std::size_t shown = 0;
    for (const drive::Item& button : drive::Screen().named("btnOrange")) {
        // The part of the button inside its window. Empty means scrolled out and equal to the
        // bounds means whole; a button half inside gives a smaller rectangle that is neither, and
        // fails.
        const Rect seen = button.bounds.intersection(button.window);
        EXPECT_TRUE(seen.empty() || seen == button.bounds)
            << "a button at x " << button.bounds.x << " is cut";
        shown += seen.empty() ? 0 : 1;
    }
    // Without this count the loop would also pass on a strip that shows no button.
    EXPECT_EQ(shown, 5u);
}

TEST_F(FragmentJourney, AStripShowsFiveWholeRowsBeforeItIsScrolled)
{
    std::map<int, int> chips;
    for (int hero = 1010; hero < 1022; ++hero)
        chips[42000 + hero] = 1;
    setChips(chips);
    tap("btn_b_chip");
    sees("哪吒*碎片");
    expectWholeButtons();
    back();
    tap("btn_b_rob");
    sees("15/15");
    expectWholeButtons();
}

TEST_F(FragmentJourney, RobbingFightingAndSufferingTheRevenge)
{
    // One fragment of the five, so that the row reads 1/5 and a robbery that yields one shows as
    // 2/5.
    setChips({{ARMY_BREAKER_CHIP, 1}});
    arrange([](Turn& turn) {
        for (server::Hero& hero : turn.player.heroes)
            hero.level = 110;
    });
    wait(20s);
    tap("btn_b_rob");
    sees("15/15");
    for (const char* text : {"可抢夺次数：", "次数回复：", "抢夺次数每30分钟增加一次，上限为15次"})
        sees(text);
    EXPECT_EQ(countOf("panel_text_di") + countOf("panel_box"), 0u) << "the counters and the strip stand bare";
    shot("rob");
    // A battle need not yield a fragment, so robbing is repeated until the count leaves 1. Each
    // round costs an attempt: the first leaves 14/15, the second 13/15.
    for (int attempt = 1; player().chips.at(ARMY_BREAKER_CHIP) == 1; ++attempt) {
        tapBeside("抢夺", "进度：1/5");
        tap("刷新");
        sees("我的战力：");
        sees("姓名：");
        EXPECT_THAT(popUpVeils(), ElementsAre(0.7));
        shot("rob_targets");
        EXPECT_EQ(countOf("head_kuang_orange") + countOf("head_bg_orange"), 0u) << "a target's head is bare";
        tapNth("抢夺", 0);
        sees("btnContinue", 2min);
        // The confirmation is tapped only in the round that brought a fragment.
        if (player().chips.at(ARMY_BREAKER_CHIP) > 1)
            tap("确定");
        finishBattle();
        sees(fmt::format("{}/15", 15 - attempt));
    }
    sees("进度：2/5");

    driver().moveCalendar(5min);
    sees("tip_ball_red");
    tap("战报");
    sees("抢夺你的破军星*碎片,失败了");
    // A tap on the list itself leaves the report open; the one beside it, further down, closes it.
    // The red mark must then be gone, as the report has been read.
    tapAt({533, 400});
    EXPECT_TRUE(isShown("失败了"));
    tapAt({100, 300});
    doesNotSee("失败了");
    doesNotSee("tip_ball_red");
    back();
    sees("btn_b_rob");
}

TEST_F(FragmentJourney, TheReportShowsTheNewestSeventeenFromItsNextOpening)
{
    tap("btn_b_rob");
    tap("战报");
    protocol::RobEvents message;
    // Built from local time, so that the date shown is 5 March in whatever time zone the test
    // runs.
    const std::string noon =
        std::to_string(LocalTime{.year = 2024, .month = 3, .day = 5, .hour = 12}.toEpochMillis());
    // Names carry a markup tag that must appear as plain text. Odd indexes are successful
    // robberies, and the fragment follows from the index: 19 % 12 = 7 gives 40007.
    for (int index = 0; index < 20; ++index)
        message.events.push_back(
            {"1", PlayerText(fmt::format("<b>{}", index)), index * 9, 40000 + index % 12, index % 2, noon});
    // The next four lines put odd values among the newest entries: a model outside 40000 to 40011,
    // a time close to the 64-bit limit, a negative level and a time before 1970.
    message.events[18].chipModelId = 7;
    message.events[17].time = "9000000000000000000";
    message.events[16].level = -500;
    message.events[15].time = std::to_string(LocalTime{.year = 1969, .month = 6, .day = 15}.toEpochMillis());
    recv(message);
    wait(1s);
    EXPECT_FALSE(isShown("<b>19")) << "an open list is not redrawn";
    tapAt({100, 300});
    doesNotSee("失败了");
    tap("战报");

    sees("3月5日<b>19成功抢走了你的武曲星*碎片");
    // The newest seventeen are indexes 19 down to 3. Sixteen lines show that one of them yields
    // none, yet still takes its place, as index 2 does not move up.
    EXPECT_THAT(drive::Screen().containing("<b>"), SizeIs(16));
    EXPECT_THAT(drive::Screen().containing("<b>3成功"), SizeIs(1));
    sees("6月15日<b>15成功");
    EXPECT_THAT(popUpVeils(), ElementsAre(0.6));
    EXPECT_EQ(countOf("zi_zhanbao") + countOf("di_zm_2"), 0u);
    // Lines 40 apart from the top of the list, which lies 10 inside its frame.
    EXPECT_NEAR(boundsOf("3月5日<b>19成功抢走了你的武曲星*碎片").center().y,
                boundsOf("panel_text_di").y + 10 + 20, 1);
    shot("rob_report");

    // A drag that begins on the list and ends outside its frame closes it, as any touch that ends there.
    drag({533, 300}, {533, 600});
    doesNotSee("失败了");
}

TEST_F(FragmentJourney, AttemptsAreAskedForWhenOneIsDueUntilTheLogOut)
{
    tap("btn_b_rob");
    // With no attempts left, robbing must be refused before either request goes out. Once the 4
    // seconds have run down, a single request for the count is sent, and the display returns to
    // 15/15.
    recv(protocol::RobAttempts{.attempts = 0, .secondsToNext = 4});
    sees("00:00:04");
    tapBeside("抢夺", "天府星*碎片");
    tapNth("抢夺", 0);
    sees("抢夺次数不足！");
    EXPECT_THAT(sentCodes(), Not(Contains(AnyOf(2590, 2592))));
    sees("15/15");
    wait(2s);
    EXPECT_THAT(sent<protocol::AskRobAttempts>(), SizeIs(1));

    recv(protocol::RobAttempts{.attempts = 14, .secondsToNext = 60});
    driver().disconnect();
    enter(RealmKind::Veteran);
    wait(3s);
    EXPECT_THAT(sent<protocol::AskRobAttempts>(), SizeIs(1));
}

using DecomposeJourney = CardsJourney;

TEST_F(DecomposeJourney, HeroesAndSpareCards)
{
    // Leaves exactly three things to decompose: the hero 1045 and two cards of model 1044.
    arrange([](Turn& turn) {
        std::erase_if(turn.player.heroes,
                      [](const server::Hero& hero) { return hero.place == 0 || hero.modelId >= 1044; });
        turn.gainHero(1045);
        turn.player.heroCards = {{1044, 2}};
    });
    wait(6s);
    tap("btn_b_break");
    tap("确定分解");
    // Nothing is selected yet, so confirming must send no request.
    EXPECT_THAT(sentCodes(), Not(Contains(2071)));
    tap("精卫");
    tapNth("小青", 1);
    tap("确定分解");
    // The first field tells a hero, 1, from a card, 2; the card's entry also names its model.
    EXPECT_THAT(lastSent<protocol::DecomposeHeroes>().entries,
                ElementsAre(FieldsAre(1, _, _), FieldsAre(2, _, 1044)));
    sees("银两*6000");
    sees("九叶灵芝*2");
    sees("确定");
    wait(1s);
    shot("decompose_result");

    // The first amount is 0 and must leave no line for silver, where the result before showed
    // 6000.
    recv(protocol::DecomposeYield{0, 30, {{30005, 2}, {0, 1}}});
    sees("五色石*2");
    EXPECT_FALSE(isShown("银两*"));
    // A fate card's picture lies in an atlas that the decompose screen itself does not hold.
    recv(protocol::DecomposeYield{0, 0, {{22102, 1}}});
    sees("紫微帝星*1");
    tap("确定");
    doesNotSee("分解获得：");
    // Of three cells, two were decomposed, which leaves the second card.
    EXPECT_EQ(countOf("head_cell_di_selected"), 1u);
    EXPECT_FALSE(player().findHeroByModel(1045));
    back();
    doesNotSee("确定分解");
    for (const char* atlas : {"ui_break", "tip_pop", "equipItem", "card_mingge"})
        EXPECT_FALSE(resources().hasTextureAtlas(atlas)) << atlas << " goes with the decompose screens";
}

TEST_F(DecomposeJourney, TwelvePiecesAtMost)
{
    tap("btn_b_break");
    tapNth("head_cell_di_selected", 1);
    shot("decompose");
    tap("装备");
    EXPECT_EQ(countOf("head_cell_di_selected"), 21u);
    // Tapping a cell leaves it among those matched, so the indexes stay valid throughout. The
    // thirteenth tap meets the limit, twelve are sold, and 21 - 12 = 9 cells remain.
    for (std::size_t index = 0; index < 13; ++index)
        tapNth("head_cell_di_selected", index);
    sees("最多选中12个");
    EXPECT_EQ(countOf("frame_selected"), 0u) << "a selected cell is marked by its flag alone";
    tap("确定分解");
    tap("确定");
    EXPECT_THAT(lastSent<protocol::SellCards>().uids, SizeIs(12));
    EXPECT_EQ(countOf("head_cell_di_selected"), 9u);
    back();
    doesNotSee("确定分解");
}

} // namespace
} // namespace tessarune
