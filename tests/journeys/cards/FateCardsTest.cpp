/*
 * Covers the fate cards from the hero tab and the card bag to feeding, combining and selling, then
 * the leader's active skill card and the hunt that yields new cards. Tests stock cards on the
 * server, tap them by the name of their picture and compare the result with the server's cards,
 * the purse and the requests sent. Several tests rely on a refusal coming from the client, which
 * they prove by the absence of a request. Heroes are taken from the client's own list, so the
 * first one is the hero whose slots the screen opens with.
 */
#include "game/global/common/Config.h"
#include "game/global/manager/LayerManager.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/global/utils/CommonUtil.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "game/modules/skill/Notifications.h"
#include "game/modules/skill/view/SkillCard.h"
#include "platform/controls/Button.h"
#include "protocol/general.h"
#include "tests/journeys/cards/CardsJourney.h"

namespace tessarune {
namespace {

using namespace testing;
using protocol::CombineCards;

// Rows of "skills" at level 1, and their pictures.
constexpr int RAM = 20101;
constexpr int LONGEVITY = 20201;
constexpr int ARMY_BREAKER = 20901;
constexpr int STARDUST = 1001;
// Cards are found on screen by the name of their picture, so tests tap these strings and not the
// model numbers.
constexpr char RAM_FACE[] = "6001";
constexpr char ARMY_BREAKER_FACE[] = "6009";

class FateCardJourney : public CardsJourney {
protected:
    /// As the screen lists them: the line-up first, then the best.
    std::vector<std::string> listedHeroes()
    {
        // Heroes outside the line-up are left out, and the order of the client's list is kept.
        // front() therefore needs at least one hero in the line-up.
        std::vector<std::string> uids;
        for (const auto& hero : CommonUtil::getHeroList()) {
            if (hero->isInFightTeam())
                uids.push_back(hero->uid);
        }
        return uids;
    }

