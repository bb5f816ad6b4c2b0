/*
 * Checks the rules that turn static table rows into values, texts and pictures: growth and costs
 * of cards, shop and sign-in goods, the tavern, fragments, bonds, stat previews and star map
 * points. Most tests call the models and helpers directly instead of sending messages. Where exact
 * sums matter, a test first puts in a small table of its own, which must happen before the first
 * lookup that relies on it. Other tests read the shipped tables, so a change of game data can
 * alter their results.
 */
#include "game/global/manager/ResManager.h"
#include "game/global/utils/CommonUtil.h"
#include "game/global/utils/HtmlTool.h"
#include "game/modules/fragment/model/FragmentModel.h"
#include "game/modules/jiuguan/model/JiuguanModel.h"
#include "game/modules/recharge/model/ShopItemVo.h"
#include "game/modules/recharge/model/SignReward.h"
#include "game/modules/recharge/view/GoodsLook.h"
#include "game/modules/recharge/view/ShopItemInfo.h"
#include "game/modules/roleinfo/model/HeroUpGradeModel.h"
#include "game/modules/roleinfo/model/ItemUtil.h"
#include "game/modules/roleinfo/model/RoleAssociateManager.h"
#include "game/modules/roleinfo/model/StatPreview.h"
#include "game/modules/roleinfo/model/XiuxianModel.h"
#include "platform/runtime/Trace.h"
#include "tests/game/records/RecordsFixture.h"

