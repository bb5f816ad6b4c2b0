/*
 * Checks the stage, arena, tower, bounty and task models together with the views that draw them,
 * without a server. A test fills a model or a small table, builds a view in the layer, and then
 * reads positions, texture names, texts and scroll values from the node tree. Views that are
 * handed no model read the shared one behind dataProxy(), so that model has to be filled before
 * the view's update or setup runs. Animated views are measured after a wait, because taps and
 * slides may take time to settle.
 */
#include "game/global/manager/ResManager.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/global/ui/Icon.h"
#include "game/global/ui/ScaleIcon.h"
#include "game/global/ui/SingleButton.h"
#include "game/global/ui/Veil.h"
#include "game/modules/abyss/model/AbyssModel.h"
#include "game/modules/challenge/model/ChallengeModel.h"
#include "game/modules/challenge/view/JingjichangCell.h"
#include "game/modules/challenge/view/JingjichangPanel.h"
#include "game/modules/instance/model/GuanKaModel.h"
#include "game/modules/instance/view/GuankaChapterList.h"
#include "game/modules/instance/view/GuankaRewardPanel.h"
#include "game/modules/instance/view/GuankaTiao.h"
#include "game/modules/instance/view/GuankaTiaoPanel.h"
#include "game/modules/instance/view/GuankaWipePanel.h"
#include "game/modules/instance/view/ThreeStarRewardResult.h"
#include "game/modules/instance/view/ThreeStarRewardShow.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "game/modules/task/model/TaskUtil.h"
#include "game/modules/task/view/BountyCell.h"
#include "platform/animation/FrameClip.h"
#include "platform/formats/Json.h"
#include "platform/text/TextField.h"
#include "tests/support/KitTest.h"

#include <gmock/gmock.h>

#include <functional>
#include <tuple>

namespace tessarune {
namespace {

using namespace testing;

class StageModels : public KitTest {
protected:
    // The tests look up real stage ids such as 10101, so the baked tables must be in place before
    // a test body runs. GoogleTest builds a new fixture for each test.
    StageModels() { useBakedTables(); }

    // Keeps the order of the list, so a match with ElementsAre checks the sorting as well as the
    // members.
    static std::vector<int> ids(const GuankaList& stages)
    {
        std::vector<int> list;
        for (const auto& stage : stages)
            list.push_back(stage->id);
        return list;
    }

    /// The nodes of that kind at or below `node`, back to front.
    template <class Kind>
    static std::vector<Kind*> all(Node& node)
    {
        // The pointers do not own their nodes. Gather them again after a step that may rebuild the
        // tree.
        std::vector<Kind*> found;
        if (auto* kind = dynamic_cast<Kind*>(&node))
            found.push_back(kind);
        for (const auto& child : node.children()) {
            // A node is added before its descendants, and children are taken in order. That is why
            // front() or at(0) gives the outermost, rearmost match, which the tests rely on to
            // tell a frame from what lies on it.
            for (Kind* below : all<Kind>(*child))
                found.push_back(below);
        }
        return found;
    }

