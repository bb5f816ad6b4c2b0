/*
 * Checks the shared helpers for text, names, rewards, hero order, music and timers against exact
 * results, mostly at the values where their output changes. Tests put small tables in place of the
 * game's own where they need known rows, and load the baked ones for the experience levels. The
 * last three tests also depend on time and move it forward with waits.
 */
#include "game/global/Kit.h"
#include "game/global/utils/PropsKeyUtil.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "platform/audio/Mixer.h"
#include "platform/formats/Xml.h"
#include "tests/support/KitTest.h"

namespace tessarune {
namespace {

using namespace CommonUtil;
using testing::ElementsAre;
using CommonUtilTest = KitTest;

// The uid is the model number as text, so two heroes of one model would take the same place in the
// hero map.
std::shared_ptr<RoleVo> makeHero(int modelId, int quality)
{
    auto hero = std::make_shared<RoleVo>(std::to_string(modelId), "哪吒");
    hero->modelId = modelId;
    hero->setQuality(quality);
    return hero;
}

TEST_F(CommonUtilTest, FormatsMoneyAndTimeAtTheirBoundaries)
{
    // The division drops the remainder: 999999999 / 10000 gives 99999万, and 2147483647 / 100000000
    // gives 21亿. Below 100000, negative amounts included, the number stays as it is.
    const std::pair<int, const char*> amounts[] = {{99999, "99999"},       {100000, "10万"},
                                                   {999999999, "99999万"}, {1000000000, "10亿"},
                                                   {2147483647, "21亿"},   {-123456, "-123456"}};
    for (const auto& [amount, text] : amounts)
        EXPECT_EQ(moneyFormat(amount), text);

    // With two fields the hours stay away until there is one to show, so 3599 gives 59:59 and 3600
    // gives 01:00:00. Negative time counts as zero, and anything past 216000 s, which is 60 hours,
    // gives no text.
    const std::tuple<int, int, const char*> times[] = {
        {-5, 3, "00:00:00"},   {9, 2, "00:09"},         {60, 3, "00:01:00"}, {3599, 2, "59:59"},
        {3600, 2, "01:00:00"}, {216000, 3, "60:00:00"}, {216001, 3, ""}};
    for (const auto& [seconds, fields, text] : times)
        EXPECT_EQ(parseTime(seconds, fields), text);

    EXPECT_EQ(getMsgCode("REC_4125"), 4125);
    EXPECT_EQ(getMsgCode("REC"), 0);
    EXPECT_EQ(PropsKeyUtil::getRolePropKeyStr(101), "元宝");
    EXPECT_EQ(PropsKeyUtil::ItemPropNames(8), "速度");
    EXPECT_EQ(PropsKeyUtil::ItemPropNames(9), "");
}

TEST_F(CommonUtilTest, MarkupSizesAreCutToDevicePixels)
{
    // At a scale of 1.2 a size of 22 becomes 26.4 and is cut to 26. Passing false as the last
    // argument leaves the size at 22.
    config().setGameSize(1066, 640, 1.2);
    EXPECT_EQ(getFont("甲"), "<font size='26' color='#FFFFFF' face='SimHei' >甲</font>");
    EXPECT_EQ(getFont("甲", 22, 0x00FF00, "SimHei", false),
              "<font size='22' color='#00FF00' face='SimHei' >甲</font>");
    EXPECT_EQ(HtmlTool::getP("甲"), "<p align='center'><font size='26' color='#FFFFFF'>甲</font></p>");
}

TEST_F(CommonUtilTest, GradesMarkAndRecolourAName)
{
    const auto hero = makeHero(1010, 4);
    // The plus is the grade's last digit and is dropped at zero: 19 gives +9, 21 gives +1, while
    // 20 and 900 give none.
    const std::tuple<int, const char*, const char*> grades[] = {
        {0, "哪吒", "#ce5dd4"},      {9, "哪吒+9", "#ce5dd4"},      {19, "[神]哪吒+9", "#ff7e00"},
        {20, "[圣]哪吒", "#e9e109"}, {21, "[神]哪吒+1", "#e9e109"}, {900, "[神]哪吒", "#ff0000"}};
    for (const auto& [grade, name, color] : grades)
        EXPECT_EQ(getRoleNameString(*hero, true, 24, grade), getFont(name, 24, color));

    // A player may choose any name, so its angle brackets are escaped and cannot act as markup.
    EXPECT_EQ(GET_ROLE_NAME_STR(PlayerText("<u>"), 40), getFont("&lt;u&gt;", 22, "#0099ff"));
}

TEST_F(CommonUtilTest, NamesCardsAndFragments)
{
    useTable("skills", {"id,name,quality,cardType", "7,青锋,3,2", "1000,空,5,1"});
    // Fragment 70 leads to card 7, while 71 leads to a card that is not in the table and so has no
    // name.
    useTable("skillschiplist", {"id,targetId", "70,7", "71,404"});

    EXPECT_EQ(getSkillNameStr(7, "skills", 22, true, 3), getFont("青锋×3", 22, "#0099ff"));
    // Without colour the count is dropped as well.
    EXPECT_EQ(getSkillNameStr(7, "skills", 22, false, 3), "青锋");
    EXPECT_EQ(getSkillNameStr(1000, "skills"), getFont("空", 22, "#666666"));
    EXPECT_EQ(getSkillNameStr(404, "skills"), "");
    EXPECT_EQ(getFragmentName(70, true, 20, true), getFont("[青锋碎片]", 20, "#0099ff"));
    EXPECT_EQ(getFragmentName(70, false, 20, true), "青锋碎片");
    EXPECT_EQ(getFragmentName(71), "");
}

TEST_F(CommonUtilTest, ExperienceLeadsThroughTheLevelsToTheTop)
{
    useBakedTables();
    // The threshold itself already belongs to the next level. The sum of 1 << 40 does not fit 32
    // bits, so experience has to be carried in a wider type.
    const int needed = getLevelMaxExp(10);
    EXPECT_EQ(getRoleLevel(10, needed - 1), 10);
    EXPECT_EQ(getRoleLevel(10, needed), 11);
    EXPECT_EQ(getRoleLevel(1, 1LL << 40), 120);
    EXPECT_EQ(getLevelMaxExp(120), getLevelMaxExp(119));
    EXPECT_EQ(getLevelMaxExp(500), 0);
}

TEST_F(CommonUtilTest, RankRewardsComeFromTheTableOrTheFormula)
{
    // Both ends of a row's range count: rank 3 still takes the first row and 50 the second, where
    // the zero awards are left out. From 51 on the formula answers, and for the largest rank it
    // still pays 1000.
    useTable("jingjiAwards", {"id,beginPostion,endPostion,silverAward,goldAward,xiuweiAward",
                              "1,1,3,200000,50,9", "2,4,50,900,0,0"});
    EXPECT_EQ(getRankReward(3), "银两×20万" + getFont("元宝50", 22, "#ffcc00") + "，声望×9");
    EXPECT_EQ(getRankReward(50), "银两×900");
    EXPECT_EQ(getRankReward(51), "银两64965");
    EXPECT_EQ(getRankReward(2147483647), "银两1000");
}

TEST_F(CommonUtilTest, HeroesAreListedByQualityThenModel)
{
    const auto leader = makeHero(1, 0);
    leader->isMain = true;
    for (const auto& hero : {leader, makeHero(1020, 4), makeHero(990, 4), makeHero(1030, 5)})
        dataProxy().heroMap.put(hero->uid, hero);

    std::vector<int> models;
    for (const auto& hero : getHeroList())
        models.push_back(hero->modelId);
    // The leader is left out. Models compare as numbers: as text, 1020 would come before 990.
    EXPECT_THAT(models, ElementsAre(1030, 990, 1020));
}

TEST_F(CommonUtilTest, MusicResumesFadesInAndObeysItsSwitch)
{
    playChapterMusic(1, true);
    wait(3s);
    stopChapterMusic();
    playChapterMusic(1, false);
    // The restart picks up after the three seconds already played, since the second argument is
    // false.
    EXPECT_EQ(globals().bgSoundChannel->playback().startMillis, 3000);

    playChapterMusic(7, true, true);
    wait(1s);
    // One second into the fade the volume is about half. The margin allows for the steps between
    // frames.
    EXPECT_NEAR(globals().bgSoundChannel->volume(), 0.5, 0.05);
    playChapterMusic(11, true);
    EXPECT_EQ(Mixer::getInstance().music(), "guanka");

    config().musicIsOn = false;
    playChapterMusic(0, true);
    EXPECT_EQ(Mixer::getInstance().music(), "");
}

TEST_F(CommonUtilTest, TheFlyingDotTurnsOnWholePointsAndEndsAtItsTarget)
{
    const auto dots = [] {
        return std::ranges::count_if(layers().getTipsLayer().children(),
                                     [](const auto& child) { return dynamic_cast<const Icon*>(&*child); });
    };
    // A dot of odd size, which a pivot on its middle would put between two pixels.
    resources().addXml("bg_main", Xml::parse(R"(<TextureAtlas><SubTexture name="odd_dot" x="0" y="0" )"
                                             R"(width="13" height="9"/></TextureAtlas>)"));
    resources().makeTexture("bg_main");
    flyIconPoint({0, 0, 10, 10}, {100, 60, 20, 20}, "odd_dot");
    ASSERT_EQ(dots(), 1);
    // The cast makes a new shared pointer, which the reference keeps alive to the end of the test,
    // even after the layer has let the dot go.
    const auto& dot = std::static_pointer_cast<Icon>(layers().getTipsLayer().children().back());
    EXPECT_EQ(dot->pivot(), Point(std::floor(dot->width() / 2), std::floor(dot->height() / 2)));
    // The flight starts from the middle of the first rectangle, (0 + 10) / 2 on both axes.
    EXPECT_EQ(dot->position(), Point(5, 5));
    wait(400ms);
    EXPECT_EQ(dots(), 0);
}

TEST_F(CommonUtilTest, TheSharedTickSurvivesChangesMadeDuringIt)
{
    std::string calls;
    // Declared after the string, so these scopes are destroyed before it and no callback outlives
    // what it writes to.
    Scope first, second, third, late;
    TimerCall::registerCall(first, [&] {
        calls += '1';
        TimerCall::remove(first);
        TimerCall::remove(second);
        TimerCall::registerCall(late, [&] { calls += 'L'; });
    });
    TimerCall::registerCall(second, [&] { calls += '2'; });
    for (int twice = 0; twice < 2; ++twice)
        TimerCall::registerCall(third, [&] { calls += '3'; });

    wait(450ms);
    // The first tick gives 1 and 3: the second call is removed before its turn, and the late one
    // has to wait. The next tick gives 3 and L. Registering third twice still runs it once a tick.
    EXPECT_EQ(calls, "133L");
    // Resetting a scope ends its calls, so the next tick adds L alone.
    third.reset();
    wait(200ms);
    EXPECT_EQ(calls, "133LL");
}

} // namespace
} // namespace tessarune