namespace tessarune {
namespace {

using namespace testing;
using RecordRules = RecordsTest;

TEST_F(RecordRules, OnlySomeValuesOfEquipmentGrow)
{
    // Card type and stat key together decide whether a value grows. For type 2 and key 1, level 11
    // alone doubles 100 to 200, 100 x 20 / 10, and grade 2 brings it to 263. Key 3 stays at 100,
    // type 3 has nothing at all for key 1, and a result too large for an int stops at INT_MAX.
    const struct {
        int cardType, key, level, grade, expected;
    } cases[] = {{2, 1, 1, 0, 100}, {2, 1, 11, 2, 263}, {2, 3, 11, 2, 100},           {1, 1, 11, 2, 100},
                 {3, 1, 1, 0, 0},   {3, 3, 1, 0, 100},  {2, 27, INT_MAX, 99, INT_MAX}};
    for (const auto& [cardType, key, level, grade, expected] : cases)
        EXPECT_EQ(SkillUtil::getEquipValue(cardType, key, 100, level, grade), expected)
            << cardType << ' ' << key;
    // The base is multiplied by the level plus 9 before the division by 10, as the server's sum is: 15 at
    // level 73 is 15 x 82 / 10, 123, where 15 x 8.2 falls just short.
    EXPECT_EQ(SkillUtil::getEquipValue(2, 1, 15, 73, 0), 123);
}

TEST_F(RecordRules, FeedingPassesWholeLevelsAndMayRunOffTheTable)
{
    // The expected level turns exactly at this amount: one point less stays at level 1, the full
    // amount reaches 2.
    const int needed = SkillUtil::getCardMaxExp(4, 1);

    EXPECT_EQ(SkillUtil::getCardLevel(1, 4, 1, needed - 1), 1);
    EXPECT_EQ(SkillUtil::getCardLevel(1, 4, 1, needed), 2);
    // Endless experience ends at 11, one above the highest level of 10, so the result is not sure
    // to have a row in the table.
    EXPECT_EQ(SkillUtil::getCardLevel(1, 4, 1, INT64_MAX), 11);
    // With 9 in place of 4 the same experience moves nothing, and the level passed in, 3, comes
    // back.
    EXPECT_EQ(SkillUtil::getCardLevel(1, 9, 3, needed), 3);
    EXPECT_EQ(SkillUtil::getCardMaxLevel(SkillUtil::makeSkillVo(FATE_CARD)->skillType), 10);
    EXPECT_EQ(SkillUtil::getCardMaxLevel(77), 0);
    EXPECT_EQ(SkillUtil::getCardMaxLevel(77, 2), 100);
}

TEST_F(RecordRules, RefiningCostsEveryGradeOnTheWay)
{
    // parseData() takes the text of a whole file, with two more lines between the header and the
    // first row; useTable() is given just the header and the rows.
    resources().parseData(
        "skill_equip_upgrade_sliver.csv",
        "id,quality,grade,sliver\r\n-\r\n-\r\n1,4,0,100\r\n2,4,1,250\r\n3,4,2,900\r\n4,5,0,7");

    // The starting grade is paid for and the target is not: grades 0 and 1 cost 100 + 250. The 7
    // belongs to quality 5 and stays out.
    EXPECT_EQ(SkillUtil::getEquipUpgradeSliver(4, 0, 2), 350);
    // Grades without a row add nothing, so going from 2 to 9 costs the 900 of grade 2 alone.
    EXPECT_EQ(SkillUtil::getEquipUpgradeSliver(4, 2, 9), 900);
    EXPECT_EQ(SkillUtil::getEquipUpgradeSliver(4, 1, 1), 0);
    // A negative start makes the whole cost 0, even though grades 0 and 1 lie on the way.
    EXPECT_EQ(SkillUtil::getEquipUpgradeSliver(4, -1, 2), 0);
}

TEST_F(RecordRules, CardsAndTalentsAreDescribed)
{
    const auto halberd = SkillUtil::makeSkillVo(13140);
    // The last argument is the number of levels to look ahead. From level 1 to 11 the attack goes
    // from 32 to 32 x 20 / 10, 64, while the second stat doesn't grow and shows 30 twice.
    EXPECT_EQ(plain(SkillUtil::getSkillPropStr(*halberd, 22, "#ffffff", 10)), "物攻：32->64物穿：30->30");
    EXPECT_EQ(plain(SkillUtil::getEquipNameStr(*halberd)), "方天画戟");
    halberd->setEquipGradeLevel(2);
    EXPECT_EQ(plain(SkillUtil::getEquipNameStr(*halberd)), "方天画戟+2");

    // The first argument picks physical (1) or magic (2) damage. In the text, the second part is
    // the target, the third the range in percent and the fourth an added effect, left out when it
    // is 0:0. With the range missing, as in "0|4", the whole description is empty.
    EXPECT_EQ(plain(SkillUtil::getTianfuDesc(1, "0|4|90:110|0:0")),
              "攻击前排所有目标，造成90~110%的物理伤害");
    EXPECT_EQ(plain(SkillUtil::getTianfuDesc(2, "|7|5:6|23:100")),
              "攻击全体目标，造成5~6%的法术伤害，附加100击晕");
    EXPECT_EQ(SkillUtil::getTianfuDesc(1, "0|4"), "");
    // The target, the range and the kind of damage stand out in green at 22; a line of stats is cyan at 22
    // unless told otherwise.
    const auto green = [](std::string_view text) { return HtmlTool::getFont(text, 22, "#38d720"); };
    EXPECT_EQ(SkillUtil::getTianfuDesc(2, "|7|5:6|23:100"), "攻击" + green("全体目标") + "，造成" +
                                                                green("5~6%") + "的" + green("法术伤害") +
                                                                "，附加100击晕");
    EXPECT_THAT(SkillUtil::getSkillPropStr(*SkillUtil::makeSkillVo(13140)),
                StartsWith(HtmlTool::getFont("物攻：32", 22, "#00fafd") + "<br>"));

    // The four numbers are who gains, which stat, how much and in what form: 2:1:10:2 is the front
    // row, attack, 10, percent, and 1:12:100:1 is the hero itself, life, 100, a plain sum.
    EXPECT_EQ(HeroUpGradeModel::getDebut("|2:1:10:2|"), "增加前排武将物攻10%");
    EXPECT_EQ(HeroUpGradeModel::getDebut("|1:12:100:1|"), "自身生命+100");
    EXPECT_EQ(HeroUpGradeModel::getDebut("0"), "");
}

TEST_F(RecordRules, ASignInRewardListsItsZerosOnlyInThePopUp)
{
    // Day 1 has silver alone; day 2 has ingots and a list of id:count pairs. Of that list, 901 and
    // 0000 turn up in neither view.
    useTable("qiandaoAwards", {"qiandaoDay,rewardSilver,rewardGold,rewardSkill", "1,500,0,",
                               fmt::format("2,0,20,{}:0|{}:2|901:1|0000:0", FATE_CARD, SWORD)});
    const auto labels = [](const std::vector<RewardEntry>& entries) {
        std::vector<std::string> found;
        for (const RewardEntry& entry : entries)
            found.push_back(entry.label());
        return found;
    };
    const auto day = [](int number) { return resources().getStaticData("qiandaoAwards", number); };
    EXPECT_THAT(labels(signCellRewardsOf(day(1))), ElementsAre("银两×500"));
    // The pop-up keeps a gold amount of 0 and writes a line of 0 materials for the empty card
    // column, both of which the cell leaves out.
    EXPECT_THAT(labels(signResponseRewardsOf(day(1))), ElementsAre("银两×500", "元宝×0", "材料×0"));
    // Zero silver is left out here, but a card with count 0 is still listed: the cell drops zeros
    // of currencies, not of cards.
    EXPECT_THAT(labels(signCellRewardsOf(day(2))), ElementsAre("元宝×20", "破军星×0", "龙泉剑×2"));
    EXPECT_THAT(labels(signResponseRewardsOf(day(2))),
                ElementsAre("银两×0", "元宝×20", "破军星×0", "龙泉剑×2"));
}

TEST_F(RecordRules, ShopGoodsAreNamedAndDrawn)
{
    // For types 10 and 12 the model chooses name and picture; type 12 covers fragments of cards as
    // well as of heroes. Type 11 is the one whose name carries no amount.
    const struct {
        int type, model;
        std::string name, picture;
    } cases[] = {
        {2, 0, "银两×3", "icon_yinliang"},   {9, 0, "橙魂×3", "hun_orange"},
        {10, SWORD, "龙泉剑×3", "13130"},    {11, 0, "咒符", "icon_card"},
        {12, 40000, "破军星碎片×3", "6009"}, {12, 43010, "哪吒碎片×3", "15065"},
    };
    ShopItemVo goods;
    goods.num = 3;
    for (const auto& [type, model, name, picture] : cases) {
        goods.type = type;
        goods.param1 = model;
        EXPECT_EQ(plain(SkillUtil::getShopItemName(goods)), name);
        EXPECT_THAT(shown(*SkillUtil::getShopItemIcon(goods)), Contains(picture));
    }
    // A picture name without a resource behind it would be noted here, so this covers the icons of
    // all the cases at once.
    EXPECT_THAT(diagnostics().misses, IsEmpty());

    // The currencies and souls, by type: their names in their own colours, the amount after the name.
    const std::pair<const char*, const char*> currencies[] = {
        {"元宝", "#ffcc00"}, {"元宝", "#ffcc00"}, {"银两", "#FFFFFF"}, {"声望", "#0099ff"},
        {"灵气", "#38d720"}, {"筹码", "#ffff00"}, {"绿魂", "#38d720"}, {"蓝魂", "#0099ff"},
        {"紫魂", "#ce5dd4"}, {"橙魂", "#ff7e00"}};
    // The position in the array is the goods type, so the entries must not be reordered. Types 0
    // and 1 are both ingots, hence the double entry.
    for (int type = 0; type < std::ssize(currencies); ++type) {
        goods.type = type;
        EXPECT_EQ(SkillUtil::getShopItemName(goods),
                  HtmlTool::getFont(currencies[type].first, 26, currencies[type].second) + "×3");
    }

    // The first type after the known ones gives an empty name and a null icon, so a caller has to
    // check the icon before using it.
    goods.type = 13;
    EXPECT_EQ(SkillUtil::getShopItemName(goods), "");
    EXPECT_EQ(SkillUtil::getShopItemIcon(goods), nullptr);
}

TEST_F(RecordRules, TheTimedSaleDescribesInPlainTextAndTheRareGoodsInMarkupBesideAnItemOf88Points)
{
    constexpr int CHARM = 77001;
    useTable("skills", {"id,name,des,skillIcon,quality,cardType",
                        fmt::format("{},试刀石,刀&amp;剑,icon_card,3,4", CHARM)});
    resources().hold(layer(), {"ui_shop", "icon_item"});
    ShopItemVo sale;
    sale.type = ShopItemVo::TYPE_CARD;
    // The two kinds of goods name their card in different fields: param1 for the timed sale,
    // modelId for the rare goods.
    sale.param1 = CHARM;
    ShopItemVo rare;
    rare.modelId = CHARM;

    ShopItemInfo& timed = layer().add<ShopItemInfo>();
    timed.show(sale);
    // The same description holds an entity. As plain text it is shown letter by letter, and as
    // markup it is turned into a bare "&".
    EXPECT_THAT(shown(timed), Contains("刀&amp;剑"));
    QihuoItemInfo& rareGoods = layer().add<QihuoItemInfo>();
    rareGoods.show(rare);
    EXPECT_THAT(shown(rareGoods), Contains("刀&剑"));

    const auto picture = GoodsLook::ofRareGoods(rare).picture;
    EXPECT_EQ(picture->width(), 88);
    EXPECT_EQ(picture->height(), 88);
}

TEST_F(RecordRules, RecordsWithoutARowKeepTheirDefaults)
{
    // Skill and fragment records are made even for an id without a row, filled with defaults,
    // whereas the tavern and grade lookups answer with nullptr and need a check.
    EXPECT_EQ(SkillUtil::makeSkillVo(77)->icon, "6080");
    EXPECT_EQ(FragmentModel::makeChipVo(77)->max, 5);
    EXPECT_EQ(dataProxy().jiuguanModel().getRoleModelVo(77), nullptr);
    EXPECT_EQ(HeroUpGradeModel::getGradeVo(NEZHA, 21), nullptr);
    EXPECT_EQ(RoleVo().halfImageId(), "null");

    // Item 7011 exists but has no stats for level 99: name and level are filled in, and the stats
    // stay empty.
    const auto item = ItemUtil::makeItemVo("7011", 99);
    EXPECT_EQ(item->name, "金灵珠");
    EXPECT_EQ(item->upGread, 99);
    EXPECT_THAT(item->props, IsEmpty());
}

TEST_F(RecordRules, TheTavernCountsSoulsAndPricesHeroes)
{
    JiuguanModel& tavern = dataProxy().jiuguanModel();
    tavern.setSoulNumer("4", 1);
    tavern.setSoulNumer("1", 2);

    // One entry per soul and not per quality, so the two souls of "1" give two entries. They come
    // in order of quality, though "4" was set first.
    EXPECT_THAT(tavern.getSoulObjArr(), ElementsAre(FieldsAre("1", 1), FieldsAre("1", 1), FieldsAre("4", 1)));
    tavern.setSoulNumer("2", INT_MAX);
    // The limit must stop the listing itself: with INT_MAX souls held, building all the entries
    // first and cutting them afterwards would need far too much memory.
    EXPECT_THAT(tavern.getSoulObjArr(5), SizeIs(5));
    EXPECT_EQ(JiuguanModel::getHunExpValue("3"), 50000);
    EXPECT_EQ(JiuguanModel::getHunExpValue("5"), 0);
    EXPECT_EQ(tavern.getHeroRecuitNeed(1000), 3000);
    EXPECT_EQ(tavern.getGradeInTeam(ZIYA), 0);
    // -1 stands for a hero that is not there, because 0 is a real grade.
    EXPECT_EQ(tavern.getGradeInTeam(1170), -1);
}

TEST_F(RecordRules, OwnedFragmentsAreOfferedForRobbingFirst)
{
    FragmentModel& fragments = dataProxy().fragmentModel();
    EXPECT_THAT(fragments.eventList, IsEmpty());
    // Five pieces of each. 40003 is meant to be offered, while 40012 and 43010 are owned yet must
    // not appear in the list.
    for (const int model : {40012, 43010, 40003}) {
        fragments.chipList.push_back(FragmentModel::makeChipVo(model));
        fragments.chipList.back()->value = 5;
    }

    std::vector<int> offered;
    for (const auto& chip : fragments.getCanRobChipList()) {
        offered.push_back(chip->model - 40000);
        EXPECT_EQ(chip->quality, 4);
    }
    // The owned number 3 moves to the front and the others keep their order behind it, without
    // listing 3 again.
    EXPECT_THAT(offered, ElementsAre(3, 0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11));
    EXPECT_TRUE(fragments.getHasEnoughChip(1));
    // The five pieces that are enough for kind 1 are not enough for kind 6, the hero's.
    EXPECT_FALSE(fragments.getHasEnoughChip(6));
    EXPECT_EQ(fragments.getChipList(6).at(0)->targetId, NEZHA);
}

TEST_F(RecordRules, BondsAreListedByOwnerAndByEquipment)
{
    RoleAssociateManager& bonds = dataProxy().associateManager();
    EXPECT_THAT(bonds.getRoleAsscoArr(NEZHA), IsEmpty());
    bonds.init();
    // The second call must add nothing, or the four bonds below would be eight.
    bonds.init();

    const auto own = bonds.getRoleAsscoArr(NEZHA);
    ASSERT_THAT(own, SizeIs(4));
    EXPECT_EQ(own[0].getJibanNameStr() + own[0].getPropDescStr(), "同太乙真人组队攻击加成+21%");
    EXPECT_EQ(own[2].getJibanNameStr(), "装备轩辕神剑");
    // The equipment's list is kept the other way round, by item, and may begin with another hero
    // who shares it. A bond with a teammate has no place in it.
    EXPECT_EQ(bonds.getEquipAsscoArr(own[2].targetModelId).at(0).getheroName(), "武王");
    EXPECT_THAT(bonds.getEquipAsscoArr(own[0].targetModelId), IsEmpty());
}

TEST_F(RecordRules, EveryShippedHeroIsComplete)
{
    for (const StaticRow& row : resources().getStaticData("heros").rows()) {
        SCOPED_TRACE(row.text("name"));
        // getRoleModelVo() gives nullptr for an unknown id. The ids come from the table itself, so
        // each should have its record.
        const auto preview = dataProxy().jiuguanModel().getRoleModelVo(row.integer("id"));
        const StaticRow talent = CommonUtil::getRoleSkillObj(*preview);

        EXPECT_GT(preview->showHp, preview->physicalAttack);
        EXPECT_NE(CommonUtil::getRoleTianfu(*preview), "无");
        // A talent that can't be parsed gives an empty text, which would lack the word for target.
        EXPECT_THAT(SkillUtil::getTianfuDesc(talent.integer("attriType"), talent.text("parseValue")),
                    HasSubstr("目标"));
        EXPECT_NE(HeroUpGradeModel::getDebut(HeroUpGradeModel::getGradeVo(preview->modelId, 2)->debut), "");
        EXPECT_GT(HeroUpGradeModel::getGradeVo(preview->modelId, 20)->relive, 0);
    }
    EXPECT_THAT(diagnostics().misses, IsEmpty());
}

TEST_F(RecordRules, TheAdvanceAndDeifyPreviewsScaleTheirOwnRows)
{
    // The rows below spell this id out, so the constant and both tables have to change together.
    constexpr int MODEL = 9999;
    resources().parseData("herosattribute.csv",
                          "id,heroId,level,hp,commonAtk,magicAtk,commonDef,magicDef,quick\r\n-\r\n-\r\n"
                          "1,9999,1,100,40,60,5,6,10\r\n"
                          "2,9999,30,1000,200,300,50,70,20\r\n");
    // These values fit as thousandths added to the hero's level 30 row: life 1000 with 450 gives
    // 1450 and with 600 gives 1600, and attack 200 with 100 gives 220.
    resources().parseData("heroupgrade.csv",
                          "id,heroId,grade,hp,commonAtk,magicAtk,commonDef,magicDef,quick\r\n-\r\n-\r\n"
                          "1,9999,9,450,100,200,0,300,0\r\n"
                          "2,9999,10,600,200,400,0,500,50\r\n");
    const auto stats = [](const std::vector<StatPreview::Stat>& preview) {
        std::vector<std::string> lines;
        for (const auto& [label, now, then] : preview)
            lines.push_back(fmt::format("{}{}->{}", label, now, then));
        return lines;
    };
    // Occupation 5 attacks with magic.
    for (const auto& [job, level, grade, advancing, deifying] :
         {std::tuple{1, 1, 0, std::vector<std::string>{"生命：100->107", "攻击：40->42", "速度：10->10"},
                     std::vector<std::string>{}},
          std::tuple{5, 11, 1, std::vector<std::string>{"生命：214->229", "攻击：128->137", "速度：21->22"},
                     std::vector<std::string>{}},
          std::tuple{1, 30, 9, std::vector<std::string>{"生命：723->774", "攻击：289->309", "速度：72->77"},
                     std::vector<std::string>{"生命：1450->1600", "攻击：220->240", "物防：50->50",
                                              "法防：91->105", "速度：20->21"}}}) {
        RoleVo hero("h", "h", 0, job);
        hero.modelId = MODEL;
        hero.setLevel(level);
        hero.grade = grade;
        EXPECT_THAT(stats(StatPreview::advancing(hero)), ElementsAreArray(advancing)) << "level " << level;
        EXPECT_THAT(stats(StatPreview::deifying(hero)), ElementsAreArray(deifying)) << "level " << level;
    }
}

TEST_F(RecordRules, TheRowsOfAStarMapPointMakeOnePointWithAllTheirAwards)
{
    // The rows with ids 13 and 14 share index 13 and differ in their award, so they form a single
    // point with two awards.
    resources().parseData(
        "xianlu.csv", "id,fristName,page,secondName,linkType,index,pageEndPoint,postionAwardType,changeType,"
                      "postionAwardValue,lingqi,reputation,levelLimit,des\r\n-\r\n-\r\n"
                      "13,第1层,1,天狼十二,2,13,1,27,1,200,8,500,20,攻击增加\r\n"
                      "14,第1层,1,天狼十二,2,13,1,12,1,600,8,500,20,生命增加\r\n"
                      "15,第10层,10,南斗十六,2,210,1,27,1,9,8,500,20,攻击增加\r\n"
                      "16,第11层,11,太微一,2,300,1,27,1,9,8,500,20,攻击增加\r\n");
    resources().parseData("xianluHeroAtt.csv", "id,fromKey,targetKey\r\n-\r\n-\r\n0,12,2\r\n"
                                               "1010,27|31,1\r\n");
    XiuxianModel model;

    const XianluPointVo* point = model.getPositionObj(13);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->secondName, "天狼十二");
    EXPECT_EQ(point->expendReputaion, 500);
    ASSERT_THAT(point->awardArr, SizeIs(2));
    // The rows of one index come in no defined order.
    EXPECT_THAT(model.getAwardStr(NEZHA, *point),
                AnyOf("物攻+200<br>生命+600<br>", "生命+600<br>物攻+200<br>"));
    EXPECT_EQ(model.getAwardStr(0, *point), "");
    // The same point gives hero 0 and ZIYA an empty text: which awards are written depends on the
    // hero as well as on the point.
    EXPECT_EQ(model.getAwardStr(ZIYA, *point), "");

    // Index 300 on page 11 can be looked up but does not raise the maximum, which stays at the 210
    // of page 10.
    EXPECT_EQ(model.MAX_INDEX(), 210);
    EXPECT_NE(model.getPositionObj(300), nullptr);
    // 14 is a row's id and not an index, and points are found by index.
    EXPECT_EQ(model.getPositionObj(14), nullptr);
}

} // namespace
} // namespace tessarune
