/*
 * Plays the lottery from the first shuffle to the sixth prize, then feeds the screen boards with
 * unusual places and prizes. The fixture enters a veteran realm, fixes the number of tokens and
 * opens the screen. Where to tap is taken from the last shuffle message and not from the screen,
 * where the cards lie face down. The last test goes without the fixture, since its board has to
 * arrive before a role is entered.
 */
#include "protocol/lottery.h"

#include "game/global/common/GameDefaultTheme.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/modules/reward/model/ShengBingModel.h"
#include "platform/text/TextField.h"
#include "server/world/Turn.h"
#include "tests/support/Journey.h"
#include "tools/drive/Screen.h"

#include <algorithm>

namespace tessarune {
namespace {

using protocol::LotteryBoard;
using server::Currency;
using testing::ElementsAre;

constexpr int TAIYI_TOKEN = 30002;
constexpr Seconds SHUFFLE_TIME = 2s;

class LotteryJourney : public Journey {
protected:
    LotteryJourney()
    {
        enter(RealmKind::Veteran);
        // Seven tokens take the round through three kinds of price: 5 tokens leave 2, those 2 go
        // together with 150 gold, and after that there are none and the price is 250 gold. Each
        // missing token thus costs 50: 3 * 50 = 150 and 5 * 50 = 250.
        arrange(
            [](server::Turn& turn) { turn.takeItems(TAIYI_TOKEN, turn.player.countOf(TAIYI_TOKEN) - 7); });
        tap("btn_shengbing");
        sees("刷新到您想要的就开始吧");
    }