    static bool isFeedEnabled()
    {
        // The name finds only the label, so the search climbs through the parents to the button
        // that holds it. It answers false if there is none, and at(0) needs the label to be on
        // screen.
        for (const Node* each = drive::Screen().named("强化").at(0).node.get(); each; each = each->parent()) {
            if (const auto* button = dynamic_cast<const Button*>(each))
                return button->enabled();
        }
        return false;
    }
};

TEST_F(FateCardJourney, EveryListOfAVeteranIsFilled)
{
    tap("btn_b_card");
    sees("命格：");
    shot("fate_heroes");
    EXPECT_EQ(countOf("fate_sky") + countOf("role_name_di") + countOf("di_zm_2"), 0u)
        << "the hero tab is its frame, portrait, power line, slots, lines and buttons";
    tap("更换");
    shot("fate_chooser");
    EXPECT_EQ(countOf("panel_row"), 0u) << "a choice is its card and its lines alone";
    back();
    tap("卡包");
    // One frame holds both lists.
    EXPECT_EQ(countOf("panel_heidi"), 0u);
    tap(ARMY_BREAKER_FACE);
    sees("出售");
    shot("fate_bag");
    // Counted before the feeding strip opens, so the later comparison shows that the strip adds no
    // frame.
    const std::size_t frames = countOf("panel_box");
    tap("强化");
    tap(RAM_FACE);
    tap("6005");
    // The two chosen cards are only a preview: the 0 stays until the feeding is confirmed. The
    // first is worth 30, so the other brings 60.
    sees("0(+90)/120");
    shot("fate_feeding");
    // The strip shows its card on the base alone, and the dark materials' area is unframed.
    EXPECT_EQ(countOf("fate_altar"), 0u);
    EXPECT_EQ(countOf("panel_box"), frames);
}

TEST_F(FateCardJourney, ALeaderAloneHasNoOpenSlot)
{
    dropAllCards();
    // Keeps the first hero alone. With nobody to show, the tab must still open and offer its
    // locked slots.
    arrange([](Turn& turn) { turn.player.heroes.resize(1); });
    tap("btn_b_card");
    EXPECT_EQ(countOf("50级开启") + countOf("15级开启"), 2u);
    EXPECT_FALSE(isShown("bg_role_desc")) << "no hero, no picture";
    shot("fate_alone");
    tap("强化");
    tap("添加");
    sees("此位置还未开启，人物等级不够");
}

TEST_F(FateCardJourney, WearingAndTakingOff)
{
    dropAllCards();
    const std::string ram = give(RAM);
    const std::string hero = listedHeroes().front();
    // One level short of the 50 at which the last slot opens, so that slot must refuse the card.
    arrange([&](Turn& turn) { turn.hero(hero).level = 49; });
    // The hero's new power comes after the card messages that redraw the screen.
    const auto powerLine = [&] { return fmt::format("战力：{}", dataProxy().heroMap.getValue(hero)->power); };
    tap("btn_b_card");
    sees("50级开启");
    const std::string powerBefore = powerLine();

    tapNth("card_add", 3);
    tap("添加");
    sees("此位置还未开启，人物等级不够");

    // The empty slots are counted from zero while the server's numbers start at 2 here: index 1
    // becomes slot 3, as checked below.
    tapNth("card_add", 1);
    EXPECT_FALSE(isFeedEnabled()) << "an empty slot has nothing to feed";
    tap("添加");
    EXPECT_FALSE(isShown("卸下"));
    tap(RAM_FACE);
    sees("命格：擎羊星");
    sees("经验：0/30");
    EXPECT_TRUE(isFeedEnabled());
    EXPECT_THAT(std::tie(card(ram).wearer, card(ram).slot), FieldsAre(hero, 3));
    // First the client's hero must get the new power, then the screen must show it. Looking for
    // the text alone could be satisfied by the old line.
    waitUntil([&] { return powerLine() != powerBefore; });
    waitUntil([&] { return isShown(powerLine()); });

    tap("更换");
    tap("卸下");
    doesNotSee("命格：擎羊星");
    EXPECT_EQ(card(ram).wearer, "");
    // Taking the card off must bring back the very same figure, in the hero's data and then on the
    // screen.
    waitUntil([&] { return powerLine() == powerBefore; });
    waitUntil([&] { return isShown(powerBefore); });
}

TEST_F(FateCardJourney, TakingAnotherHerosCardIsThreeStepsApart)
{
    dropAllCards();
    const std::vector<std::string> heroes = listedHeroes();
    // Both heroes wear a card in the same slot, so the exchange has to free two cards before it
    // can put one on.
    const std::string own = give(RAM, 1, heroes[0], 2);
    const std::string others = give(ARMY_BREAKER, 1, heroes[1], 2);
    tap("btn_b_card");
    tap("更换");
    // Empties the record, so that the lists below hold only the requests of the exchange.
    forgetTraffic();

    // Goes straight through the driver because the moment counts. The looks come 0.25, 0.6 and
    // 0.95 seconds later and find one, two and three requests, never two at once.
    driver().tap(ARMY_BREAKER_FACE);
    wait(0.25s);
    EXPECT_THAT(sentCodes(), ElementsAre(2030));
    wait(0.35s);
    EXPECT_THAT(sentCodes(), ElementsAre(2030, 2030));
    wait(0.35s);
    EXPECT_THAT(sentCodes(), ElementsAre(2030, 2030, 2029));
    sees("命格：破军星");
    EXPECT_EQ(card(others).wearer, heroes[0]);
    EXPECT_EQ(card(own).wearer, "");
}

TEST_F(FateCardJourney, FeedingTakesSixAtMostAndStopsAtTheHighestLevel)
{
    dropAllCards();
    const std::string target = give(ARMY_BREAKER, 1, listedHeroes().front(), 2);
    const std::string bystander = give(22101);
    give(RAM, 8);
    tap("btn_b_card");
    tap("强化");
    // Seven taps for six places: the last one brings the message and adds nothing.
    for (std::size_t index = 0; index < 7; ++index)
        tapNth(RAM_FACE, index);
    sees("一次最多选择6张");
    sees("等级：1→2");

    // Another card's change must not turn the panel to that card.
    recv(protocol::CardChanged{bystander, 22102, 0, 1});
    EXPECT_FALSE(isShown("紫微帝星"));

    tap("确定消耗");
    // Six cards of 30 make 180. The first level takes 120 of them, and the other 60 count towards
    // the 360 of the next.
    sees("60/360");
    // The levels of a card are rows that follow one another, so one level up is the next model
    // number.
    EXPECT_EQ(card(target).modelId, ARMY_BREAKER + 1);
    EXPECT_EQ(countOf(RAM_FACE), 2u);

    give(1003, 12);
    tap("自动升级");
    tap("自动升级");
    tap("自动升级");
    sees("等级：10(满级)");
    // The last automatic step takes only as many cards as the highest level still needs, here one
    // and not six.
    EXPECT_THAT(lastSent<CombineCards>().materialUids, SizeIs(1));
    tap("确定消耗");
    sees("此卡牌已经满级");
    back();
    tap("强化");
    sees("此命格卡已经满级了");
}

TEST_F(FateCardJourney, QuickCombiningAndSelling)
{
    dropAllCards();
    const std::string ram = give(RAM);
    const std::string target = give(ARMY_BREAKER);
    const std::string stardust = give(STARDUST);
    // A worn card, there to show that quick combining uses idle ones only: it may not appear among
    // the materials below.
    give(LONGEVITY, 1, listedHeroes().front(), 2);
    tap("btn_b_card");
    tap("卡包");
    tap("快速合成闲置命格");
    sees("[破军星+1]，将会吞噬其他卡牌，确定要合成吗？");
    tap("确定");
    // The best idle card is the one that grows, and the other two are its food, in this order.
    EXPECT_THAT(lastSent<CombineCards>(),
                FieldsAre(target, ElementsAre(ram, stardust), CombineCards::Kind::Feed));
    sees("+2");

    tap("6002");
    sees("卸下");
    tap(ARMY_BREAKER_FACE);
    // The menu now belongs to an idle card, which has nothing to take off.
    doesNotSee("卸下");
    const int silver = player()[Currency::Silver];
    tap("出售");
    sees("确定要出售此命格卡吗？");
    tap("确定");
    doesNotSee(ARMY_BREAKER_FACE);
    EXPECT_EQ(player()[Currency::Silver], silver + 16'000);
    EXPECT_FALSE(isShown("分解获得"));
}

TEST_F(FateCardJourney, TheCardMenuOpensBelowAndRightOfTheTouchWithinTheScreen)
{
    constexpr char LONGEVITY_FACE[] = "6002";
    dropAllCards();
    give(RAM);
    // Slots 2 to 4 of one hero fill a row of three worn cards, and the last of them is near enough
    // to the right edge for the second half.
    for (int slot = 2; slot <= 4; ++slot)
        give(LONGEVITY, 1, listedHeroes().front(), slot);
    tap("btn_b_card");
    tap("卡包");

    // Two rows of 70 for an idle card and a heading as high; 20 points below and right of the touch.
    const Point idle = boundsOf(RAM_FACE).center();
    tapAt(idle);
    sees("出售");
    Rect menu = boundsOf("little_tishi");
    // Two rows and the heading make 210 points. The worn card below has one row more, for taking
    // it off, and so 280.
    EXPECT_NEAR(menu.height, 70 * 2 + 70, 0.5);
    EXPECT_NEAR(menu.x, idle.x + 20, 0.5);
    EXPECT_NEAR(menu.y, idle.y + 20, 0.5);

    // A worn card in the third column is too near the right edge: the menu stands 5 points inside it.
    std::vector<drive::Item> worn = drive::Screen().named(LONGEVITY_FACE);
    ASSERT_THAT(worn, SizeIs(3));
    const Point right =
        std::ranges::max(worn, {}, [](const drive::Item& card) { return card.bounds.x; }).bounds.center();
    tapAt(right);
    sees("卸下");
    menu = boundsOf("little_tishi");
    EXPECT_NEAR(menu.height, 70 * 3 + 70, 0.5);
    // Makes sure that the usual place, 20 points to the right, really would not fit. Otherwise the
    // next check would say nothing about the edge.
    ASSERT_GT(right.x + 20, SCREEN.width - menu.width);
    EXPECT_NEAR(menu.x, SCREEN.width - menu.width - 5, 0.5);
    EXPECT_NEAR(menu.y, right.y + 20, 0.5);
}

TEST_F(FateCardJourney, TheActiveSkillCardIsWornFedAndCombined)
{
    dropAllCards();
    const std::string fire = give(25201);
    give(25101);
    // Ten fragments are enough for one card, while the single one falls short of its three, so the
    // list offers one of each case.
    arrange([](Turn& turn) { turn.player.chips = {{42004, 10}, {42001, 1}}; });
    sendNotification(skill::SHOW_ACTIVE_SKILL_PANEL);
    sees("只有主将才能装带技能卡。");
    const auto unlisted = [this] {
        std::size_t count = 0;
        for (const char* picture :
             {"role_bg_guang", "role_bg_quan", "fate_altar", "panel_heidi", "panel_box", "panel_row"})
            count += countOf(picture);
        return count;
    };
    EXPECT_EQ(unlisted(), 0u) << "the leader's side and the slot's side hold their listed parts alone";
    EXPECT_EQ(countOf("card_add"), 1u) << "the empty slot shows its back face";
    tap("强化");
    EXPECT_FALSE(isShown("自动升级")) << "an empty slot has nothing to feed";

    tap("添加");
    shot("active_select");
    EXPECT_EQ(unlisted(), 0u) << "a candidate is its card, its description and its button";
    tapBeside("选择", "三昧真火");
    sees("等级：1");
    // The leader's hero uid is the player's own, so this also says that the leader wears the card.
    EXPECT_EQ(card(fire).wearer, uid());
    shot("active_card");
    EXPECT_EQ(countOf("card_add"), 0u) << "a worn card takes the back face's place";

    tap("强化");
    // The other card given at the start is the only food there is, and it brings 60.
    tap("自动升级");
    sees("60/120");
    back();

    tap("btn_suipian");
    shot("active_chips");
    EXPECT_EQ(unlisted(), 0u);
    tapBeside("合成", "进度：1/3");
    sees("碎片数量不足！");
    tapBeside("合成", "进度：10/10");
    tap("确定");
    EXPECT_EQ(countOf("合成"), 1u);
    back();
    tap("更换");
    // The fed card is gone, so the one candidate is the card just made from fragments.
    EXPECT_EQ(countOf("选择"), 1u);
    tap("卸下");
    sees("添加");
    back();
    sees("btn_b_card");
}

using HuntJourney = CardsJourney;

/// The texts on screen that hold `part` and are drawn with a shadow.
std::size_t shadowedHolding(std::string_view part)
{
    // Counts text fields whose filter differs from a default one, and passes over nodes of other
    // kinds. A zero does not show that the text is there at all, so its presence needs a check of
    // its own.
    return std::ranges::count_if(drive::Screen().containing(part), [](const drive::Item& item) {
        const auto* text = dynamic_cast<const TextField*>(item.node.get());
        return text && text->filter() != TextFilter();
    });
}

TEST_F(HuntJourney, HuntingSummoningSellingAndPickingUp)
{
    dropAllCards();
    tap("btn_b_card");
    tap("前往神迹");
    doesNotSee("btn_b_card");
    // The money is its two figures, and the found area is dark without a frame: the stage area has the one.
    EXPECT_EQ(countOf("icon_yuanbao") + countOf("icon_sliver") + countOf("panel_text_di"), 0u);
    EXPECT_EQ(countOf("panel_box"), 1u);
    const int gold = player()[Currency::Gold];
    tap("zhaohuanicon");
    sees("花费200元宝，通过召唤直接进入天际探索命格，并额外获得一张碎片。");
    tap("确定");
    sees("探索到‘");
    // Exactly the 200 named in the question must have left the purse.
    sees(std::to_string(gold - 200));
    // The stages' names and prices and the floating words are plain white or gold text.
    for (const char* text : {"城镇", "8000银两", "神府", "探索到‘"})
        EXPECT_EQ(shadowedHolding(text), 0u) << text;

    for (int hunt = 0; hunt < 17; ++hunt)
        tap("sj_btn_1");
    shot("hunt");
    // After seventeen hunts a summoning no longer fits although one more hunt does. Of the two
    // taps that follow only the first is sent, which makes eighteen requests.
    tap("sj_btn_4_hei");
    sees("猎命空间不足，请先处理已获卡牌");
    tap("sj_btn_1");
    tap("sj_btn_1");
    EXPECT_THAT(sent<protocol::Hunt>(), SizeIs(18));

    const std::size_t failures = countOf("6050");
    // Selling needs at least one worthless find. With none, the comparisons below would match zero
    // with zero.
    ASSERT_GT(failures, 0u);
    tap("quanbumaichu");
    EXPECT_EQ(countOf("银两+1000"), failures);
    EXPECT_EQ(shadowedHolding("银两+1000"), 0u);
    EXPECT_EQ(countOf("6050"), 0u);

    tap("quanbushiqu");
    wait(1s);
    EXPECT_THAT(received<protocol::HuntState>().back().finds, IsEmpty());
    // What was found is now either sold or in the bag, so the two together account for at least
    // the eighteen hunts.
    EXPECT_GE(player().cards.size() + failures, 18u);
    tap("submingg");
    sees("角色所佩戴的命格卡：");
    back();
    tap("zi_tuichu");
    tap("btn_b_huntming");
}

TEST_F(HuntJourney, OnlyCardsThatHaveLeftFlyToTheBag)
{
    const auto cardsInFlight = [] {
        // A flying card is a SkillCard placed directly on the tips layer, so only that layer's own
        // children are looked at.
        return std::ranges::count_if(layers().getTipsLayer().children(),
                                     [](const auto& node) { return dynamic_cast<SkillCard*>(node.get()); });
    };
    dropAllCards();
    // Fills the bag to the server's limit, so the server refuses the pick-up and no card may leave
    // the screen.
    give(13120, Turn::MAX_CARDS);
    tap("btn_b_huntming");
    for (int hunt = 0; hunt < 6; ++hunt)
        tap("sj_btn_1");
    tap("quanbushiqu");
    EXPECT_THAT(received<protocol::ErrorTip>(), SizeIs(1));
    // One more hunt brings a fresh state after the refusal, and that must not set the old finds
    // flying either.
    tap("sj_btn_1");
    EXPECT_EQ(cardsInFlight(), 0);

    dropAllCards();
    tap("quanbushiqu");
    // The bag was emptied just before, so its cards are exactly those picked up, one flight for
    // each. The next check rules out that both counts are zero.
    EXPECT_EQ(cardsInFlight(), std::ssize(player().cards));
    EXPECT_GT(cardsInFlight(), 0);
}

TEST_F(HuntJourney, WhatTheScreenRefuses)
{
    // Enough fate cards to fill their bag, which the pick-up at the end runs into.
    give(RAM, 20);
    tap("btn_b_huntming");
    // One short of the 200 gold that a summoning costs.
    setPurse(Currency::Gold, 199);
    setPurse(Currency::Silver, 59'999);
    tap("sj_btn_4_hei");
    tap("确定");
    sees("元宝不足！");

    // Sets the stage and the finds from outside, so the screen can be tried in a state that this
    // purse could not have reached.
    recv(protocol::HuntState{9, {{RAM, 1}, {0, 2}, {41140, 3}}});
    tap("sj_btn_5");
    sees("银两不足！");
    tap("sj_btn_4_hei");
    sees("当前还不需要召唤");
    tap("quanbumaichu");
    tap("quanbushiqu");
    sees("命格卡包已满，请先处理卡包内的命格");
    // None of the four requests may appear: each refusal above has to come from the client before
    // anything is sent.
    EXPECT_THAT(sentCodes(), Each(Not(AnyOf(2401, 2402, 2406, 2407))));
}

} // namespace
} // namespace tessarune