    // Gives each stage of the chapter three stars. Stars set by an earlier call stay, because
    // setStarMap adds to what the model knows and does not replace it.
    static void passChapter(GuanKaModel& model, int chapter)
    {
        HashMap<int, int> stars;
        for (const auto& stage : model.getChapterAllFuben(chapter))
            stars.put(stage->id, 3);
        model.setStarMap(stars);
    }
};

TEST_F(StageModels, AChapterOffersItsPassedStagesAndTheFirstThatIsNot)
{
    GuanKaModel model;
    // With no stars at all, the first stage is the only one on offer.
    EXPECT_THAT(ids(model.getChapterCanFightGuankaArr(1)), ElementsAre(10101));

    // Zero stars count as not passed, so 10102 is the first open stage and comes after the passed
    // 10101 and 10103, although its id lies between them. The id 99 belongs to no stage and must
    // do no harm.
    model.setStarMap({{10101, 1}, {10102, 0}, {10103, 2}, {99, 3}});
    EXPECT_THAT(ids(model.getChapterCanFightGuankaArr(1)), ElementsAre(10101, 10103, 10102));

    passChapter(model, 1);
    // With nine of nine passed there is no next stage to add, so the size stays 9.
    EXPECT_THAT(model.getChapterCanFightGuankaArr(1), SizeIs(9));
    EXPECT_THAT(model.getChapterCanFightGuankaArr(77), IsEmpty());
    EXPECT_TRUE(model.canGetStarReward(1, false));
    EXPECT_FALSE(model.canGetStarReward(1, true));
    EXPECT_FALSE(model.canGetStarReward(77, false));
}

TEST_F(StageModels, TheArrivedChapterFollowsTheHighestPassedOfItsKind)
{
    GuanKaModel model;
    EXPECT_EQ(model.getCurrentGetedChapter(), 1);
    passChapter(model, 3);
    // Chapter 3 alone is passed, yet the answer is 3 + 1 = 4: the highest passed chapter counts,
    // not an unbroken run from the first.
    EXPECT_EQ(model.getCurrentGetedChapter(), 4);
    passChapter(model, 9);
    // Passing chapter 9 does not lead to 10; the arrived chapter is held at 9.
    EXPECT_EQ(model.getCurrentGetedChapter(), 9);
    // The other kind of chapter keeps its own progress and still stands at its first.
    EXPECT_EQ(model.getCurrentGetedChapter(true), 1);

    // An empty map clears nothing: stage 10301 keeps the three stars it got when chapter 3 was
    // passed.
    model.setStarMap({});
    EXPECT_EQ(model.getGuanKaVoById(10301)->stars, 3);
    EXPECT_EQ(model.getGuanKaVoById(20201)->chapter(), 2);
    // The real value tells the two kinds apart: chapter 2 of this kind becomes 1000 + 2.
    EXPECT_EQ(model.getGuanKaVoById(20201)->getRealChpaterValue(), 1002);
}

TEST_F(StageModels, TheStripSpacesItsTilesAndOpensTheDetailBesideTheTappedOne)
{
    // The strip is given a chapter number and no model, so the stars must go into the shared model
    // before update.
    GuanKaModel& model = dataProxy().guankaModel();
    passChapter(model, 1);
    auto& strip = layer().add<GuankaTiaoPanel>();
    strip.update(1, false, false);

    std::vector<GuankaTiao*> tiles = all<GuankaTiao>(strip);
    // Nine stages and the three-star tile.
    ASSERT_EQ(tiles.size(), 10u);
    for (std::size_t position = 0; position < tiles.size(); ++position)
        EXPECT_DOUBLE_EQ(tiles[position]->x(), 124.0 * position) << position;

    // The values fit 117 × (index − 4), held between zero and the end of the strip: index 6 gives
    // 117 × 2 = 234, index 2 would fall below zero and stays at 0, and 99 stops at the maximum.
    for (const auto& [index, scrolled] :
         {std::pair{6, 117.0 * 2}, {2, 0.0}, {99, strip.maxScrollPosition()}}) {
        strip.slideToIndex(index);
        EXPECT_DOUBLE_EQ(strip.scrollPosition(), scrolled) << index;
    }

    // The slide to index 99 left the strip at its end; scrolling back brings the second tile into
    // view for the tap.
    strip.scrollTo(0);
    tap(tiles[1]->getVo()->getGuankaName());
    // Lets the opening finish, since the tiles are still moving before that.
    wait(1s);
    // Gathered anew so that the checks below do not rest on pointers taken before the tap.
    tiles = all<GuankaTiao>(strip);
    ASSERT_THAT(all<GuankaRewardPanel>(strip), SizeIs(1));
    const GuankaRewardPanel* detail = all<GuankaRewardPanel>(strip).front();
    EXPECT_DOUBLE_EQ(tiles[1]->x(), 124);
    // The detail begins 2 points inside the right edge of the tile's di, so the two overlap
    // slightly.
    EXPECT_DOUBLE_EQ(detail->x(), 124 + tiles[1]->di->width() - 2);
    // Tiles behind the open one make room for the detail's 400 points and keep their step of 124
    // among themselves, while the tapped tile stays at 124.
    EXPECT_DOUBLE_EQ(tiles[2]->x(), detail->x() + 400 + 124);
    EXPECT_DOUBLE_EQ(tiles[3]->x(), detail->x() + 400 + 248);
}

TEST_F(StageModels, AStageNotYetReportedRingsItsFightButtonAndPulsesItWhite)
{
    auto& strip = layer().add<GuankaTiaoPanel>();
    // No star is set here, so chapter 2 offers its first stage alone, and with the three-star tile
    // that makes two.
    strip.update(2, false, false);
    const std::vector<GuankaTiao*> tiles = all<GuankaTiao>(strip);
    ASSERT_EQ(tiles.size(), 2u);
    const std::vector<FrameClip*> rings = all<FrameClip>(*tiles[0]->btn);
    std::vector<Icon*> whites = all<Icon>(*tiles[0]->btn);
    // The button holds other pictures too; only the one with this texture is the pulsing light.
    std::erase_if(whites, [](const Icon* icon) { return icon->textureName() != "btnLight3"; });
    ASSERT_THAT(rings, SizeIs(1));
    ASSERT_THAT(whites, SizeIs(1));

    // The ring stands 1 point right of and 4 above the middle that the white light is centred on.
    const Icon& white = *whites.front();
    EXPECT_DOUBLE_EQ(rings.front()->x(), white.x() + white.width() / 2 + 1);
    EXPECT_DOUBLE_EQ(rings.front()->y(), white.y() + white.height() / 2 - 4);
    EXPECT_DOUBLE_EQ(rings.front()->scaleX(), 0.91);
    EXPECT_DOUBLE_EQ(rings.front()->scaleY(), 0.91);
    double brightest = 0;
    // Samples 200 × 20 ms = 4 s of the pulse and keeps the peak, because a single reading could
    // fall anywhere in the cycle.
    for (int frame = 0; frame < 200; ++frame) {
        wait(20ms);
        brightest = std::max(brightest, white.alpha());
    }
    EXPECT_GT(brightest, 0.99);
    // The peak may pass 0.99 by a little more than 0.02, so the test allows up to 1.011 and does
    // not ask for an exact turning point.
    EXPECT_LE(brightest, 0.99 + 0.021);
}

TEST_F(StageModels, TheStripJumpsForNewPlayersAndGlidesFromTheirLevels)
{
    GuanKaModel& model = dataProxy().guankaModel();
    passChapter(model, 1);
    const auto role = std::make_shared<RoleVo>("me", "我", 1, 1010);
    // The strip shares this object through the proxy, so each setLevel below reaches it without a
    // new assignment.
    dataProxy().mainRoleVo = role;
    auto& strip = layer().add<GuankaTiaoPanel>();
    // at(5) counts from zero and names the tile at 124 × 5 = 620, the same factor that the scroll
    // checks use.
    const std::string fifth = model.getChapterAllFuben(1).at(5)->getGuankaName();

    // Below level 12 a tap jumps to its tile, and a closing tap at most 372 points in.
    for (const auto& [level, glides] : {std::pair{11, false}, {12, true}}) {
        role->setLevel(level);
        strip.update(1, false, false);
        strip.scrollTo(0);
        tap(fifth);
        // Read before any wait: at level 11 the strip is already at its target, at level 12 it is
        // still on the way. The min covers a strip too short to scroll a full 620 points.
        EXPECT_EQ(strip.scrollPosition() != std::min(124.0 * 5, strip.maxScrollPosition()), glides) << level;
        wait(1s);
        EXPECT_DOUBLE_EQ(strip.scrollPosition(), std::min(124.0 * 5, strip.maxScrollPosition())) << level;
        // A second tap on the same tile closes its detail, and the strip settles at 124 × 3 = 372.
        tap(fifth);
        wait(1s);
        EXPECT_DOUBLE_EQ(strip.scrollPosition(), 372) << level;
    }

    // The slide to the strip's end waits 0.2 s; below level 15 it jumps there.
    for (const auto& [level, glides] : {std::pair{14, false}, {15, true}}) {
        role->setLevel(level);
        strip.update(1, false, false);
        strip.scrollTo(0);
        // The third argument asks for the slide to the end; the update before it passed false to
        // start from a resting strip.
        strip.update(1, false, true);
        // 150 ms lies inside the 0.2 s delay, so neither level may have moved yet. The next 100 ms
        // make 250 ms, just past it: level 14 has then arrived and level 15 is still gliding.
        wait(150ms);
        EXPECT_DOUBLE_EQ(strip.scrollPosition(), 0) << level;
        wait(100ms);
        EXPECT_EQ(strip.scrollPosition() != strip.maxScrollPosition(), glides) << level;
        wait(1s);
        EXPECT_DOUBLE_EQ(strip.scrollPosition(), strip.maxScrollPosition()) << level;
    }
}

TEST_F(StageModels, AChapterListOpensTheChaptersUpToTheArrivedOneAndTakesTapsOnThemAlone)
{
    HashMap<int, std::string> names;
    for (int chapter = 1; chapter <= 8; ++chapter)
        names.put(chapter, "章" + std::to_string(chapter));
    auto& list = layer().place<GuankaChapterList>({18, 86});
    std::vector<int> selected;
    // Records what the list announces, so that calls and gestures which must stay silent can be
    // told from a real tap.
    list.on(GuankaChapterList::SELECT, list, [&](int chapter) { selected.push_back(chapter); });
    list.update(names, 3);

    const std::vector<ChapterCell*> cells = all<ChapterCell>(list);
    ASSERT_EQ(cells.size(), 8u);
    for (std::size_t position = 0; position < cells.size(); ++position) {
        // Positions count from zero and chapters from one, so an arrived chapter of 3 opens
        // positions 0, 1 and 2.
        const bool isOpen = position < 3;
        EXPECT_DOUBLE_EQ(cells[position]->y(), 100.0 * position) << position;
        EXPECT_EQ(cells[position]->isOpen(), isOpen) << position;
        const TextField& text = *all<TextField>(*cells[position]).at(0);
        EXPECT_EQ(text.text(), fmt::format("{}.章{}", position + 1, position + 1));
        EXPECT_EQ(text.format().size, 30);
        EXPECT_EQ(text.format().color, isOpen ? WHITE : Rgb(0xDDDDDD)) << position;
        EXPECT_EQ(all<Icon>(*cells[position]).at(0)->textureName(),
                  isOpen ? "guanka_chapter_di1" : "guanka_chapter_di3");
    }
    EXPECT_EQ(list.getSelectedChapter(), 1);
    // select takes a position, not a chapter: 2 picks chapter 3. A position outside the list, such
    // as 99, leaves the selection as it was.
    list.select(2);
    EXPECT_EQ(list.getSelectedChapter(), 3);
    EXPECT_EQ(all<Icon>(*cells[2]).at(0)->textureName(), "guanka_chapter_di2");
    list.select(99);
    EXPECT_EQ(list.getSelectedChapter(), 3);

    // Chapter 4 is closed, so its tap is ignored.
    tapAt(cells[3]->stageBounds().center());
    const Point second = cells[1]->stageBounds().center();
    // A press that moves 31 points sideways is a drag and selects nothing. The empty list below
    // also shows that the earlier select calls announced nothing.
    drag(second, second + Point(31, 0));
    EXPECT_THAT(selected, IsEmpty());
    tapAt(second);
    EXPECT_THAT(selected, ElementsAre(2));

    // Without an arrived chapter, both chapters are open. The new names replace the old cells, so
    // two remain of the eight.
    list.update({{1, "甲"}, {2, "乙"}});
    EXPECT_THAT(all<ChapterCell>(list),
                ElementsAre(Property(&ChapterCell::isOpen, true), Property(&ChapterCell::isOpen, true)));
}

TEST_F(StageModels, AnArenaCellTakesItsFrameFromATopTenRankAndItsHeadFromTheLeader)
{
    // Rank picks the frame only for a top-ten cell: 1 is gold, 2 and 3 sliver, 4 to 10 crop, and
    // 11 falls back to normal. The first case has rank 1 outside the top ten and stays normal.
    // Jobs 1002, 1003 and 1005 share one head.
    const struct {
        bool isTopTen;
        int rank, job;
        const char *frame, *head;
    } cases[] = {{false, 1, 1000, "jj_kuang_normal", "jingji_head_3"},
                 {true, 1, 1001, "jj_kuang_gold", "jingji_head_1"},
                 {true, 2, 1004, "jj_kuang_sliver", "jingji_head_4"},
                 {true, 3, 1005, "jj_kuang_sliver", "jingji_head_2"},
                 {true, 4, 1002, "jj_kuang_crop", "jingji_head_2"},
                 {true, 10, 1003, "jj_kuang_crop", "jingji_head_2"},
                 {true, 11, 1000, "jj_kuang_normal", "jingji_head_3"}};
    for (const auto& [isTopTen, rank, job, frame, head] : cases) {
        auto& cell = layer().add<JingjichangCell>();
        cell.update({.uid = "rival", .job = job, .rank = rank, .isTopTen = isTopTen});
        const std::vector<Icon*> pictures = all<Icon>(cell);
        // The checks below index the frame at 0 and the head at 1, so the test must stop here if
        // either is absent.
        ASSERT_GE(pictures.size(), 2u);
        EXPECT_EQ(pictures[0]->textureName(), frame) << rank;
        EXPECT_EQ(pictures[1]->textureName(), head) << job;
        // A cell in the top ten offers no challenge button.
        EXPECT_EQ(shows("挑战"), !isTopTen) << rank;
        // The old cell has to be gone before the next case, or its challenge label could answer
        // for the new one.
        cell.dispose();
        wait(0.1s);
    }
}

TEST_F(StageModels, DropListsAreReadWithoutTheirChances)
{
    // Each entry is a value and its chance, as in 7:10, which yields 7. The gold list 5:100|20:50
    // yields 20, its last and larger amount. The blank entry between 7:10 and 9:5 is skipped, the
    // empty dropHun reads as 0, and the empty clip list stays empty.
    useTable("drops", {"id,rewardExp,rewardSilver,rewardGold,dropHun,rewardSkills,rewardSkillClipsList",
                       "1,60,500,5:100|20:50,,7:10||9:5,"});

    EXPECT_THAT(RewardVo::makeRewardVo(resources().getStaticData("drops", 1)),
                FieldsAre(60, 500, 20, 0, ElementsAre(7, 9), IsEmpty()));
}

TEST_F(StageModels, NumbersBeyondTheNumeralsShowAsDigits)
{
    GuankaVo stage;
    stage.name = "河";
    // Index 0 shares the numeral of the first stage. Stage numerals end before 12, whereas a tower
    // floor still has one at 20 and turns to digits by 31.
    for (const auto& [index, name] : {std::pair{0, "河·一"}, {9, "河·九"}, {12, "河·12"}}) {
        stage.subIndex = index;
        EXPECT_EQ(stage.getGuankaName(), name);
    }
    for (const auto& [floor, numeral] :
         {std::pair{1, "一"}, {10, "十"}, {12, "十二"}, {20, "二十"}, {31, "31"}})
        EXPECT_EQ(AbyssModel::getCengName(floor), std::string("通天塔第") + numeral + "层");
}

TEST_F(StageModels, ASweepIsLimitedByStaminaAndByTheDay)
{
    // Stamina 100 pays for 20 sweeps at 5 each and the day leaves 10, yet the result is 5, so one
    // sweep is also capped at five.
    EXPECT_EQ(GuankaRewardPanel::sweepCount(100, 5, 10), 5);
    // Whole sweeps only: 12 / 5 gives 2 and leaves 2 stamina over.
    EXPECT_EQ(GuankaRewardPanel::sweepCount(12, 5, 10), 2);
    EXPECT_EQ(GuankaRewardPanel::sweepCount(30, 6, 1), 1);
    EXPECT_EQ(GuankaRewardPanel::sweepCount(5, 5, 10), 1);
    // A cost of zero gives no sweeps and must not lead to a division by zero.
    EXPECT_EQ(GuankaRewardPanel::sweepCount(40, 0, 10), 0);
}

TEST_F(StageModels, ABountyOrderHasAStarForEachGradeOfItsQuality)
{
    auto& cell = layer().add<BountyCell>();
    // One cell is reused for the three qualities, so update must remove the old stars; otherwise
    // the second round would count 1 + 5.
    for (const int quality : {1, 5, 9}) {
        auto order = std::make_shared<BountyVo>();
        order->uid = "order";
        order->quality = quality;
        cell.update(order);

        std::vector<double> centres;
        // Looks at the picture a node shows, whatever its class. It is a std::function because the
        // lambda has to call itself.
        std::function<void(const Node&)> collect = [&](const Node& node) {
            if (node.shownPicture() == "star_small")
                centres.push_back(node.stageBounds().center().x);
            for (const auto& child : node.children())
                collect(*child);
        };
        collect(cell);
        ASSERT_EQ(centres.size(), static_cast<std::size_t>(quality)) << quality;
        // The card is 180 points wide.
        EXPECT_NEAR((centres.front() + centres.back()) / 2, 90, 0.5) << "centred on the card, " << quality;
    }
}

TEST_F(StageModels, ASweepResultTellsEachFightsRisesAndTheLastGainOfAnOwnedHeroLineByLine)
{
    // The sweep results name heroes by uid, so the key in heroMap must equal the name used in the
    // JSON below. No record exists for ghost.
    const auto hero = std::make_shared<RoleVo>("nezha", "哪吒", 1, 1010);
    hero->modelId = 1010;
    hero->setLevel(10);
    hero->oldLv = 9;
    dataProxy().heroMap.put(hero->uid, hero);
    const auto panel = makeNode<GuankaWipePanel>();
    layer().addChild(panel);
    // The first fight gives seven lines: title, three rises for nezha, one gain, the drop label
    // and the silver from s. The second gives three: title, one rise and the drop label, as its
    // only gain is zero.
    panel->setup({Json::parse(R"({"a": {"re": 1, "s": 1,
                                        "e": [{"nezha": 120}, {"ghost": 500}, {"nezha": 80}, {"nezha": 0}]}})"),
                  Json::parse(R"({"a": {"re": 2, "e": [{"nezha": 0}]}})")});