    /// Touches the leftmost card that the last shuffle left to be won.
    void openACard()
    {
        // Starts from the last place and moves left to the lowest one whose card has state 0. A
        // shuffle must have been received before, as back() has no meaning on an empty list.
        int place = 6;
        for (const LotteryBoard board = received<protocol::LotteryShuffled>().back().board;
             const auto& card : board.cards) {
            if (card.state == 0)
                place = std::min(place, card.pos);
        }
        // Card centres stand 167 apart from x = 116 on, so place 3 is tapped at 116 + 2 * 167 =
        // 450.
        tapAt({116 + 167 * (place - 1), 250});
    }
};

TEST_F(LotteryJourney, AWholeRound)
{
    sees("拥有太乙令：7");
    shot("lottery");
    // The board lies on the panel's own ground, its state text on nothing.
    EXPECT_EQ(countOf("bg_shengbing") + countOf("shengbing_state_di"), 0u);
    for (const char* button : {"刷新（1000银两）", "开始（免费）"}) {
        // at(0) and the cast to a reference both throw, so a missing or different label ends the
        // test here.
        const auto& label = dynamic_cast<const TextField&>(*drive::Screen().containing(button).at(0).node);
        EXPECT_THAT(label.filters(),
                    ElementsAre(GameDefaultTheme::DropShadowFilters, GameDefaultTheme::BLACK_FILTERS2))
            << "a shadow and a glow";
    }
    const int silver = player()[Currency::Silver];
    tap("刷新（1000银两）");
    tap("开始（免费）");
    // The tap during the turn is dropped and not kept for later, while the refresh before it has
    // been charged.
    EXPECT_TRUE(sent<protocol::BeginLotteryDraw>().empty()) << "the cards were still turning";
    EXPECT_EQ(player()[Currency::Silver], silver - 1000);
    // Lets the cards finish turning, after which the same button works.
    wait(1.2s);

    const char* const prices[] = {"需消耗5个太乙令", "需消耗2个太乙令和150元宝", "需消耗0个太乙令和250元宝"};
    for (int won = 0; won < 6; ++won) {
        tap(won == 0 ? "开始（免费）" : "继续（免费）");
        // From the third draw on the price no longer changes, so the index stays at 2.
        sees(prices[std::min(won, 2)]);
        // Giving up is free once a prize is won; a draw that runs has no start button.
        sees(won == 0 ? "放弃（1000银两）" : "放弃（免费）");
        EXPECT_FALSE(isShown("开始（免费）") || isShown("继续（免费）"));
        wait(SHUFFLE_TIME);
        // Cards already won take no part in the shuffle: with two won, four backs are left.
        EXPECT_EQ(countOf("pai_bei_di"), 6u - won);
        shot("lottery_drawing_" + std::to_string(won));
        openACard();
        sees("确定");
        shot("lottery_prize_" + std::to_string(won));
        tap("确定");
        // Between draws no card lies face down, and the won ones carry their flag.
        doesNotSee("pai_bei_di");
        wait(0.5s);
        EXPECT_EQ(countOf("flag_geted"), won + 1u);
    }

    sees("已经获得全部奖励，免费重置，开始新的一局抽卡");
    shot("lottery_won");
    tap("重置（免费）");
    doesNotSee("flag_geted");
}

TEST_F(LotteryJourney, EveryKindHasAFaceAndAPrizeWithoutOneDoesNotHoldUpTheBoard)
{
    // A card's last number is the amount on its label, as in the 300 of the first; the number
    // before it is the state, 0 while the card is not won.
    LotteryBoard board{LotteryBoard::FACE_UP,
                       {{"1", 1, 0, 7, 0, 300},
                        {"2", 2, 43010, 8, 0, 1},
                        {"3", 3, 41150, 8, 0, 1},
                        {"4", 4, 40012, 8, 0, 1},
                        {"5", 99, 77777, 2, 0, 1},
                        {"6", 6, 0, 1, 0, 1}}};
    recv(protocol::LotteryDealt{board});
    sees("灵气*300");
    sees("哪吒*碎片");
    const std::vector<drive::Item> label = drive::Screen().named("灵气*300");
    ASSERT_EQ(label.size(), 1u);
    EXPECT_EQ(label.front().node->width(), drive::Screen().named("pai_bg").front().node->width())
        << "a label is as wide as its card";
    wait(1s);
    shot("lottery_kinds");

    // The same cards are sent again, so what changes on screen comes from the new state alone.
    recv(protocol::LotteryShuffled{{LotteryBoard::DRAWING, board.cards}});
    // The cards show their backs once they are nearly edge-on, before they have passed it.
    const Node& turning = *drive::Screen().named("pai_bg").front().node->parent();
    // The wait ends after 100 steps of 10 ms even if the card never turns.
    for (int frames = 0; frames < 100 && turning.scaleX() > 0.09; ++frames)
        wait(10ms);
    // A scale still above zero shows that the backs came before the edge-on point.
    EXPECT_GT(turning.scaleX(), 0);
    EXPECT_EQ(countOf("pai_bei_di"), 6u);
    wait(SHUFFLE_TIME);
    EXPECT_EQ(countOf("pai_bg"), 6u) << "a place beyond the board is its last";
    // Card 5's place, 99, lies past the board: the shuffle stands it on the last place, beside card 6.
    const std::vector<drive::Item> faces = drive::Screen().named("pai_bg");
    // The counts add up to 6, so no card is lost: place 5 stays empty and place 6 holds two.
    const std::size_t onPlace[] = {1, 1, 1, 1, 0, 2};
    for (int place = 1; place <= 6; ++place) {
        const Point middle{116.0 + 167 * (place - 1), 250};
        EXPECT_EQ(std::ranges::count_if(
                      faces, [&](const drive::Item& face) { return face.bounds.contains(middle); }),
                  onPlace[place - 1])
            << "place " << place;
    }

    // Index 5 is card 6; its state has to agree with the message that names it as opened.
    board.cards[5].state = 1;
    recv(protocol::LotteryCardOpened{"6", board});
    sees("选择‘继续’可以继续抽卡");
    doesNotSee("pai_bei_di");
    // This prize is not presented, so the round goes on without a confirmation.
    EXPECT_FALSE(isShown("xunbao_guang"));

    // A card first dealt while the screen is open has no place on it, but its prize is still presented.
    LotteryBoard later = board;
    later.cards = {{"7", 1, 0, 3, 1, 777}};
    recv(protocol::LotteryCardOpened{"7", later});
    sees("银两*777");
    tap("确定");
    doesNotSee("xunbao_guang");

    recv(protocol::LotteryCardOpened{"1", board});
    // Leaves while the prize of card 1 is still to be presented; it must not turn up over the next
    // screen during the two seconds that follow.
    tap("buttonBack");
    wait(2s);
    EXPECT_FALSE(isShown("xunbao_guang"));
}

/// From start-up, with no role entered.
using LotteryBeforeEntry = Journey;

TEST_F(LotteryBeforeEntry, ABoardThatComesBeforeARoleIsKeptAndShowsNoScreen)
{
    tap("btnEntergame");
    sees("善于");
    recv(protocol::LotteryDealt{{LotteryBoard::FACE_UP, {{"1", 1, 0, 7, 0, 300}}}});
    // Gives a screen that would open on the message the time to do so.
    wait(0.5s);
    EXPECT_EQ(countOf("pai_bg"), 0u);
    EXPECT_FALSE(isShown("刷新到您想要的就开始吧"));
    EXPECT_EQ(dataProxy().shengbingModel().getCardMap().size(), 1u) << "the board is kept";
}

} // namespace
} // namespace tessarune
