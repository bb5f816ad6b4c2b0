/*
 * Covers the hero screens: the four tabs, advancing and deifying, absorbing and buying souls, the
 * star map, the five elements and the hero tip. The fixture builds on HeroesJourney, opens the
 * hero screen with 哪吒 at a chosen level and grade, and offers helpers for souls, popups and
 * tutorials. Tests change the server's state through arrange or changeNezha, or push messages with
 * recv, and then compare the screen, the client's record and the requests sent. A count of
 * requests often tells a refusal by the client, which sends nothing, from one by the server.
 */
#include "game/modules/guide/Notifications.h"
#include "game/modules/guide/model/GuideModel.h"
#include "game/modules/mainui/Notifications.h"
#include "game/modules/roleinfo/Notifications.h"
#include "game/modules/roleinfo/model/Bonds.h"
#include "game/modules/roleinfo/model/HeroTalents.h"
#include "game/modules/roleinfo/model/RoleAssociateManager.h"
#include "game/modules/roleinfo/model/StatPreview.h"
#include "game/modules/roleinfo/model/XiuxianModel.h"
#include "game/modules/wuxing/Notifications.h"
#include "platform/display/Quad.h"
#include "tests/support/HeroesJourney.h"

namespace tessarune {
namespace {

using server::Currency;
using server::Hero;
using server::Turn;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class HeroScreens : public HeroesJourney {
protected:
    void openNezha(int level = 30, int grade = 0)
    {
        enterWithNezha(level, grade);
        tap("btn_b_juese");
    }

    // The client's record of the hero, looked up anew at each call. It is null once the hero has
    // gone, so callers use it only while 哪吒 is there.
    std::shared_ptr<RoleVo> record() { return dataProxy().heroMap.getValue(nezha().uid); }

    // The counts are ordered by soul kind: index 0 is green, 1 blue and 2 purple. The purple soul
    // is sent as kind 3, one more than its index.
    void setSouls(std::array<int, 4> souls)
    {
        arrange([&](Turn& turn) { turn.player.souls = souls; });
    }

    // Closes the popup by touching it, then waits until it has gone so that the next tap meets the
    // screen beneath.
    void dismissSuccess()
    {
        sees("zi_jingjiechenggong");
        tap("zi_jingjiechenggong");
        doesNotSee("zi_jingjiechenggong");
    }

    /// Starts a tutorial for a beginner and reads the fairy's opening line.
    void startTutorial(int tutorial)
    {
        arrange([](Turn& turn) { turn.player.main().level = 5; });
        sendNotification(guide::SHOW_GUIDE, tutorial, 0);
        wait(2s);
        tap("点击继续");
    }

    /// Each target must be within reach through the tutorial's mask.
    void followFinger(std::initializer_list<const char*> targets)
    {
        for (const char* target : targets) {
            // Without the pause, sees could accept the finger that still points at the target
            // before.
            wait(1s);
            sees("finger");
            tap(target);
        }
    }

    /// The bottom one of that text, or with `topmost` the top one.
    static const TextField& fieldOf(std::string_view text, bool topmost = false)
    {
        const std::vector<drive::Item> fields = drive::Screen().named(text);
        // When no field has that text, at throws in both cases, since size() - 1 of an empty list
        // wraps round to the largest value.
        return static_cast<const TextField&>(*(topmost ? fields.at(fields.size() - 1) : fields.at(0)).node);
    }

    static std::string lowered(std::string text)
    {
        // The letters are taken as unsigned because tolower is undefined for negative values,
        // which the bytes of Chinese text can be where char is signed.
        std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
        return text;
    }

    void openFiveElements()
    {
        // Sets where the panel's back button leads, so that leaving it returns to the main screen.
        BasePanel::setCurrentGoto(mainui::BACK_TO_MAIN);
        sendNotification(wuxing::SHOW);
    }
};

TEST_F(HeroScreens, AllFourTabsFollowTheSelectedHero)
{
    enter(RealmKind::Veteran);
    tap("btn_b_juese");
    sees("阵营：");
    quietShot("hero_basic");
    tap("exp_bar_di");
    sees("经验：0/");
    tap("天命");
    sees("组队");
    shot("hero_destiny");

    tap("属性");
    // Takes the fourth hero of the veteran's list, so that the attributes shown have to follow the
    // selection and not the hero first on show.
    const auto other = dataProxy().heroMap.getValue(player().heroes.at(3).uid);
    tapContaining(other->name());
    sees(fmt::format("生命：{}", other->showHp));
    shot("hero_attributes");
    tap("技能");
    for (const char* locked : {"武将+5激活", "[封神]激活", "[神]+5激活", "[封圣]激活"})
        EXPECT_EQ(countOf(locked), 1u) << locked;
    EXPECT_EQ(countOf("已激活"), 3u);
    shot("hero_skills");

    tap("BTN_BACK_JUESE");
    doesNotSee("title_jsxx");
}

TEST_F(HeroScreens, AfterARemovalTheMainRoleShowsAndCannotAbsorb)
{
    openNezha();
    sees("升级");
    // 哪吒 was gained last, so removing the last hero takes away the one on show. The screen has to
    // fall back to the main role at level 60.
    arrange([](Turn& turn) { turn.player.heroes.pop_back(); });
    sees("等级：60");
    EXPECT_EQ(countOf("升级"), 0u);
    tap("星图");
    sees("之后，才能激活星图");
}

TEST_F(HeroScreens, TheButtonsFollowTheHeroShownOnTheDestinyTabToo)
{
    openNezha();
    const Rect advance = boundsOf("BTN_UPGRADE");
    const auto ballsOnAdvance = [&] {
        // The red ball is a shared picture that may mark other buttons too, so only those that
        // touch the advance button's box are counted.
        return std::ranges::count_if(drive::Screen().named("tip_ball_red"), [&](const drive::Item& ball) {
            return ball.bounds.intersects(advance);
        });
    };
    EXPECT_EQ(ballsOnAdvance(), 1);
    tap("天命");
    // The hero is removed while the destiny tab is open, so the buttons must change without a
    // return to the first tab.
    arrange([](Turn& turn) { turn.player.heroes.pop_back(); });
    sees(dataProxy().mainRoleVo->name());
    EXPECT_EQ(countOf("升级"), 0u);
    EXPECT_EQ(ballsOnAdvance(), 0);
}

TEST_F(HeroScreens, ThePortraitFitsItsPanelOnEveryTab)
{
    openNezha();
    const std::string portrait = CommonUtil::getRoleBodayImage(*record());
    for (const char* tab : {"天命", "属性", "基础"}) {
        tap(tab);
        sees(portrait);
        EXPECT_LE(boundsOf(portrait).height, boundsOf("panel_heidi").height) << tab;
    }
}

TEST_F(HeroScreens, OnlyTheBondAndAttributeRowsStandOnStrips)
{
    openNezha();
    // Four bonds, eight attributes and no strip on the basic tab. As the tabs are visited in turn,
    // strips left over from the tab before would spoil the next count.
    const std::pair<const char*, std::size_t> strips[] = {{"天命", 4}, {"属性", 8}, {"基础", 0}};
    for (const auto& [tab, count] : strips) {
        tap(tab);
        EXPECT_EQ(countOf("panel_text_di"), count) << tab;
    }
    sees("阵营：");
}

TEST_F(HeroScreens, TheMainRoleAdvancesWithARequestOfItsOwn)
{
    openNezha();
    // Leaves the main role alone at grade 8 with a single card of its own model. The card is
    // written straight into the map, so the sync is what tells the client about it.
    arrange([](Turn& turn) {
        turn.player.heroes.pop_back();
        turn.player.main().grade = 8;
        turn.player.heroCards[turn.player.main().modelId] = 1;
        turn.syncHeroCards(true);
    });
    tap("BTN_UPGRADE");
    // The main role's model has no level-1 hero row to foretell from.
    sees("拥有武将卡:[武王]×1");
    doesNotSee("速度：");
    quietShot("advance_main_role");
    tap("BTN_UPGRADE_PANEL");
    sees("品阶：武王+9");
    dismissSuccess();
    sees("拥有武将卡:[武王]×0");

    tap("封神");
    quietShot("deify_main_role");
    // The first tap on this label opened the popup with the materials, and this one confirms it.
    // The grade goes from 9 to 10, which is written as [神].
    tap("封神");
    sees("品阶：[神]武王");
    // One request for the step to +9 and one for the deifying. The request used for other heroes
    // must not appear.
    EXPECT_THAT(sent<protocol::AdvanceMainRole>(), SizeIs(2));
    EXPECT_THAT(sent<protocol::AdvanceHero>(), IsEmpty());
}

TEST_F(HeroScreens, ASkillWithoutItsRowHasNoDescription)
{
    openNezha();
    // Replaces the table by its three heading lines, so that every search for a row finds nothing.
    resources().parseData("tianfu.csv", "id,name\r\nint,string\r\n编号,名称\r\n");
    tap("技能");
    sees("必杀技能：");
    // Compares both ways: the talents of grade 0 and 15 must be without text when the table is
    // empty, and all others must keep theirs.
    for (const HeroTalent& talent : talentsOf(*record()))
        EXPECT_EQ(talent.desc.empty(), talent.grade == 0 || talent.grade == 15) << talent.title;
}

TEST_F(HeroScreens, DecomposingLeadsBackToTheHeroScreenAndThatToTheHub)
{
    openNezha();
    tap("btnGreenBreak");
    doesNotSee("title_jsxx");
    tap("buttonBack");
    tap("BTN_BACK_JUESE");
    doesNotSee("title_jsxx");
    // The tap needs the hub's button to be there and within reach, which shows that the way back
    // ended at the hub.
    tap("btn_b_zhaomu");
}

// Every full-screen panel draws its background from one atlas, which goes as the last of them closes.
TEST_F(HeroScreens, ThePanelsAtlasStaysWhileTheHeroScreenIsUnderTheAdvanceAndGoesWithIt)
{
    constexpr std::string_view ATLAS = "ui_panel_base";
    openNezha(30, 3);
    tap("BTN_UPGRADE");
    sees("进阶需要消耗");
    tap("BTN_BACK_UPGRADE");
    doesNotSee("进阶需要消耗");
    EXPECT_EQ(countOf("panel_base_di"), 1u);
    EXPECT_TRUE(resources().hasTextureAtlas(ATLAS)) << "the hero screen still draws from it";
    tap("BTN_BACK_JUESE");
    doesNotSee("title_jsxx");
    EXPECT_FALSE(resources().hasTextureAtlas(ATLAS));
}

TEST_F(HeroScreens, TheTutorialLeadsThroughAnAdvance)
{
    enterWithNezha(1);
    startTutorial(7);
    followFinger({"BTN_JUESE", "HEAD_CELL_UPGRADE", "BTN_UPGRADE", "BTN_UPGRADE_PANEL", "BTN_BACK_UPGRADE",
                  "BTN_BACK_JUESE"});
    doesNotSee("finger");
    // The finger's disappearance alone would not show that the advance took place, so the grade is
    // checked as well.
    EXPECT_EQ(nezha().grade, 1);
}

TEST_F(HeroScreens, TheTutorialLeadsThroughAbsorbing)
{
    enterWithNezha(1);
    startTutorial(9);
    followFinger({"BTN_JUESE", "BTN_LVUP_JUESE", "BTN_AUTO_CHIHUN", "BTN_BACK_CHIHUN", "BTN_BACK_JUESE"});
    doesNotSee("finger");
    // Asks only for a rise, because the number of levels gained depends on the souls the automatic
    // choice takes.
    EXPECT_GT(nezha().level, 1);
}

TEST_F(HeroScreens, ATeamBondHoldsOnlyWhileBothHeroesFight)
{
    enterWithNezha();
    const int partner = dataProxy().associateManager().getRoleAsscoArr(NEZHA).at(0).targetModelId;
    // Puts 哪吒, second in the list, and the partner, third, on the given places and judges the bond
    // from the client's records. It may be called only after the partner has been gained, since
    // at(2) throws before that.
    const auto activeWith = [&](int ownPlace, int partnersPlace) {
        arrange([&](Turn& turn) {
            turn.player.heroes.at(1).place = ownPlace;
            turn.player.heroes.at(2).place = partnersPlace;
        });
        return Bonds::judge(NEZHA, {}, Bonds::teamMatesOf(*record())).at(0).active;
    };
    arrange([&](Turn& turn) { turn.gainHero(partner); });
    // Gaining the partner brings up a popup, which has to be closed before the tip can be looked
    // at.
    tap("确定");
    EXPECT_FALSE(activeWith(1, 0));
    EXPECT_FALSE(activeWith(0, 2));
    EXPECT_TRUE(activeWith(1, 2));
    // The partner is passed in the second argument here and the list of team mates is empty, which
    // must not make a team bond hold.
    EXPECT_FALSE(Bonds::judge(NEZHA, {partner}, {}).at(0).active);

    sendNotification(roleinfo::SHOW_MY_HERO_POP, record());
    sees("组队");
    quietShot("own_hero_tip");

    // Asked again while it is open, the tip shows its first tab and marks that one.
    sendNotification(roleinfo::SHOW_HERO_TIP, roleinfo::HeroTip{NEZHA});
    sees("等级：1");
    EXPECT_TRUE(boundsOf("btn_tab_selected").contains(boundsOf("基础").center()));
}

TEST_F(HeroScreens, TheTipClosesOnlyOnALateTouchWellOutsideItsFrame)
{
    enterWithNezha();
    static constexpr std::string_view HINT = "可刷新出紫色武将";
    const auto open = [this] {
        sendNotification(roleinfo::SHOW_HERO_TIP, roleinfo::HeroTip{NEZHA});
        sees(HINT);
    };
    // Each tap is followed by 0.4 s.
    open();
    tapAt({20, 300});
    tapAt({20, 300});
    EXPECT_TRUE(isShown(HINT)) << "a touch that ends within 0.7 s may be the one that opened the tip";
    // Two pauses of 0.4 s have passed since the tip opened, so this touch comes at about 0.8 s,
    // beyond the 0.7 s limit.
    tapAt({20, 300});
    EXPECT_FALSE(isShown(HINT));

    // The 755 x 394 frame at (155, 123), with 15 points beside it, 80 above for the tabs and 30 below.
    const std::pair<Point, bool> touches[] = {
        {{141, 300}, false}, {{139, 300}, true}, {{924, 300}, false}, {{926, 300}, true},
        {{500, 44}, false},  {{500, 42}, true},  {{500, 546}, false}, {{500, 548}, true},
    };
    // The pairs lie one point on either side of each edge. Left is 155 - 15 = 140, right 155 + 755
    // + 15 = 925, top 123 - 80 = 43 and bottom 123 + 394 + 30 = 547.
    for (const auto& [at, closes] : touches) {
        open();
        wait(0.7s);
        tapAt(at);
        EXPECT_EQ(isShown(HINT), !closes) << at.x << ", " << at.y;
        // A touch inside the margin leaves the tip open, so it is closed here and the next round
        // starts without it.
        if (!closes)
            tapAt({20, 300});
    }
}

TEST_F(HeroScreens, AdvancingTakesACardAndCelebratesOnlyTheRise)
{
    openNezha(30, 3);
    tap("BTN_UPGRADE");
    sees("进阶需要消耗：银两×32000");
    // The hero screen's background, and the advance screen's own over it.
    EXPECT_EQ(countOf("panel_base_di"), 2u);
    quietShot("advance");
    // Taken before the advance, since the preview is worked out from the record's present grade.
    // After the step it has to equal the record's actionSpeed.
    const int foretold = StatPreview::advancing(*record()).at(2).then;
    // The values of now stand in cyan, those after the step in yellow.
    const StatPreview::Stat life = StatPreview::advancing(*record()).at(0);
    for (const auto& [value, color] : {std::pair{life.now, "#00fafd"}, std::pair{life.then, "#ffff00"}})
        EXPECT_THAT(lowered(fieldOf(fmt::format("生命：{}", value)).text()), HasSubstr(color)) << value;

    // One more point of experience sends an update of the hero without a new grade, and the
    // success popup must not answer to it.
    changeNezha([](Hero& hero) { ++hero.exp; });
    wait(2s);
    EXPECT_FALSE(isShown("zi_jingjiechenggong"));

    tap("BTN_UPGRADE_PANEL");
    // The clip's frames are the regions "light000" on of the atlas "chuanchengguang".
    Ref<Node> clip;
    waitUntil([&clip] {
        // The frame on show changes as the clip plays, so any picture with the prefix will do. The
        // node is kept because its position is needed after the wait.
        for (const drive::Item& item : drive::Screen().visible()) {
            if (item.name.starts_with("light0") && item.node)
                clip = item.node;
        }
        return static_cast<bool>(clip);
    });
    const Point middle = clip->stageBounds().center();
    EXPECT_NEAR(middle.x, SCREEN.center().x, 0.5);
    EXPECT_NEAR(middle.y, SCREEN.center().y - 80, 0.5) << "the clip plays 80 points above the middle";
    sees("品阶：哪吒+4");
    quietShot("advance_success");
    EXPECT_EQ(record()->actionSpeed, foretold);
    dismissSuccess();
    sees("拥有武将卡:[哪吒]×1");

    // Just too little for the step from +4 to +5, while a card is still at hand, so the silver
    // alone is short.
    setAmount(Currency::Silver, 49'999);
    tap("BTN_UPGRADE_PANEL");
    sees("进阶需要的银两不足！");
    arrange([](Turn& turn) { turn.player.heroCards.clear(); });
    // Silver is still short here, yet the tip names the cards, so the cards are checked before the
    // silver.
    tap("BTN_UPGRADE_PANEL");
    sees("进阶所对应的武将卡数量不足！");
    // The single request is the successful advance. The client turned down both later presses
    // itself.
    EXPECT_THAT(sent<protocol::AdvanceHero>(), SizeIs(1));
}

TEST_F(HeroScreens, TheSuccessPopupWaitsUntilTheMainRoleIsPastLevelFive)
{
    openNezha(30, 3);
    setAmount(Currency::Silver, 10'000'000);
    tap("BTN_UPGRADE");
    // Two cards for two advances: at level 5 one card is left and no popup comes, at level 6 none
    // is left and it does.
    for (const auto& [level, cardsLeft, popup] : {std::tuple{5, 1, false}, std::tuple{6, 0, true}}) {
        arrange([level = level](Turn& turn) { turn.player.main().level = level; });
        wait(1s);
        tap("BTN_UPGRADE_PANEL");
        // The new card count shows that the server's answer has arrived, so the popup's absence
        // below is not merely a matter of being early.
        sees(fmt::format("拥有武将卡:[哪吒]×{}", cardsLeft));
        EXPECT_EQ(isShown("zi_jingjiechenggong"), popup) << "level " << level;
    }
}

TEST_F(HeroScreens, DeifyingNeedsAllItsMaterials)
{
    constexpr int GOD_TOKEN = 30003;
    openNezha(30, 9);
    // Leaves two tokens of the three that the step needs, whatever number the player started with.
    arrange([](Turn& turn) { turn.takeItems(GOD_TOKEN, turn.player.countOf(GOD_TOKEN) - 2); });
    tap("BTN_UPGRADE");
    EXPECT_FALSE(isShown("btn_fengsheng"));
    EXPECT_EQ(fieldOf("封神").format().color, 0xE9E109);
    EXPECT_FALSE(resources().hasTextureAtlas("ui_equip_tips"));
    tap("封神");
    sees("封神令*3");
    // The one material that falls short is marked by a red square of 80 at 0.55, 4 points inside its slot.
    const Node& shortSlot = *drive::Screen().named("封神令*3").at(0).node->parent();
    std::vector<const Quad*> marks;
    // Goes through all the slots beside the short one, so a mark on a material that suffices would
    // be counted too.
    for (const auto& slot : shortSlot.parent()->children()) {
        for (const auto& child : slot->children()) {
            if (const auto* mark = dynamic_cast<const Quad*>(child.get()))
                marks.push_back(mark);
        }
    }
    ASSERT_THAT(marks, SizeIs(1));
    EXPECT_EQ(marks[0]->parent(), &shortSlot);
    EXPECT_EQ(marks[0]->bounds(), (Rect{4, 4, 80, 80}));
    EXPECT_EQ(marks[0]->color(), 0xFF0000);
    EXPECT_DOUBLE_EQ(marks[0]->alpha(), 0.55);
    EXPECT_FALSE(marks[0]->touchable());
    EXPECT_EQ(fieldOf("封神", true).format().color, 0xFFFF00) << "the popup's button";
    EXPECT_EQ(static_cast<const TextField&>(*drive::Screen().containing("->").at(0).node).format().color,
              0x00FAFD);
    // The popup makes no atlas for its materials: each icon holds the one of every item's picture.
    EXPECT_THAT(picturesOfScreenWith("封神令*3"), Contains("12003"));
    quietShot("deify");
    tap("封神");
    sees("材料不足！");
    EXPECT_THAT(sent<protocol::AdvanceHero>(), IsEmpty());

    tap("buttonBack");
    EXPECT_TRUE(resources().hasTextureAtlas("ui_equip_tips")) << "it stays for the equipment tip";
    // The third token completes the recipe. All three are spent, which is why the count ends at 0.
    arrange([](Turn& turn) { turn.gainCard(GOD_TOKEN); });
    // Two taps on the same label: the first opens the popup again with the new count, the second
    // confirms it.
    tap("封神");
    tap("封神");
    doesNotSee("封神令*3");
    sees("品阶：[神]哪吒");
    EXPECT_EQ(player().countOf(GOD_TOKEN), 0);
}

TEST_F(HeroScreens, AnEmptyMaterialSlotIsMetButAMissingRecipeIsNot)
{
    // Three heading lines and no data. The first half of the test uses it alone, so no recipe is
    // found for the hero.
    const std::string head =
        "id,quality,grade,itemA,itemAnum,itemB,itemBnum,itemC,itemCnum,itemD,itemDnum\r\n"
        "types\r\ndescriptions\r\n";
    openNezha(30, 9);
    tap("BTN_UPGRADE");
    resources().parseData("hero_super_comsume.csv", head);
    tap("封神");
    tap("封神");
    sees("材料不足！");
    tap("buttonBack");

    // Quality 5 and grade 9 fit 哪吒. The second slot has the id 0 with a count of 7, and the fourth
    // is blank: both are empty and ask for nothing, so only the first and third must be met.
    resources().parseData("hero_super_comsume.csv", head + "1,5,9,30003,1,0,7,30005,2,,\r\n");
    tap("封神");
    sees("封神令*1");
    EXPECT_FALSE(isShown("*7"));
    tap("封神");
    // The press without a recipe sent nothing, so this one request comes from the recipe with the
    // empty slots.
    EXPECT_THAT(sent<protocol::AdvanceHero>(), SizeIs(1));
}

TEST_F(HeroScreens, ARefillWithoutItsRowsKeepsTheMaterialsAndPreviewShown)
{
    openNezha(30, 9);
    tap("BTN_UPGRADE");
    tap("封神");
    sees("封神令*3");
    const StatPreview::Stat life = StatPreview::deifying(*record()).front();
    const std::string preview = fmt::format("{}{}->{}", life.label, life.now, life.then);
    sees(preview);

    // A copy, so that the client's own record keeps grade 9. No row exists for grade 99.
    auto beyond = std::make_shared<RoleVo>(*record());
    beyond->grade = 99;
    sendNotification(roleinfo::SHOW_HERO_FENGSHENG, beyond);
    wait(1s);
    EXPECT_TRUE(isShown("封神令*3"));
    EXPECT_TRUE(isShown(preview));
    // The popup still shows the materials of grade 9, but a hero without a recipe cannot be
    // deified, so the press is refused and nothing is sent.
    tap("封神");
    sees("材料不足！");
    EXPECT_THAT(sent<protocol::AdvanceHero>(), IsEmpty());
}

TEST_F(HeroScreens, SanctifyingIsTheLastStep)
{
    openNezha(30, 19);
    tap("BTN_UPGRADE");
    quietShot("sanctify");
    EXPECT_TRUE(isShown("btn_fengsheng")) << "the red label stands on the pale skin";
    EXPECT_EQ(fieldOf("封圣").format().color, 0xDC1010);
    // named finds the sentence without its markup, while text() returns it with the size and
    // colour of the coloured word.
    EXPECT_EQ(fieldOf("武将需要封圣").text(), "武将需要" + getFont("封圣", 22, 0xDC1010));
    tap("封圣");
    sees("九转金丹*3");
    tap("封圣");
    sees("已经进阶到满阶了");
    wait(2.5s);
    EXPECT_TRUE(isShown("已经进阶到满阶了")) << "it stays 3 seconds";
    // 2.5 s have been checked above, and one more second takes the tip past its 3 s.
    doesNotSee("已经进阶到满阶了", 1s);
    dismissSuccess();
    EXPECT_EQ(countOf("封圣"), 0u);
    EXPECT_TRUE(isShown("arrow_jie"));
    quietShot("advance_full");
    wait(4s);
    // The tip of the rise is long over by now, so one that shows after this update could only have
    // been caused by it.
    changeNezha([](Hero& hero) { ++hero.exp; });
    wait(1s);
    EXPECT_FALSE(isShown("已经进阶到满阶了")) << "an update that is no rise announces nothing";
    tap("BTN_BACK_UPGRADE");
    tap("BTN_UPGRADE");
    // Opening the screen again for a hero at the last grade does announce it, this time with the
    // hero's name.
    sees("哪吒已经进阶到满阶了");
}

TEST_F(HeroScreens, BoughtSoulsJoinTheList)
{
    openNezha();
    setSouls({});
    // Enough silver for one draw but not for a second, so the next press has to be refused without
    // a request.
    setAmount(Currency::Silver, 2'500);
    tap("升级");
    tap("购买魂魄");
    sees("25万");
    EXPECT_EQ(countOf("bounty_cell_di_1"), 3u) << "each draw stands on the bounty order's card";
    quietShot("buy_souls");
    tapNth("抽取", 0);
    // Lets the answer to the first draw arrive, so that the second press is judged by the silver
    // that is left.
    wait(2s);
    tapNth("抽取", 0);
    sees("银两不足！");
    EXPECT_THAT(sent<protocol::BuySouls>(), SizeIs(1));
    // A tavern offer brings soul counts without announcing them; the list takes them up as the panel closes.
    recv(protocol::TavernOffer{.souls = {player().souls[0], 2, 0, 0}, .secondsToRefresh = 7200});
    // Gives the client time to take in the offer before the panel closes and the list is built
    // from the new counts.
    wait(1s);
    tap("buttonBack");
    EXPECT_EQ(countOf("hun_blue"), 2u);
    EXPECT_TRUE(resources().hasTextureAtlas("ui_shop")) << "it stays for the shop screen";
    EXPECT_FALSE(resources().hasTextureAtlas("ui_bounty")) << "the draws' card goes with them";
    EXPECT_TRUE(resources().hasTextureAtlas("icon_hun")) << "the absorb-souls screen holds it too";
    // A green draw yields at least 3 souls. The exact number is random, so the list is compared
    // with the player's record.
    EXPECT_GE(player().souls[0], 3);
    EXPECT_EQ(static_cast<int>(countOf("hun_green")), player().souls[0]);
}

TEST_F(HeroScreens, TheThreeSoulDrawsStandInARowUnderTheirColours)
{
    openNezha();
    tap("升级");
    tap("购买魂魄");
    sees("25万");
    // The 720 x 500 frame stands 27 points above the middle; the first card 50 points inside it and 36 below.
    const Point first{(SCREEN.width - 720) / 2 + 50, (SCREEN.height - 500) / 2 - 27 + 36};
    std::vector<drive::Item> cards = drive::Screen().named("bounty_cell_di_1");
    ASSERT_THAT(cards, SizeIs(3));
    // Orders the cards from left to right, so that each index matches its entry in draws whatever
    // order they were drawn in.
    std::ranges::sort(cards, {}, [](const drive::Item& card) { return card.bounds.x; });
    const struct {
        const char* name;
        const char* description;
        const char* gain;
        Rgb color;
    } draws[] = {{"普通抽魂", "获得3~8颗绿魂，每颗绿魂获得", "500EXP", 0x38D720},
                 {"中级抽魂", "获得3~8颗蓝魂，每颗蓝魂获得", "5000EXP", 0x0099FF},
                 {"高级抽魂", "获得3~8颗紫魂，每颗紫魂获得", "50000EXP", 0xCE5DD4}};
    for (std::size_t index = 0; index < std::size(draws); ++index) {
        const auto& draw = draws[index];
        // The cards begin 220 points apart, at 50, 270 and 490 points inside the frame.
        EXPECT_NEAR(cards[index].bounds.x, first.x + 220 * static_cast<double>(index), 0.5) << draw.name;
        EXPECT_NEAR(cards[index].bounds.y, first.y, 0.5) << draw.name;
        const TextField& name = fieldOf(draw.name);
        EXPECT_EQ(name.format().color, draw.color) << draw.name;
        EXPECT_EQ(name.format().size, 30) << draw.name;
        const std::string description = std::string(draw.description) + draw.gain;
        // The sentence is white, and only the experience at its end carries markup in the draw's
        // colour.
        EXPECT_EQ(fieldOf(description).text(), draw.description + getFont(draw.gain, 22, draw.color));
        EXPECT_EQ(fieldOf(description).format().size, 22) << draw.name;
        EXPECT_EQ(fieldOf(description).format().color, WHITE) << draw.name;
    }
}

TEST_F(HeroScreens, ChosenSoulsGoOneAtATimeLastFirst)
{
    openNezha();
    setSouls({14, 8, 3, 2});
    tap("升级");
    for (const char* soul : {"hun_green", "hun_blue", "hun_purple"})
        tapNth(soul, 0);
    // One soul of each colour: 500 + 5,000 + 50,000 = 55,500.
    sees("(+55500)");
    quietShot("absorb");

    tap("确定消耗");
    waitUntil([&] { return sent<protocol::AbsorbSouls>().size() == 2; });
    const std::int64_t second = millis();
    waitUntil([&] { return sent<protocol::AbsorbSouls>().size() == 3; });
    // Measured between the second and third request, as the queue sends one soul every 0.4 s. The
    // 50 ms allow for the steps in which the wait looks.
    EXPECT_NEAR(millis() - second, 400, 50);
    // Purple was chosen last and goes first.
    EXPECT_EQ(sent<protocol::AbsorbSouls>().front().kind, 3);
    wait(1s);
    // One soul fewer of each chosen kind: 14, 8 and 3 become 13, 7 and 2. The fourth count was not
    // touched.
    EXPECT_THAT(player().souls, ElementsAre(13, 7, 2, 2));
    EXPECT_EQ(countOf("hun_green"), 13u);
    sees(fmt::format("经验：{}/", nezha().exp));
}

TEST_F(HeroScreens, TheListHoldsAHundredSoulsOfWhichFifteenCanBeChosen)
{
    openNezha();
    // A count close to the limit of int. The green souls alone fill the hundred cells, so the list
    // must not be sized by the count.
    setSouls({2'000'000'000, 5, 0, 0});
    const std::size_t backgrounds = countOf("panel_base_di");
    tap("升级");
    EXPECT_EQ(countOf("hun_green"), 100u);
    EXPECT_EQ(countOf("line_gold"), 0u) << "the souls' box holds its caption and the list alone";
    EXPECT_EQ(countOf("panel_base_di"), backgrounds + 1)
        << "the screen stands on the base panel's background";
    // Six cells to a row, 100 points apart, with rows 150 apart. Index 15 lies in column 3 of row
    // 2, at (780, 466), and is the sixteenth soul, which is refused. Fifteen green souls give 15 x
    // 500 = 7,500.
    for (int index = 0; index < 16; ++index)
        tapAt({480 + index % 6 * 100, 166 + index / 6 * 150});
    sees("一次最多选择15个魂魄");
    sees("(+7500)");
    // New counts list the souls anew, unselected.
    setSouls({2'000'000'000, 6, 0, 0});
    doesNotSee("(+7500)");
    // The selection was dropped without being absorbed, so the level is unchanged.
    sees("等级：30");
}

TEST_F(HeroScreens, TheAutomaticChoiceTakesSoulsUntilTheyExceedWhatIsMissing)
{
    openNezha();
    setSouls({50, 0, 0, 0});
    changeNezha([](Hero& hero) { hero.exp = CommonUtil::getLevelMaxExp(hero.level) - 1000; });
    tap("升级");
    tap("自动升级");
    wait(3s);
    // 1,000 points are missing and a green soul gives 500. Two souls only equal that amount, so a
    // third is taken to exceed it.
    EXPECT_THAT(sent<protocol::AbsorbSouls>(), SizeIs(3));
    EXPECT_EQ(nezha().level, 31);
}

TEST_F(HeroScreens, TheAutomaticChoiceStopsAtThirtyOneSoulsAndLocksTheScreenMeanwhile)
{
    openNezha(58);
    // 32 souls would give 16,000 points. As the level needs more than that, the cap on souls ends
    // the choice and not the level.
    ASSERT_GT(CommonUtil::getLevelMaxExp(58), 32 * 500);
    setSouls({50, 0, 0, 0});
    tap("升级");
    // The position is read before the run starts, because the touch on it falls while the screen
    // is locked and must have no effect.
    const Point back = boundsOf("BTN_BACK_CHIHUN").center();
    tap("自动升级");
    tapAt(back);
    // 31 souls at 0.4 s each take about 12.4 s, so the queue has ended by then.
    wait(14s);
    EXPECT_THAT(sent<protocol::AbsorbSouls>(), SizeIs(31));
    EXPECT_EQ(countOf("hun_green"), 19u);
}

TEST_F(HeroScreens, AQueueEndsAtTheMainRolesLevelAndSpentSoulsLeaveTheList)
{
    openNezha(59);
    setSouls({5, 0, 0, 0});
    changeNezha([](Hero& hero) { hero.exp = CommonUtil::getLevelMaxExp(hero.level) - 1000; });
    tap("升级");
    tap("自动升级");
    sees("武将等级不能超过主人等级");
    // Two souls supply the missing 1,000 points and bring the hero to 60, the main role's level. A
    // third was queued but is held back, so three of the five remain.
    EXPECT_THAT(sent<protocol::AbsorbSouls>(), SizeIs(2));
    EXPECT_EQ(countOf("hun_green"), 3u);
    tap("BTN_BACK_CHIHUN");
    doesNotSee("自动升级");
}

TEST_F(HeroScreens, TheStarTrackHoldsItsNamedPoints)
{
    openNezha();
    // Samples from the start point and from several groups of stars. The indices run on across
    // groups: 天狼一 is 2 and 天狼五 is 6, while 青龙一 is 18.
    const struct {
        int index;
        const char* name;
        int awardKey, award, lingQi, reputation, level;
        const char* description;
    } cases[] = {{1, "第1关", 0, 0, 0, 0, 0, "起关"},
                 {2, "天狼一", 27, 200, 8, 500, 20, "生命增加"},
                 {6, "天狼五", 31, 2, 30, 1800, 20, "生命增加"},
                 {18, "青龙一", 12, 600, 8, 500, 20, "生命增加"},
                 {52, "麒麟三", 27, 400, 16, 2000, 20, "物防增加"}};
    for (const auto& [index, name, awardKey, award, lingQi, reputation, level, description] : cases) {
        const XianluPointVo* point = dataProxy().xiuxianModel().getPositionObj(index);
        // Stops the test when the index has no point, since the checks below read through the
        // pointer.
        ASSERT_NE(point, nullptr) << index;
        EXPECT_EQ(point->secondName, name);
        EXPECT_EQ(point->postionAwardType, awardKey) << name;
        EXPECT_EQ(point->postionAwardValue, award) << name;
        EXPECT_EQ(point->expendLingqi, lingQi) << name;
        EXPECT_EQ(point->expendReputaion, reputation) << name;
        EXPECT_EQ(point->levelLimit, level) << name;
        EXPECT_EQ(point->des, description) << name;
    }
}

TEST_F(HeroScreens, ActivatingLightsTheNextStar)
{
    openNezha(30, 10);
    const int attack = record()->physicalAttack;
    tap("星图");
    sees("暂无");
    // The totals, the counters and the next point's column stand on the frame.
    const std::array pictures{countOf("panel_text_di"), countOf("line_gold"), countOf("zi_shengwang")};
    EXPECT_THAT(pictures, ElementsAre(0, 0, 0));
    sees("物攻+200");
    EXPECT_THAT(sent<protocol::AskStarMap>(), SizeIs(2));

    tap("激活");
    sees("天狼二");
    // The request must name the hero on show as the star map's owner, not the main role.
    EXPECT_EQ(lastSent<protocol::LightStar>().owner.uid, nezha().uid);
    EXPECT_EQ(countOf("point_1"), 1u);
    EXPECT_EQ(record()->physicalAttack, attack + 200);
    // The first star costs 8 of the 20,000 the player had.
    sees("灵气×19992");
    // With the first star already lit, 21 more make 22, the points 2 to 23. The next is 24, the
    // seventh of the group that starts at 18. The pause lets each lighting finish before the next
    // press.
    for (int lit = 1; lit < 22; ++lit) {
        wait(1.5s);
        tap("激活");
    }
    sees("青龙七");
    quietShot("star_map");

    // Leafed back to the first page, the strip turns to the second again to light its point there.
    const Rect strip{136, 166, 473, 270};
    // Pulling the strip to the right brings back the page before.
    drag(strip.center(), strip.center() + Point{300, 0});
    wait(1s);
    tap("激活");
    // Finds the lighting clip by the prefix of its frames and gives its middle, or nothing while
    // it is not playing.
    const auto lighting = [] {
        for (const drive::Item& item : drive::Screen().visible()) {
            if (item.name.starts_with("gather"))
                return std::optional{item.bounds.center()};
        }
        return std::optional<Point>{};
    };
    waitUntil([&] { return lighting().has_value(); });
    // The point belongs to the second page, so its clip can lie within the strip only if the strip
    // has turned back to that page.
    EXPECT_TRUE(strip.contains(*lighting()));
    sees("青龙八");

    setAmount(Currency::Reputation, 0);
    tap("激活");
    sees("声望不足！");
    setAmount(Currency::LingQi, 0);
    // Reputation is still at 0, yet the tip now names 灵气, so that is checked before the
    // reputation.
    tap("激活");
    sees("灵气不足！");
}

TEST_F(HeroScreens, ARefusedActivationCoolsDownForFourSeconds)
{
    openNezha(30, 10);
    tap("星图");
    // The grade drops while the star map is open. The client still sends the request, and the
    // server refuses it.
    changeNezha([](Hero& hero) { hero.grade = 9; });
    tap("激活");
    wait(2s);
    // Two seconds after the refusal the press meets the cooldown and sends nothing. After two more
    // seconds a press counts again.
    tap("激活");
    sees("操作CD中...");
    wait(2s);
    changeNezha([](Hero& hero) { hero.grade = 10; });
    tap("激活");
    sees("天狼二");
    // The refused request and the successful one. The press during the cooldown is not among them.
    EXPECT_THAT(sent<protocol::LightStar>(), SizeIs(2));
}

TEST_F(HeroScreens, TheStarMapFollowsWhatTheServerReports)
{
    // One level below the 20 that the first star requires.
    openNezha(19, 10);
    tap("星图");
    tap("激活");
    sees("人物等级不足，无法激活星图");
    changeNezha([](Hero& hero) { hero.level = 30; });

    // This report has the player's own uid as its owner, not that of the hero on show. The press
    // after it sends no request.
    recv(protocol::StarMap{{1, uid()}, 2, 1, {}});
    tap("激活");
    EXPECT_THAT(sent<protocol::LightStar>(), IsEmpty());

    recv(protocol::StarMap{{2, nezha().uid}, 2, 203, {{12, 2400}, {27, 600}, {31, 0}, {1, 50}, {99, 7}}});
    sees("已经激活所有星图");
    // Only two of the five totals are listed: key 27 as 物攻 and key 12 as 生命, in another order than
    // they came. Key 31 has the value 0, and keys 1 and 99 produce no line.
    EXPECT_THAT(dataProxy().xiuxianModel().listAchieves(NEZHA), ElementsAre("物攻+600", "生命+2400"));
    EXPECT_EQ(countOf("激活"), 0u);
    EXPECT_EQ(countOf("point_13"), 16u);
    quietShot("star_map_full");

    // The start point lies on no page, so there is no clip to lift the touch lock.
    dataProxy().xiuxianModel().isRuning = true;
    recv(protocol::StarMap{{2, nezha().uid}, 2, 1, {}});
    tap("buttonBack");
    doesNotSee("zi_xingtu");
}

TEST_F(HeroScreens, AnElementIsUpgradedUpToItsHoldersLevel)
{
    // At level 2 the hero allows a single upgrade of an element that starts at 1. The second must
    // be refused.
    enterWithNezha(2);
    openFiveElements();
    sees("金，表示锋芒");
    // The main role's items show while the list marks its first hero.
    EXPECT_EQ(countOf("head_cell_di_normal"), 1u);
    tap("哪吒");
    tap("btnMu");
    sees("下一等级：2");
    quietShot("five_elements");

    // One silver short of the price. With 120,440 the same step later leaves 120,000, so it costs
    // 440.
    setAmount(Currency::Silver, 439);
    tap("升级");
    sees("银两不足");
    // A press within 200 ms of the one before is ignored, and still counts as the last press.
    wait(1s);
    const Point button = boundsOf("升级").center();
    // Each accepted press puts up a new tip node, so comparing nodes tells an accepted press from
    // an ignored one although the text is the same.
    const auto tip = [] { return drive::Screen().named("银两不足").at(0).node; };
    driver().tapAtOnce(button);
    wait(0.15s);
    const Ref<Node> first = tip();
    // Counted from the first press, these fall at 0.15 s and 0.3 s. The second is 0.3 s after the
    // accepted press but only 0.15 s after the ignored one, so it is ignored too. The press after
    // the loop comes at 0.55 s.
    for (const Seconds until : {0.15s, 0.25s}) {
        driver().tapAtOnce(button);
        wait(until);
        EXPECT_EQ(tip().get(), first.get()) << "ignored";
    }
    driver().tapAtOnce(button);
    wait(0.15s);
    EXPECT_NE(tip().get(), first.get()) << "250 ms after the press before";
    setAmount(Currency::Silver, 120'440);
    wait(1s);
    tap("升级");
    sees("下一等级：3");
    sees("拥有银两：120000");
    wait(1s);
    tap("升级");
    sees("五行等级不能超过人物的等级");
    // The presses without enough silver and the one beyond the hero's level were stopped by the
    // client.
    EXPECT_THAT(sent<protocol::UpgradeElement>(), SizeIs(1));

    tap("buttonBack");
    sees("btn_b_juese");
    // The closed panel must take its button out of the tutorial's register, or a tutorial could
    // still point at it.
    EXPECT_EQ(dataProxy().guideModel().getItem("BTN_WU_XING_UP"), nullptr);
}

TEST_F(HeroScreens, EveryUpgradeOfAnElementPlaysTheOneUpgradeClip)
{
    // Level 4 leaves room for the two upgrades made below.
    enterWithNezha(4);
    openFiveElements();
    tap("哪吒");
    for (const auto& [skin, description, color] :
         {std::tuple{"btnJin", "金，表示锋芒", 0xFFFF22}, std::tuple{"btnShui", "水，表示智慧", 0x30DEFB},
          std::tuple{"btnMu", "木，表示生机", 0x07EE62}, std::tuple{"btnHuo", "火，表示升腾", 0xF64609},
          std::tuple{"btnTu", "土，表示承载", 0xE9B94E}}) {
        tap(skin);
        sees(description);
        // The whole description is wrapped in the colour of its element, at size 26.
        EXPECT_EQ(fieldOf(description).text(), getFont(description, 26, Rgb(color))) << skin;
    }
    tap("btnMu");
    setAmount(Currency::Silver, 1'000'000);
    wait(1s);
    // The clip's frames are the regions "a0000" on of the atlas "equip_up".
    const auto upgradeClip = []() -> Ref<Node> {
        // Looks for whichever frame is on show and gives back its node, or null when the clip is
        // not playing.
        for (const drive::Item& item : drive::Screen().visible()) {
            if (item.name.starts_with("a00") && item.node)
                return item.node;
        }
        return nullptr;
    };
    tap("升级");
    sees("下一等级：3");
    const Ref<Node> first = upgradeClip();
    ASSERT_TRUE(first);
    // Wood's clip stands 5 points right of its button's middle and 3 above.
    const Point shift = first->stageBounds().center() - boundsOf("btnMu").center();
    EXPECT_NEAR(shift.x, 5, 0.5);
    EXPECT_NEAR(shift.y, -3, 0.5);
    wait(2s);
    EXPECT_FALSE(upgradeClip()) << "it goes when it has played";

    tap("升级");
    sees("下一等级：4");
    // The second upgrade has to play on the node of the first, not on a clip made anew.
    EXPECT_EQ(upgradeClip().get(), first.get());
}

TEST_F(HeroScreens, AnElementWithoutAnItemShowsNoneOfAnothers)
{
    enterWithNezha(2);
    constexpr int WOOD = 3;
    // Taken out of the client's record before the panel opens, so the panel finds no item for this
    // element while the other four have theirs.
    record()->itemEquipTypeMap.remove(WOOD);
    openFiveElements();
    tap("哪吒");
    sees("金，表示锋芒");
    EXPECT_EQ(countOf("lv_quan_wx"), 4u) << "no badge stands on the element without an item";
    tap("btnMu");
    // The text of the element shown before has to go, although there is nothing to put in its
    // place.
    doesNotSee("金，表示锋芒");
    EXPECT_FALSE(isShown("下一等级：") || isShown("需要银两：") || isShown("木，表示生机"));
    tap("升级");
    EXPECT_THAT(sent<protocol::UpgradeElement>(), IsEmpty());
}

TEST_F(HeroScreens, AnElementAtItsLastLevelHasNothingToUpgradeTo)
{
    enterWithNezha();
    // Pushed before the panel opens, so the main role's first element is already at level 120 when
    // it is shown. With no next level, the button must send nothing.
    recv(protocol::ElementItemsChanged{{{uid() + "e1", uid(), 7013, 40}}});
    openFiveElements();
    sees("等级：120");
    EXPECT_FALSE(isShown("下一等级"));
    tap("升级");
    EXPECT_THAT(sent<protocol::UpgradeElement>(), IsEmpty());
}

} // namespace
} // namespace tessarune