    std::vector<const TextField*> lines;
    // Leaves out the panel's heading, so that index 0 is the first line of the first fight.
    for (const TextField* text : all<TextField>(*panel)) {
        if (text->text() != "扫荡结果：")
            lines.push_back(text);
    }
    const auto line = [&](std::size_t index) -> std::string { return lines.at(index)->text(); };
    // A hero rises in a line for each time that the results name it; one without a record is left out.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(line(0), "第1次战斗胜利！");
    EXPECT_THAT(line(1), AllOf(HasSubstr("，升级到第"), EndsWith("级")));
    EXPECT_EQ(line(2), line(1));
    EXPECT_EQ(line(3), line(1));
    // Of the gains 120, 80 and 0 the last one above zero is told; 120 is overwritten and the
    // closing 0 does not count.
    EXPECT_THAT(line(4), AllOf(StartsWith("主人获得"), HasSubstr("经验*80")));
    EXPECT_EQ(line(5), "掉落获得：");
    EXPECT_EQ(line(6), "银两");
    EXPECT_EQ(line(7), "第2次战斗失败了。");
    EXPECT_EQ(line(8), line(1));
    EXPECT_EQ(line(9), "掉落获得：");
    for (const TextField* text : lines)
        EXPECT_EQ(text->format().size, 22) << text->text();

