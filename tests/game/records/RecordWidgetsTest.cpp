/*
 * Drives hero, equipment, skill and reward widgets in a staged client and checks what they draw,
 * where it stands and which touches they answer. A test builds a widget or overlay, feeds it
 * records made from table ids or the fixture's heroes, and reads it back through `shown` as a flat
 * list of texts and picture names. Touches go in through `slide` and `tapAt`, and `wait` moves the
 * time on for cooldowns and animations. The teardown fails a test that leaves a miss behind, so a
 * test that provokes one has to clear it.
 */
#include "game/global/common/GameDefaultTheme.h"
#include "game/global/manager/ResManager.h"
#include "game/global/ui/Icon.h"
#include "game/global/ui/YuanbaoTiao.h"
#include "game/modules/createrole/view/RoleCreateCell.h"
#include "game/modules/heros/view/HeroHeadIcon.h"
#include "game/modules/heros/view/RoleIconList.h"
#include "game/modules/heros/view/StarTiao.h"
#include "game/modules/reward/model/LevelUpAwardModel.h"
#include "game/modules/reward/view/LevelAwardResponse.h"
#include "game/modules/skill/model/SkillUtil.h"
#include "game/modules/skill/view/DrawCardEndPanel.h"
#include "game/modules/skill/view/EquipIcon.h"
#include "game/modules/skill/view/SkillCard.h"
#include "platform/runtime/Trace.h"
#include "platform/text/TextField.h"
#include "tests/game/records/RecordsFixture.h"

#include <optional>

namespace tessarune {
namespace {

using namespace testing;

class RecordWidgets : public RecordsTest {
protected:
    // Covers the lookups a test never mentions: a picture that a widget asks for and does not find
    // is noted here and fails the test at its end.
    void TearDown() override { EXPECT_THAT(diagnostics().misses, IsEmpty()); }

    // A touch that ends `distance` points to the right of its start. No move phase is sent
    // between, so a widget can judge the distance only from the two ends.
    void slide(Point from, double distance)
    {
        touchAt(TouchPhase::Began, from);
        touchAt(TouchPhase::Ended, {from.x + distance, from.y});
    }
};

class Rewards : public DrawCardEndPanel {
public:
    // `isChip` is a member of the base panel, so it is assigned in the body; an initialiser list
    // can name only this class's own members.
    explicit Rewards(std::vector<int> ids, bool asChip = false) : ids_(std::move(ids)) { isChip = asChip; }
    using DrawCardEndPanel::btnOk;
    using DrawCardEndPanel::disObjArr;

private:
    // The panel gets its ids through this override. A virtual call made while the base is under
    // construction would not reach it, so the ids can be read only later, as when the panel is
    // shown.
    std::vector<int> getIdArr() const override { return ids_; }

