/*
 * Takes equipment and the bag through their screens: lists, row menus, picking from the formation,
 * strengthening, refining, opening boxes and the tutorial that uses them. A test first clears or
 * stocks the role's cards on the server, then taps through the client and compares the texts shown
 * with the server's cards and purse. Cards are followed by the uid that give returns, since
 * several can share one model and name. Timing matters in the strengthening tests, where a run
 * sends one request after another with a rest between them.
 */
#include "game/global/common/Globals.h"
#include "game/global/manager/ResManager.h"
#include "game/modules/equip/Notifications.h"
#include "protocol/counters.h"
#include "protocol/general.h"
#include "tests/journeys/cards/CardsJourney.h"

namespace tessarune {
namespace {

using namespace testing;
using protocol::CombineCards;

constexpr int SWORD = 13130;
// A second weapon beside SWORD: the weapon picker lists the two together and leaves ARMOUR out.
constexpr int FAN = 13230;
constexpr int ARMOUR = 13330;

class EquipmentJourney : public CardsJourney {
protected:
    /// Opens the menu of a role's only sword.
    std::string openMenuOfASword()
    {
        // Everything else has to go first, so that the name tapped below can only mean the sword
        // just given.
        dropAllCards();
        const std::string sword = give(SWORD);
        tap("btn_b_equip");
        tap("龙泉剑");
        return sword;
    }
};

TEST_F(EquipmentJourney, TheListItsMenuAndTheTip)
{
    tap("btn_b_equip");
    sees("显示限制：44/100");
    tap("equip_type_weapen");
    sees("显示限制：14/50");
    tap("轩辕神剑");
    shot("equip_list");
    tap("卸下");
    sees("无人装备！");

    tap("详细");
    // A touch outside the tip right after it opens must not close it. The later touches show the
    // rule once it has settled: one in the middle leaves it open, one at the edge closes it.
    tapAt({20, 300});
    wait(1s);
    sees("武将羁绊：");
    shot("equip_tip");
    tapAt({533, 300});
    EXPECT_TRUE(isShown("武将羁绊："));
    tapAt({20, 300});
    doesNotSee("武将羁绊：");

    tap("轩辕神剑");
    // A second tap on the row closes the menu that the first one opened.
    EXPECT_FALSE(isShown("详细"));
    tap("btn_suipian");
    shot("equip_chips");
    tapBeside("合成", "进度：5/5");
    tap("确定");
    EXPECT_THAT(sent<protocol::CombineFragments>(), SizeIs(1));
}

TEST_F(EquipmentJourney, LongListsAreCut)
{
    dropAllCards();
    // 120 exceeds both limits, so the full list must stop at 100 and the weapons at 50. The last
    // tab shows that cut weapons do not spill into another kind.
    give(SWORD, 120);
    tap("btn_b_equip");
    sees("显示限制：100/100");
    tap("equip_type_weapen");
    sees("显示限制：50/50");
    tap("equip_type_hf");
    sees("显示限制：0/50");
    EXPECT_FALSE(isShown("龙泉剑"));
}

TEST_F(EquipmentJourney, TheMenuOpensBesideItsRowAndPushesTheLaterRowsAlong)
{
    // Each row and the menu stand on one card; a row is 260 points wide.
    const auto cardsFromTheFirst = [] {
        std::vector<double> lefts;
        for (const drive::Item& card : drive::Screen().named("equip_cell_di"))
            lefts.push_back(card.bounds.x);
        // The nodes come in drawing order, which need not be left to right. Once they are sorted,
        // subtracting the first position makes the result independent of where the list itself
        // stands.
        std::ranges::sort(lefts);
        const double origin = lefts.front();
        for (double& left : lefts)
            left -= origin;
        return lefts;
    };
    dropAllCards();
    for (const int piece : {SWORD, FAN, ARMOUR})
        give(piece);
    tap("btn_b_equip");
    sees("显示限制：3/100");
    EXPECT_THAT(cardsFromTheFirst(), ElementsAre(0, 260, 520));
    // Taken before the menu opens, because the menu's own card has the same name and would be
    // among the rows afterwards.
    const std::vector<drive::Item> rows = drive::Screen().named("equip_cell_di");
    const auto first = std::ranges::min(rows, {}, [](const drive::Item& row) { return row.bounds.x; });

    tapAt(first.bounds.center());
    // The menu starts at 260 - 10 = 250. Being as wide as a row, it ends at 510, so the next row
    // starts at 500 and the last at 760.
    sees("详细");
    // The menu tucks 10 points under the first row, and the later rows 10 under the menu.
    EXPECT_THAT(cardsFromTheFirst(), ElementsAre(0, 250, 500, 760));
    const double top = boundsOf("强化").y;
    // The four buttons stand 114 points apart, so the lower three are 114, 228 and 342 below the
    // top one.
    for (const auto& [button, index] : {std::pair{"精炼", 1}, {"详细", 2}, {"卸下", 3}})
        EXPECT_NEAR(boundsOf(button).y - top, 114 * index, 0.5) << button;

    tapAt(first.bounds.center());
    doesNotSee("详细");
    EXPECT_THAT(cardsFromTheFirst(), ElementsAre(0, 260, 520));
}

TEST_F(EquipmentJourney, EquippingFromTheFormation)
{
    dropAllCards();
    // Worn by the leader, whose hero uid is the player's own. Choosing the fan later must
    // therefore free the sword as well as put the fan on.
    const std::string sword = give(SWORD, 1, uid(), 10);
    const std::string fan = give(FAN);
    give(ARMOUR);
    tap("HERO_CARD_AREA");
    tap("BUZHEN_HEAD_MAINROLE");
    tap("BUZHEN_EQUIP_WEAPON");
    sees("限制：只能显示前50个装备");
    sees("显示限制：2/50");
    EXPECT_FALSE(isShown("锁子甲"));
    shot("equip_picker");

    tap("清风宝扇");
    doesNotSee("限制：只能显示前50个装备");
    // Read from the server's card, so the change has to be accepted there and not just drawn.
    waitUntil([&] { return card(fan).wearer == uid(); });
    EXPECT_EQ(card(sword).wearer, "");

    const auto power = globals().getTotalPower();
    tap("BUZHEN_EQUIP_WEAPON");
    tap("EQUIP_TIAO_FOR_SELECT");
    tap("卸下");
    doesNotSee("限制：只能显示前50个装备");
    EXPECT_LT(globals().getTotalPower(), power);
}

TEST_F(EquipmentJourney, TheEquipmentScreenReplacesAPickerThatIsOpen)
{
    tap("HERO_CARD_AREA");
    tap("BUZHEN_HEAD_MAINROLE");
    tap("BUZHEN_EQUIP_WEAPON");
    sees("限制：只能显示前50个装备");
    // Asks for the screen by notification, as the open picker is not left by any tap here.
    sendNotification(equip::SHOW);
    sees("equip_type_all");
    doesNotSee("限制：只能显示前50个装备");
}

TEST_F(EquipmentJourney, StrengtheningToTheMaximumEndsWithTheSilver)
{
    const std::string sword = openMenuOfASword();
    // Exactly three steps, 60 + 126 + 198 = 384 silver, which take the sword from level 1 to 4.
    // The fourth must fail in the client, so only three requests are sent.
    setPurse(Currency::Silver, 60 + 126 + 198);
    tap("强化");
    sees("消耗银两：60");
    sees("物攻：20->22");
    EXPECT_THAT(popUpVeils(), ElementsAre(0.8));
    shot("equip_strengthen");
    // A card that arrives and changes while the panel is open must leave the panel on the sword.
    const std::string fan = give(FAN);
    arrange([&](Turn& turn) { turn.card(fan).strengthLevel = 7; });
    EXPECT_TRUE(isShown("消耗银两：60")) << "another card's change must not become the target";
    tap("强化至最大");
    sees("银两不足");
    EXPECT_EQ(card(sword).strengthLevel, 4);
    EXPECT_THAT(sent<CombineCards>(), SizeIs(3));
    back();
    sees("等级：4级");
}

TEST_F(EquipmentJourney, TheBackButtonStopsARunHalfWay)
{
    const std::string sword = openMenuOfASword();
    tap("强化");
    tap("强化至最大");
    waitUntil([&] { return card(sword).strengthLevel == 4; });
    wait(0.1s);
    // Sent straight through the driver 0.1 seconds after the level is reached, so that it falls
    // into the rest before the next step of the run.
    driver().tap("buttonBack");
    tap("强化");
    // Long enough for several more steps if the run had outlived its panel. The panel is opened
    // again first, since that must not wake the run either.
    wait(3s);
    EXPECT_EQ(card(sword).strengthLevel, 4);
}

TEST_F(EquipmentJourney, EachPanelsButtonRestsForSevenTenthsOfASecondAfterAnAnswer)
{
    struct Case {
        // What the panel shows after the first and the second accepted press. Strengthening shows
        // the level reached, refining the grade reached and the next one.
        std::string_view button, afterFirst, afterSecond;
    };
    for (const Case& panel : {Case{"强化", "等级：2", "等级：3"}, Case{"精炼", "品阶：1->2", "品阶：2->3"}}) {
        SCOPED_TRACE(panel.button);
        openMenuOfASword();
        // Two twins, because each of the two refinings eats one. The strengthening case leaves
        // them alone.
        give(SWORD, 2);
        tap(panel.button);
        // The menu's button and the panel's bear the same label: the tap above opens the panel and
        // this one presses the button inside it.
        driver().tap(panel.button);
        sees(panel.afterFirst);
        const std::size_t requests = sent<CombineCards>().size();
        wait(0.65s);
        driver().tap(panel.button);
        EXPECT_EQ(sent<CombineCards>().size(), requests) << "a touch within the rest";
        // 0.65 + 0.07 = 0.72 seconds, just past the rest of 0.7.
        wait(0.07s);
        driver().tap(panel.button);
        sees(panel.afterSecond);
        wait(1s);
        back();
    }
}

TEST_F(EquipmentJourney, ARefusalEndsTheRunForGood)
{
    const std::string sword = openMenuOfASword();
    tap("强化");
    setPurse(Currency::Silver, 0);
    // Only the client is told of the million while the server's purse is empty. The client's own
    // check therefore passes and the refusal comes from the server, exactly once.
    recv(protocol::Currencies{.silver = 1'000'000});
    tap("强化至最大");
    EXPECT_THAT(received<protocol::ErrorTip>(), SizeIs(1));

    setPurse(Currency::Silver, 1'000'000);
    // One press with a full purse makes one step, from level 1 to 2. A run that had merely paused
    // would carry on during the wait.
    tap("强化");
    wait(3s);
    EXPECT_EQ(card(sword).strengthLevel, 2);
}

TEST_F(EquipmentJourney, RefiningEatsTheChosenTwin)
{
    const std::string sword = openMenuOfASword();
    tap("精炼");
    // The first tap opened the panel. This one presses its button while no twin exists, and is
    // turned down.
    tap("精炼");
    sees("精炼需要吞噬一个相同的装备");

    const std::string plain = give(SWORD);
    const std::string fine = give(SWORD);
    // A twin better than the sword in both figures. The new grade is 0 + 3 + 1 = 4, and the level
    // is the higher of the two, 11.
    arrange([&](Turn& turn) {
        turn.card(fine).expOrGrade = 3;
        turn.card(fine).strengthLevel = 11;
    });
    EXPECT_TRUE(isShown("品阶：0->1")) << "another card's change must not become the target";
    tap("equip_slot_empty");
    EXPECT_THAT(popUpVeils(), ElementsAre(0.8, 0.88)) << "the picker over the refine panel";
    shot("equip_eaten");
    tap("龙泉剑+3");
    sees("品阶：0->4");
    sees("等级：1->11");
    sees("银两16000");
    wait(1s);
    shot("equip_refine");

    const int silver = player()[Currency::Silver];
    tap("精炼");
    sees("品阶：4->5");
    EXPECT_THAT(std::tie(card(sword).expOrGrade, card(sword).strengthLevel), FieldsAre(4, 11));
    EXPECT_EQ(player()[Currency::Silver], silver - 16'000);
    // The chosen twin is eaten and the plain one stays, although either would have served as
    // material.
    EXPECT_TRUE(player().findCard(plain) && !player().findCard(fine));

    // At the highest grade a twin adds nothing and costs nothing, and the request is refused here.
    arrange([&](Turn& turn) { turn.card(sword).expOrGrade = 9; });
    sees("品阶：9->9");
    sees("银两0");
    const std::size_t requests = sent<CombineCards>().size();
    tap("精炼");
    sees("已经精炼到最高品阶");
    EXPECT_EQ(sent<CombineCards>().size(), requests);
}

TEST_F(EquipmentJourney, EachScreenShowsOnlyItsOwnParts)
{
    const auto countOfAll = [this](std::initializer_list<std::string_view> names) {
        std::size_t count = 0;
        for (const std::string_view name : names)
            count += countOf(name);
        return count;
    };
    openMenuOfASword();
    // No light marks a tab, and a row's icon and attributes stand on the row itself.
    EXPECT_EQ(countOfAll({"btnsub_guang", "equip_niche"}), 0u);
    // The piece and its figures stand each in a plain dark box, over the list's own.
    const std::size_t boxes = countOf("panel_heidi");
    tap("强化");
    sees("消耗银两：");
    EXPECT_EQ(countOfAll({"zi_equip_strength", "role_bg_guang"}), 0u);
    EXPECT_EQ(countOf("role_name_di"), 1u);
    EXPECT_EQ(countOf("panel_heidi"), boxes + 2);
    back();
    // Gives the picker a twin to list. Its row is what shows below that the picker has opened.
    give(SWORD);
    tap("精炼");
    sees("点击切换");
    EXPECT_EQ(countOfAll({"zi_equip_refine", "role_bg_guang", "role_name_di", "icon_yinliang"}), 0u);
    EXPECT_EQ(countOf("panel_heidi"), boxes + 2);
    tap("equip_slot_empty");
    sees("龙泉剑");
    EXPECT_EQ(countOf("zi_equip_eaten"), 0u);
    // The first step back closes the picker, the second the refine panel under it.
    back();
    back();
    tap("详细");
    sees("武将羁绊：");
    EXPECT_EQ(countOf("equip_tip_niche"), 0u);
}

using BagJourney = CardsJourney;

TEST_F(BagJourney, OpeningBoxesUntilTheyAreGone)
{
    tap("BTN_BAG");
    sees("阵营橙将宝箱");
    shot("bag");
    // A cell is its name, icon over its shadow, stars, count, description and button, on the framed box.
    EXPECT_EQ(countOf("bag_cell_di") + countOf("equip_niche") + countOf("panel_heidi"), 0u);
    EXPECT_GT(countOf("icon_shadow"), 0u);
    back();
    dropAllCards();
    give(31002, 2);
    give(30007, 5);
    tap("BTN_BAG");
    // The box comes first although it has the higher model number, and it alone of the two bears a
    // use button.
    EXPECT_LT(boundsOf("新手兵器箱").x, boundsOf("九转金丹").x);
    EXPECT_EQ(countOf("使用"), 1u);

    tap("bag_tab_mati");
    EXPECT_FALSE(isShown("使用"));
    tap("12007");
    sees("物品描述：");
    wait(1s);
    tapAt({20, 300});

    tap("bag_tab_box");
    tap("BTN_BAG_OPEN");
    sees("龙泉剑");
    // A further result that arrives while one is on show must not take its place.
    recv(protocol::BoxOpened{protocol::BoxOpened::SILVER, 0, 777});
    EXPECT_FALSE(isShown("777"));
    tap("BTN_OK_SIGN_RESPONSE");
    sees("数量：1");
    tap("使用");
    tap("确定");
    doesNotSee("新手兵器箱");
    // The box entry is used up, which leaves the stack of five as one card and the two pieces won.
    EXPECT_THAT(player().cards, SizeIs(3));

    back();
    for (const char* atlas : {"ui_equip", "ui_equip_tips", "icon_item", "card_mingge", "equipItem"})
        EXPECT_FALSE(resources().hasTextureAtlas(atlas)) << atlas << " goes with the bag";
}

TEST_F(BagJourney, ANewTabStartsAtItsFirstCell)
{
    dropAllCards();
    for (const int material : {30002, 30003, 30004, 30005, 30006, 30007})
        give(material, 1);
    give(31002, 1);
    tap("BTN_BAG");
    sees("新手兵器箱");
    const double first = boundsOf("新手兵器箱").x;

    tap("bag_tab_mati");
    drag({900, 300}, {100, 300});
    wait(1s);
    // Without this proof of scrolling, the last check would also pass on a list that had never
    // moved.
    ASSERT_LT(drive::Screen().named("九转金丹").at(0).bounds.right(), 1066) << "the materials have scrolled";
    tap("bag_tab_all");
    wait(0.5s);
    EXPECT_NEAR(boundsOf("新手兵器箱").x, first, 1);
}

TEST_F(Journey, TheTutorialOpensBothBoxesAndEquipsTheWeapon)
{
    // Plays one stretch of the tutorial: touches the talk away until its arrow is gone, then taps
    // each target in order. The finger has to be shown before every tap and is given 1.5 seconds
    // to settle.
    const auto follow = [this](std::initializer_list<std::string_view> targets) {
        sees("xiaosanjiao");
        while (isShown("xiaosanjiao"))
            tapAt({533, 560});
        for (const std::string_view target : targets) {
            sees("finger");
            wait(1.5s);
            tap(target);
        }
    };
    enter(RealmKind::New);
    follow({"BTN_FULI", "BTN_GET_SIGN_REWARD", "BTN_OK_SIGN_RESPONSE", "BTN_BACK_FULI"});
    follow({"BTN_BAG", "BTN_BAG_OPEN", "BTN_OK_SIGN_RESPONSE", "BTN_BAG_OPEN", "BTN_ZHAOMU_END_OK",
            "BTN_BACK_BAG"});
    // The first box must give the sword, which the next stretch equips. What the second holds is
    // left open.
    EXPECT_THAT(received<protocol::BoxOpened>(), ElementsAre(FieldsAre(2, SWORD, 1), FieldsAre(1, _, 1)));
    follow({"HERO_CARD_AREA", "BUZHEN_EQUIP_WEAPON", "EQUIP_TIAO_FOR_SELECT"});
    EXPECT_EQ(player().findCardByModel(SWORD)->wearer, uid());
    sees("xiaosanjiao");
}

} // namespace
} // namespace tessarune