    const auto top = [&](std::size_t index) { return lines.at(index)->stageBounds().y; };
    EXPECT_DOUBLE_EQ(top(1) - top(0), 32);
    EXPECT_DOUBLE_EQ(top(2) - top(1), 28);
    EXPECT_DOUBLE_EQ(top(4) - top(3), 28);
    // The drop label keeps 10 points more than the usual step of 28 from the line above it.
    EXPECT_DOUBLE_EQ(top(5) - top(4), 28 + 10);
    // The second box starts 10 points below the first, whose drops start 33 below its label and take 140,
    // and its first line stands 12 below its top.
    EXPECT_DOUBLE_EQ(top(7) - top(5), 33 + 140 + 10 + 12);
    EXPECT_DOUBLE_EQ(top(8) - top(7), 32);

    // The frame stands centred, 20 points above the middle, over a veil of 0.8.
    const auto veils = all<Veil>(*panel);
    ASSERT_THAT(veils, SizeIs(1));
    EXPECT_DOUBLE_EQ(veils.front()->alpha(), 0.8);
    const auto frames = all<ScaleIcon>(*panel);
    ASSERT_THAT(frames, Not(IsEmpty()));
    EXPECT_DOUBLE_EQ(frames.front()->stageBounds().center().x, SCREEN.center().x);
    EXPECT_DOUBLE_EQ(frames.front()->stageBounds().center().y, SCREEN.center().y - 20);
}