    std::vector<int> ids_;
};

TEST_F(RecordWidgets, ACardHidesItsLevelAsAFragmentOrAsFeed)
{
    auto& card = stage().add<SkillCard>();
    // Selected beforehand, so that the check below proves that `reset` drops the selection.
    card.setIsSelect(true);
    card.reset(SkillUtil::makeSkillVo(FATE_CARD + 2));
    EXPECT_FALSE(card.isSelect());

    // The level "+3" goes, the name gains a "*" and the badge is drawn on top. Switching back
    // brings the level back without another `reset`.
    card.isChip(true);
    EXPECT_THAT(shown(card), ElementsAre("6009", "破军星*", "card_frag"));
    card.isChip(false);
    EXPECT_THAT(shown(card), ElementsAre("6009", "+3", "破军星"));
    // The same card object takes another record, so nothing of the earlier level may stay behind.
    card.reset(SkillUtil::makeSkillVo(1001));
    EXPECT_THAT(shown(card), ElementsAre("6051", "星尘"));
}

TEST_F(RecordWidgets, AnItemRewardIsItsIconOverItsNameOrBesideTheFragmentBadge)
{
    const auto sword = SkillUtil::makeSkillVo(SWORD);
    const auto named = SkillUtil::makeCardDisplayObject(SWORD, false, true, 12, 24);
    ASSERT_EQ(named->childCount(), 2u);
    const Node& icon = *named->children().at(0);
    // A cast to a reference throws when the child is of another type, so a changed order of
    // children fails here and not in the checks below.
    const auto& name = dynamic_cast<const TextField&>(*named->children().at(1));
    EXPECT_EQ(icon.shownPicture(), "13130");
    // The name's box is 256 x 32, the gap below the icon, which stands centred over it.
    EXPECT_EQ(name.bounds(), (Rect{0, icon.height() + 12, 256, 32}));
    // Half the width of the name's box: 256 / 2 = 128.
    EXPECT_DOUBLE_EQ(icon.bounds().center().x, 128);
    EXPECT_EQ(name.shownText(), sword->name);
    EXPECT_EQ(name.format().size, 24);
    EXPECT_EQ(name.format().color, GameDefaultTheme::SKILL_QUAILTY_COLOR2(sword->quality));
    EXPECT_EQ(name.format().align, HAlign::Center);
    EXPECT_EQ(name.filter(), TextFilter::dropShadow());

    // With no name asked for, the returned node itself shows the picture, where the named one
    // holds it in its first child.
    EXPECT_EQ(SkillUtil::makeCardDisplayObject(SWORD, false)->shownPicture(), "13130");

    // A fragment of a stone shows the stone with the badge at 0.7 in its upper right corner, and no name.
    const int stoneChip = 77001;
    // Adds a row that makes 77001 a fragment whose target is the stone; the picture has to be
    // found through `targetId`, not through the fragment's own id.
    useTable("skillschiplist", {"id,targetId,type,needNum", fmt::format("{},{},1,5", stoneChip, STONE)});
    const auto chip = SkillUtil::makeCardDisplayObject(stoneChip, true, true);
    ASSERT_EQ(chip->childCount(), 2u);
    const Node& stone = *chip->children().at(0);
    const Node& badge = *chip->children().at(1);
    EXPECT_EQ(badge.shownPicture(), "card_frag");
    EXPECT_DOUBLE_EQ(badge.scaleX(), 0.7);
    EXPECT_DOUBLE_EQ(badge.bounds().right(), stone.bounds().right());
    EXPECT_DOUBLE_EQ(badge.bounds().y, stone.bounds().y);

    // A fate card comes back as a whole `SkillCard`. The temporary that owns it lives until the
    // end of this statement, which is long enough for the cast and the comparison.
    EXPECT_NE(dynamic_cast<const SkillCard*>(SkillUtil::makeCardDisplayObject(FATE_CARD, false, true).get()),
              nullptr);
}

TEST_F(RecordWidgets, AnIconHasMarksOnlyWhenItBeganWithEquipment)
{
    auto& icon = stage().add<EquipIcon>();
    const auto sword = SkillUtil::makeSkillVo(SWORD);
    icon.reset(sword);
    EXPECT_THAT(shown(icon), ElementsAre("13130", "LV:1"));
    sword->setEquipGradeLevel(2);
    // The same record again with its grade raised. "+2" comes after "LV:1", which is why children
    // 1 and 2 are read as level and grade below.
    icon.reset(sword);
    EXPECT_THAT(shown(icon), ElementsAre("13130", "LV:1", "+2"));
    const auto& level = dynamic_cast<const TextField&>(*icon.children().at(1));
    // The colour follows the quality that `getEquipCardQuailty` derives, not the record's own
    // quality.
    EXPECT_EQ(level.format().color,
              GameDefaultTheme::SKILL_QUAILTY_COLOR2(SkillUtil::getEquipCardQuailty(sword->quality)));
    // The strengthen level keeps to the picture's lower right corner and the refine grade to its upper left.
    const auto& grade = dynamic_cast<const TextField&>(*icon.children().at(2));
    const Rect picture = icon.children().at(0)->bounds();
    // Both texts span the whole picture, so alignment within that box, not position, moves a mark
    // to its corner.
    EXPECT_EQ(level.bounds(), picture);
    EXPECT_EQ(level.format().align, HAlign::Right);
    EXPECT_EQ(grade.bounds(), picture);
    icon.reset(SkillUtil::makeSkillVo(BOX));
    EXPECT_THAT(shown(icon), ElementsAre("12017"));

    // The opposite order: an icon that began with a box shows the sword without marks, though the
    // same record gave both of them above.
    auto& other = stage().add<EquipIcon>();
    other.reset(SkillUtil::makeSkillVo(BOX));
    other.reset(sword);
    EXPECT_THAT(shown(other), ElementsAre("13130"));
}

TEST_F(RecordWidgets, ATouchThatMovesThirtyPointsTapsAnIconButNotACard)
{
    // A card tap adds 1 and an icon tap 10, so after four slides a sum of 11 can only mean one tap
    // of each.
    int taps = 0;
    auto& card = stage().add<SkillCard>();
    // Placed at x = 200, so that touches from x = 20 meet the card and those from x = 220 the
    // icon.
    auto& icon = stage().place<EquipIcon>({200, 0});
    card.reset(SkillUtil::makeSkillVo(FATE_CARD));
    icon.reset(SkillUtil::makeSkillVo(SWORD));
    std::vector<Point> iconTaps;
    card.on(events::TRIGGERED, listening_, [&] { taps += 1; });
    icon.on(EquipIcon::TRIGGERED, listening_, [&](const Touch& touch) {
        taps += 10;
        iconTaps.push_back(touch.position);
    });

    // The card takes 29 points and refuses 30; the icon takes 30 and refuses 31.
    slide({20, 125}, 29);
    slide({20, 20}, 30);
    slide({220, 20}, 30);
    slide({220, 20}, 31);
    EXPECT_EQ(taps, 11);
    // The position is where the touch ended, 220 + 30 = 250, not where it began.
    EXPECT_THAT(iconTaps, ElementsAre(Point(250, 20))) << "the icon's tap carries its touch";

    // Neither of these taps raises `TRIGGERED`, so the sum stays 11. The single notice shows that
    // just one of the two asked for the tip.
    icon.setCanPopTip(true);
    tapAt({220, 20});
    icon.setCanPopTip(false);
    tapAt({220, 20});
    EXPECT_EQ(taps, 11);
    EXPECT_THAT(takeNotices(), Contains("EquipMediator.SHOW_EQUIP_TIP").Times(1));
}

TEST_F(RecordWidgets, ALeaderOfAnUnknownCampShowsAMissingRing)
{
    // The ring's picture is named after the camp, here 9, and there is none of that name. The rest
    // of the cell must still be drawn.
    constexpr Leader STRANGER{1000, "npc0003", "武王", 9, "", ""};
    resources().makeTexture("ui_create_role");
    auto& card = stage().add<RoleCreateCell>(STRANGER);
    EXPECT_THAT(shown(card), AllOf(Contains("未定"), Contains("create_kuang")));
    EXPECT_THAT(diagnostics().misses, ElementsAre("picture:quan_9"));
    // Has to be emptied after the check, or the teardown would fail on the miss that was expected.
    diagnostics().misses.clear();
}

TEST_F(RecordWidgets, HeadsAndStarsFollowTheQuality)
{
    auto& head = stage().add<HeroHeadIcon>();
    // The colour goes by the grade: 10 gives orange and 20 a red frame. The role is shown again
    // after each change.
    hero("nezha").grade = 10;
    head.showRole(hero("nezha"));
    EXPECT_THAT(shown(head), ElementsAre("head_bg_orange", "15065", "head_kuang_orange"));
    hero("nezha").grade = 20;
    head.showRole(hero("nezha"));
    EXPECT_THAT(shown(head), Contains("head_kuang_red"));

    auto& stars = stage().add<StarTiao>(3, "star_small", 2);
    // 94 fits three stars of 30 with two gaps of 2 between them.
    EXPECT_EQ(stars.getStarWidth(), 94);
    // Seven is the ceiling, whatever number is asked for. With no stars the width is 0, not the -2
    // that one gap fewer than stars would give.
    stars.showNum(9);
    EXPECT_THAT(shown(stars), SizeIs(7));
    stars.showNum(0);
    EXPECT_EQ(stars.getStarWidth(), 0);
}

TEST_F(RecordWidgets, TheListPutsTheLineUpFirstAndRefusesHastyTaps)
{
    // The server sent nezha before ziya, yet ziya has to come first; a formation value of 0 wins
    // nezha no place at the front.
    dataProxy().formation = {{"ziya", 1}, {"nezha", 0}};
    globals().heroCardMap.put(NEZHA, 2);
    std::vector<std::string> chosen;
    auto& list = stage().add<RoleIconList>(true);
    list.on(RoleIconList::SELECT, listening_, [&](const std::string& uid) { chosen.push_back(uid); });
    list.update();
    // Selecting by index makes the cell current without raising `SELECT`: `chosen` holds only the
    // tapped hero further down.
    list.select(0);

    EXPECT_EQ(list.getCurrentCellRoleUid(), "ziya");
    // Both heroes arrive at level 9, so the tie goes to the one listed first.
    EXPECT_THAT(shown(*list.findeLvMinCell()),
                IsSupersetOf({"head_cell_di_normal", "姜子牙", "等级：9", "flag_onfight"}));
    EXPECT_THAT(shown(*list.findCellForUpgrade()),
                IsSupersetOf({"head_cell_di_selected", "tip_ball_red", "2"}));
    // Only levels below 999 count.
    hero("ziya").setLevel(999);
    hero("nezha").setLevel(1000);
    // Null although the leader is at level 10, so the leader takes no part in this search.
    EXPECT_EQ(list.findeLvMinCell(), nullptr);
    hero("nezha").setLevel(998);
    ASSERT_NE(list.findeLvMinCell(), nullptr);
    EXPECT_EQ(list.findeLvMinCell()->getRoleUid(), "nezha");
    hero("ziya").setLevel(9);
    hero("nezha").setLevel(9);

    // The first tap meets the second cell, nezha. The next one follows without a wait, so it is
    // refused and a notice appears on the native stage.
    tapAt({100, 180});
    tapAt({100, 50});
    EXPECT_THAT(chosen, ElementsAre("nezha"));
    EXPECT_THAT(shown(globals().getNativeStage()), Contains("操作CD中..."));

    // The same two cards that earned the red mark at grade 0 no longer do at grade 9. The tap has
    // made nezha's cell the current one, which is the one reset here.
    hero("nezha").grade = 9;
    list.resetCurrentCell();
    EXPECT_THAT(shown(*list.findCellForUpgrade()), Not(Contains("tip_ball_red")));

    receive(protocol::HeroRemoved{"ziya"});
    list.update();
    // Lets the tap cooldown run out, so that the tap fails only because the second place is now
    // empty.
    wait(0.2s);
    tapAt({100, 180});
    EXPECT_THAT(chosen, SizeIs(1));
    EXPECT_EQ(list.getCurrentCellRoleUid(), "");
}

TEST_F(RecordWidgets, ACellPutsItsMarks7PointsInsideItsCornersAndItsStars30PointsApart)
{
    dataProxy().formation = {{"nezha", 1}};
    globals().heroCardMap.put(NEZHA, 2);
    // Quality 3 gives the three stars whose places are checked at the end.
    hero("nezha").setQuality(3);
    auto& cell = stage().add<RoleHeadCell>();
    cell.update(dataProxy().heroMap.getValue("nezha"), false);

    // An assertion, because the pictures found below are dereferenced without a further check.
    ASSERT_TRUE(shows("flag_onfight") && shows("tip_ball_red") && shows("star_small"));
    // Compared in stage coordinates, so it does not matter which parent each mark hangs from.
    const Rect ground = cell.getBg()->stageBounds();
    const Node& flag = *find("flag_onfight");
    EXPECT_EQ(flag.stageBounds().origin(), ground.origin() + Point(7, 7));
    EXPECT_EQ(flag.scaleX(), 0.75);
    const Rect ball = find("tip_ball_red")->stageBounds();
    EXPECT_EQ(Point(ball.right(), ball.y), Point(ground.right() - 7, ground.y + 7));

    std::vector<double> stars;
    for (const auto& star : find("star_small")->parent()->children())
        stars.push_back(star->x());
    EXPECT_THAT(stars, ElementsAre(0, 30, 60));
}

TEST_F(RecordWidgets, AListTakesATapOnly200MillisecondsAfterTheLastOneItTook)
{
    std::vector<std::string> chosen;
    auto& list = stage().add<RoleIconList>(true);
    list.on(RoleIconList::SELECT, listening_, [&](const std::string& uid) { chosen.push_back(uid); });
    list.update();

    // Milliseconds after the tap before, and whether it is taken; a refused tap does not count as the last.
    const std::pair<int, bool> taps[] = {{0, true}, {150, false}, {49, false},
                                         {1, true}, {199, false}, {1, true}};
    std::size_t taken = 0;
    // Counted from the last tap taken: 0 is taken, 150 refused, 150 + 49 = 199 refused, 199 + 1 =
    // 200 taken, then 199 refused and 200 taken. If refused taps restarted the count, the taps
    // after 1 millisecond would fail.
    for (const auto& [after, isTaken] : taps) {
        wait(std::chrono::milliseconds(after));
        // The same cell each time, so `SELECT` is raised even for a cell that is already chosen.
        tapAt({100, 50});
        taken += isTaken ? 1 : 0;
        EXPECT_EQ(chosen.size(), taken) << after;
    }
}

TEST_F(RecordWidgets, ABarShortensLargeAmountsUnlessToldNotTo)
{
    auto& brief = stage().add<YuanbaoTiao>();
    auto& full = stage().add<YuanbaoTiao>(false);
    brief.update(1);
    // The second call changes the icon as well as the amount; 150000 is 15 times ten thousand,
    // hence "15万".
    brief.update(150000, 163, 37, "item_jifen");
    full.update(150000);

    EXPECT_THAT(shown(brief), IsSupersetOf({"item_jifen", "15万"}));
    EXPECT_THAT(shown(full), IsSupersetOf({"item_yuanbao", "150000"}));
}

TEST_F(RecordWidgets, ABarPlacesItsAmountAfterItsIconAndRaisesThePointsIcon)
{
    // One call of `update` and the layout it must leave behind.
    struct Update {
        const char* icon;
        double iconOffsetY;
        double textOffsetX;
        /// None: centred on the bar's height and lowered by `iconLowered`.
        std::optional<double> iconTop;
        double iconLowered;
        /// None: 3 points after the icon, and the text's offset.
        std::optional<double> textX;
        double textY;
        double textWidth;
    };
    // The icon's offset counts on the first call only; the points icon then stands higher, whatever it was.
    const Update updates[] = {
        {"item_yuanbao", 5, 2, {}, 1 + 5, 48 + 2, 0, 163 - 30},
        {"item_jifen", 5, 2, -2, 0, {}, 1, 163 - 48},
        {"icon_sliver", 5, 2, {}, 1, {}, 0, 163 - 48},
    };
    // One bar takes all the rows in order, because the later rows depend on a call having gone
    // before.
    auto& bar = stage().add<YuanbaoTiao>();
    for (const Update& update : updates) {
        bar.update(7, 163, 37, update.icon, update.iconOffsetY, update.textOffsetX);
        const Node& icon = *bar.children().at(1);
        const Node& text = *bar.children().at(2);
        EXPECT_EQ(icon.position(),
                  Point(11, update.iconTop.value_or((37 - icon.height()) / 2 + update.iconLowered)))
            << update.icon;
        // The first row gives 48 + 2 = 50 outright. The others follow the icon: one 30 wide would
        // put the text at 11 + 30 + 3 + 2 = 46.
        EXPECT_EQ(text.position(),
                  Point(update.textX.value_or(11 + icon.width() + 3 + update.textOffsetX), update.textY))
            << update.icon;
        // The text has 163 - 30 = 133 on the first call and 163 - 48 = 115 on the later ones.
        EXPECT_EQ(text.width(), update.textWidth) << update.icon;
    }
}

TEST_F(RecordWidgets, RewardsFillRowsOfFiveAndCanBeClosedOnceTheyHaveSettled)
{
    const auto overlay = makeNode<Rewards>(std::vector{SWORD, 0, FAN, ARMOUR, BOX, STONE, FATE_CARD, 30002});
    int closes = 0;
    overlay->on(events::CLOSE, listening_, [&] { ++closes; });
    overlay->show();
    const Point button = overlay->btnOk->bounds().center();

    // Eight ids went in; the 0 is skipped and leaves no gap.
    ASSERT_THAT(overlay->disObjArr, SizeIs(7));
    EXPECT_EQ(overlay->disObjArr[1]->position(), (Point{376, 150}));
    // Index 5 opens the second row: one column of 376 - 205 = 171 to the left of index 1, and 340
    // - 150 = 190 lower.
    EXPECT_EQ(overlay->disObjArr[5]->position(), (Point{205, 340}));
    EXPECT_EQ(overlay->btnOk->y(), 640 - 140);
    // The button is already in place but must not close the panel while the rewards are still
    // moving in.
    tapAt(button);
    EXPECT_EQ(closes, 0);
    wait(1.3s);
    tapAt(button);
    EXPECT_EQ(closes, 1);
}

TEST_F(RecordWidgets, AnOverlayShowsALoneFragmentAndNeverTrapsThePlayer)
{
    const auto fragment = makeNode<Rewards>(std::vector{FATE_CARD}, true);
    fragment->show();
    // A second `show` must not lay the fragment out again, hence the single match below.
    fragment->show();
    EXPECT_THAT(shown(*fragment), Contains("破军星*").Times(1));
    // Alone, it stands in the middle, and the button 30 points higher than under several.
    EXPECT_EQ(fragment->disObjArr.at(0)->position(), (Point{533, 320}));
    EXPECT_EQ(fragment->btnOk->y(), 640 - 170);

    // The only id is skipped, so there is nothing to show; the button must still be there, as it
    // is the way out.
    const auto empty = makeNode<Rewards>(std::vector{0});
    empty->show();
    EXPECT_THAT(shown(*empty), Contains("确定"));
}

TEST_F(RecordWidgets, ARowOfRewardsGrowsAboutTheMiddleOfEachBox)
{
    const auto overlay = makeNode<LevelAwardResponse>();
    overlay->setup({.silverAward = 5});
    // The box of 146 is centred 10 below the middle, its picture, 84 high, at its top; it starts at 0.8.
    constexpr double BOX_MIDDLE = 640 / 2 + 10;
    constexpr double PICTURE_MIDDLE = BOX_MIDDLE - 146 / 2 + 84 / 2;
    ASSERT_NE(find("icon_yinliang"), nullptr);
    // The box's middle is 330 and the picture's 330 - 73 + 42 = 299, so at 0.8 the picture stands
    // at 330 - 31 × 0.8 = 305.2. Growing about a corner of the box would give another value.
    EXPECT_DOUBLE_EQ(find("icon_yinliang")->stageBounds().center().y,
                     BOX_MIDDLE + (PICTURE_MIDDLE - BOX_MIDDLE) * 0.8);
    wait(1.2s);
    EXPECT_DOUBLE_EQ(find("icon_yinliang")->stageBounds().center().y, PICTURE_MIDDLE);
}

} // namespace
} // namespace tessarune