TEST_F(StageModels, AChapterWithoutARewardKeepsThePreviewAndItsResultClosesAtOnce)
{
    auto& preview = layer().add<ThreeStarRewardShow>(526);
    // These amounts are the preview's own, shown before a chapter has been chosen.
    EXPECT_TRUE(shows("声望×2000") && shows("银两×2000") && shows("元宝×200"));
    const std::string silver = "银两×" + GuanKaModel::getChapterThreeStarReward(1).text("silver");
    // Guards the next check: if chapter 1 gave the same silver as the default, seeing it would
    // prove nothing.
    ASSERT_NE(silver, "银两×2000");
    preview.show(1);
    EXPECT_TRUE(shows(silver));
    // Chapter 77 has no reward row, so the amounts of chapter 1 stay on show.
    preview.show(77);
    EXPECT_TRUE(shows(silver));

    // With all three amounts zero there is no item to grow, so the confirm button has nothing to
    // wait for.
    useTable("nothing", {"id,xiouwei,silver,gold", "1,0,0,0"});
    layer().add<ThreeStarRewardResult>().setup(resources().getStaticData("nothing", 1));
    EXPECT_TRUE(shows("确定"));
}

TEST_F(StageModels, AThreeStarRewardGrowsItsItemsCentredAndOffersItsButtonOnceOneHasGrown)
{
    useTable("pair", {"id,xiouwei,silver,gold", "1,2000,10000,0"});
    layer().add<ThreeStarRewardResult>().setup(resources().getStaticData("pair", 1));
    wait(0.5s);
    EXPECT_FALSE(shows("确定"));
    // The two items stand 200 points apart around 533. The third amount is zero and takes no
    // place, or the pair would be off centre.
    for (const auto& [label, centre] : {std::pair{"声望×2000", 433.0}, {"银两×10000", 633.0}}) {
        const auto* text = dynamic_cast<const TextField*>(find(label));
        ASSERT_TRUE(text) << label;
        EXPECT_NEAR(text->stageBounds().center().x, centre, 0.5) << label;
        EXPECT_EQ(text->format().size, 26);
    }
    EXPECT_FALSE(shows("元宝×0"));
    // Brings the time to 1.1 s, by which the button must be there; at 0.5 s it had to be absent.
    wait(0.6s);
    EXPECT_TRUE(shows("确定"));
}

TEST_F(StageModels, TheArenaCountsTheFreeFightsLeftAndListsItsReportsAndRivalsInTurn)
{
    // The panel reads the shared model, so reports, rivals and the top ten are filled in before
    // setup.
    ChallengeModel& arena = dataProxy().challengeModel();
    for (int report = 0; report < 4; ++report)
        arena.reports.push_back({report, PlayerText(fmt::format("甲{}", report)), 1, 5, 0});
    arena.rankerList = {{.uid = "a", .rank = 5}, {.uid = "b", .rank = 6}};
    arena.topTenArr = {{.uid = "c", .rank = 1, .isTopTen = true}};
    const auto panel = makeNode<JingjichangPanel>();
    panel->setup();
    EXPECT_TRUE(shows("1566"));

    // Fifteen fights a day are free and the label shows how many are left: 14 fought leaves 1/15.
    // From the fifteenth on, the price of 10 takes its place, and more fights do not raise it.
    for (const auto& [fights, label, count] : {std::tuple{0, "今日免费挑战次数：", "15/15"},
                                               {14, "今日免费挑战次数：", "1/15"},
                                               {15, "挑战一次需要消耗：", "10元宝"},
                                               {20, "挑战一次需要消耗：", "10元宝"}}) {
        arena.fightNum = fights;
        panel->updateContent();
        EXPECT_TRUE(shows(label) && shows(count)) << fights;
    }
    std::vector<double> tops;
    for (const TextField* line : all<TextField>(*panel)) {
        if (line->text().find("挑战了你") != std::string::npos) {
            // The number of lines found so far is the index of the report expected next, so this
            // checks their order too.
            EXPECT_NE(line->text().find(fmt::format("甲{}", tops.size())), std::string::npos) << line->text();
            tops.push_back(line->stageBounds().y);
        }
    }
    ASSERT_EQ(tops.size(), 4u);
    for (std::size_t line = 1; line < tops.size(); ++line)
        EXPECT_DOUBLE_EQ(tops[line] - tops[line - 1], 36) << line;

    // Builds the cells from both lists: two rivals and one of the top ten make three, at x 18, 176
    // and 334.
    panel->updateCell();
    const std::vector<JingjichangCell*> cells = all<JingjichangCell>(*panel);
    ASSERT_EQ(cells.size(), 3u);
    for (std::size_t position = 0; position < cells.size(); ++position)
        EXPECT_DOUBLE_EQ(cells[position]->x(), 18 + 158.0 * position) << position;
    panel->dispose();
}

TEST_F(StageModels, TheClimbFollowsFromTheLastPassedPoint)
{
    // Points run from 16000, ten to a floor, so the count is the id − 16000 + 1: 16009 gives 10
    // and moves on to floor 2. Zero means that none is passed. After 80 points the floor stays at
    // 8, and larger ids are held to the same limits.
    const struct {
        int lastPassed, passed, floor;
    } cases[] = {{0, 0, 1}, {16000, 1, 1}, {16009, 10, 2}, {16079, 80, 8}, {INT_MAX, 80, 8}};
    AbyssModel model;
    // A point takes its name, place, battle and cost from its row, and no guardian's picture.
    ASSERT_FALSE(resources().getStaticData("shenyuanbase", 16000).text("monsterIcon").empty());
    EXPECT_THAT(model.getCengPoint(1), Each(Pointee(Field(&GuankaVo::monsterIcon, IsEmpty()))));
    for (const auto& [lastPassed, passed, floor] : cases) {
        model.currentPointId = lastPassed;
        EXPECT_EQ(model.getPointPassedNum(), passed) << lastPassed;
        EXPECT_EQ(model.getCurrentArrivedCeng(), floor) << lastPassed;
    }

    // The first point has not been passed while the whole first floor still stands.
    model.currentPointId = 16000;
    for (const auto& point : model.getCengPoint(1))
        point->isVisible = true;
    // Asking for the state also corrects the model: seeing the floor untouched, it sets
    // currentPointId back to 0, so the first point is open and the second closed. The field is
    // therefore checked after the calls.
    EXPECT_EQ(model.getPointState(*model.getPoint(16000)), AbyssModel::STATE_OPEN);
    EXPECT_EQ(model.getPointState(*model.getPoint(16001)), AbyssModel::STATE_CLOSE);
    EXPECT_EQ(model.currentPointId, 0);
}

TEST_F(StageModels, ADefenceReportWritesItsTimeWithoutLeadingZerosAndEscapesTheName)
{
    // Built from local time, since the report writes local time; the text then does not depend on
    // the machine's time zone.
    const LocalTime when{.year = 2026, .month = 3, .day = 4, .hour = 9, .minute = 5};
    const ChallengeReportVo report{1, PlayerText("<b>甲"), 2, 35, when.toEpochMillis()};

    // Minute 5 is written as 5 and not 05. The name is escaped so that a player's tags show as
    // text and do not act as markup.
    EXPECT_THAT(report.toString(),
                AllOf(StartsWith("3月4日9:5，"), HasSubstr("&lt;b&gt;甲"), EndsWith("排名降至35名")));
}

TEST_F(StageModels, ATaskNamesItsStageOrItsPerson)
{
    TaskVo task;
    // The matcher leaves the fourth field of the stage open and fixes the others.
    TaskUtil::readModelData(12000, task);
    ASSERT_TRUE(task.finishCondition.fuben);
    EXPECT_THAT(*task.finishCondition.fuben, FieldsAre(10103, "野猪林", 1, _, false));
    EXPECT_THAT(task.reward, SizeIs(6));

    // Reads into the same task on purpose: the stage of the first task must be cleared and not
    // linger beside the person of the second.
    TaskUtil::readModelData(12003, task);
    EXPECT_FALSE(task.finishCondition.fuben);
    ASSERT_TRUE(task.finishCondition.dialog);
    EXPECT_EQ(task.finishCondition.dialog->npcName, "李靖");
}

} // namespace
} // namespace tessarune
