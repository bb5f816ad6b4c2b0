/*
 * Turns messages given as JSON into lines of text and compares the words left once the markup is
 * stripped. The fixture fills small tables first, because messages carry ids whose names and
 * levels are looked up there. Names that look like tags must survive the stripping, which shows
 * that they are escaped before they go into the markup. Colours are checked apart, and the last
 * test decodes raw bytes.
 */
#include "game/modules/mainui/model/NoticeUtil.h"

#include "game/global/proxy/DataModelProxy.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "platform/formats/Convert.h"
#include "platform/formats/Json.h"
#include "platform/text/Markup.h"
#include "tests/support/KitTest.h"

namespace tessarune {
namespace {

using testing::HasSubstr;

class NoticeUtilTest : public KitTest {
protected:
    NoticeUtilTest()
    {
        useTable("role", {"id,name", "1000,武王"});
        useTable("heros", {"id,name,quality", "1010,哪吒,4"});
        useTable("maidservant", {"id,name,quality", "1,小青,3"});
        // The rows differ in `cardType`, which decides whether notice 4 speaks of equipment or of
        // a skill card. Row 1 also supplies the name and the level 6 expected for notice 5.
        useTable("skills",
                 {"id,name,quality,cardType,skillLevel", "1,破军,4,1,6", "2,青锋,5,2,1", "3,雷法,3,3,2"});
        // Fragment 40 leads to skill 1, so messages about it name 破军.
        useTable("skillschiplist", {"id,targetId", "40,1"});
        useTable("baseitem", {"id,name", "7,厚土"});
        useTable("equipitem", {"id,baseItemId,level,equipType,quality,levelLimit", "701,7,1,6,3,41"});
    }

    static std::string notice(int type, std::string_view content)
    {
        return NoticeUtil::parseToStr(static_cast<protocol::NoticeType>(type), Json::parse(content));
    }

    static std::string event(std::string_view json) { return NoticeUtil::parseEventMsg(Json::parse(json)); }
};

TEST_F(NoticeUtilTest, EveryNoticeHasItsWords)
{
    // Arguments arrive as numbers or as strings, and "45" must work like 45. In notice 2 the level
    // also picks the closing words, and in notice 15 a step of 12 reads as [神] and +2.
    const std::tuple<int, const char*, const char*> cases[]{
        {1, R"("a1":7)", "恭喜<甲>，将五行·土强化到41级"},
        {2, R"("a1":55)", "恭喜<甲>达到55级，傲视天下"},
        {2, R"("a1":"45")", "恭喜<甲>达到45级，实力大增"},
        {2, R"("a1":100)", "恭喜<甲>达到100级，登峰造极"},
        {3, R"("a1":2)", "<甲>大杀四方，夺得竞技场第二名"},
        {8, R"("a1":4)", "勇猛的<甲>在竞技场所向披靡，升至第4名"},
        {4, R"("a2":2)", "恭喜<甲>获得了装备：青锋"},
        {4, R"("a2":3)", "恭喜<甲>获得了技能卡：雷法"},
        {5, R"("a1":1)", "恭喜<甲>将命格卡破军升级到6级"},
        {6, R"("a1":1010)", "恭喜<甲>招募了伙伴哪吒"},
        {7, R"("a1":1)", "恭喜<甲>收服了神兽小青"},
        {9, R"("a2":"<br>")", "<br>抢走了<甲>的悬赏令"},
        {10, R"("a1":0)", "恭喜<甲>，获得首充大奖。"},
        {11, R"("a1":1)", "恭喜<甲>充值后获得小青"},
        {12, R"("a1":"<u>9")", "恭喜<甲>通过了通天塔第<u>9层"},
        {13, R"("a1":1010)", "恭喜<甲>获得哪吒"},
        {14, R"("a2":"<u>乙","a3":40)", "<甲>抢走了<u>乙的破军碎片"},
        {15, R"("a1":1000,"a2":12)", "<甲>把武将成功进阶到[神]武王+2"},
        {16, R"("a1":2,"a2":3)", "恭喜<甲>成功精炼出青锋+3"},
    };
    for (const auto& [type, arguments, expected] : cases)
        EXPECT_EQ(stripMarkup(notice(type, fmt::format(R"({{"n":"<甲>",{}}})", arguments))), expected);
}

TEST_F(NoticeUtilTest, ANoticeWithoutItsRowOrContentSaysNothing)
{
    // Id 99 is in none of the tables, and a missing row yields an empty text instead of half a
    // sentence.
    for (const int type : {1, 4, 5, 7, 11, 13, 15, 16})
        EXPECT_EQ(notice(type, R"({"n":"甲","a1":99,"a2":99})"), "") << type;
    EXPECT_EQ(notice(2, "null"), "");
    // Type 17 passes plain text through and turns null into one space, whereas null for type 2
    // gives an empty text.
    EXPECT_EQ(notice(17, "null"), " ");
    EXPECT_EQ(notice(17, R"("今晚维护")"), "今晚维护");
}

TEST_F(NoticeUtilTest, AnUnknownRecruitIsNamedAfterTheOwnLeader)
{
    // The leader's own name is not used: 1000 finds 武王 in the role table.
    const auto leader = std::make_shared<RoleVo>("me", "<我>", 1, 1000);
    leader->modelId = 1000;
    leader->isMain = true;
    dataProxy().mainRoleVo = leader;
    const std::string text = notice(6, R"({"n":"甲","a1":99})");
    EXPECT_EQ(stripMarkup(text), "恭喜甲招募了伙伴武王");
    EXPECT_THAT(toLower(text), HasSubstr("#ff7e00"));
}

TEST_F(NoticeUtilTest, EveryEventHasItsWords)
{
    // Event 5 has three outcomes: `a2` tells whether the robber won, and `a6` whether he got the
    // fragment.
    const std::pair<const char*, const char*> cases[]{
        {R"({"type":1,"a1":5,"a2":0,"a4":"<u>乙"})", "【长乐坊】你输给了<u>乙,你损失了5筹码"},
        {R"({"type":"1","a1":5,"a2":"1","a4":"乙"})", "【长乐坊】你战胜了乙,获得5筹码"},
        {R"({"type":2,"a1":35,"a3":"乙"})", "【护送事件】乙成功劫走了你35点声望"},
        {R"({"type":2,"a1":0,"a3":"乙"})", "【护送事件】乙试图打劫你护送的声望，被你成功击退。"},
        {R"({"type":3,"a1":0,"a3":"乙"})", "【挂机事件】你被乙踢出了挂机位置。"},
        {R"({"type":3,"a1":1,"a3":"乙"})", "【挂机事件】乙试图袭击你，你成功把他击退"},
        {R"({"type":4,"a2":"乙"})", "【系统提示】乙偷看了你的神兽"},
        {R"({"type":5,"a1":40,"a2":0,"a4":"乙"})", "【碎片事件】乙试图抢夺你的破军碎片,你击退了对方"},
        {R"({"type":5,"a1":40,"a2":1,"a4":"乙","a6":1})", "【碎片事件】乙打劫了你的破军碎片"},
        {R"({"type":5,"a1":40,"a2":1,"a4":"乙"})", "【碎片事件】乙试图抢夺你的破军碎片,虽然获胜却一无所获"},
        {R"({"type":6,"a1":"<br>","a2":20})", "【签到事件】分享签到，你获得了元宝×<br>,银两×20"},
        {R"({"type":7,"a1":9})", "【护送事件】您的护送已经完成，获得声望×9"},
        {R"({"type":8})", " "},
        {"null", ""},
    };
    for (const auto& [json, expected] : cases)
        EXPECT_EQ(stripMarkup(event(json)), expected);
}

TEST_F(NoticeUtilTest, ANameTakesTheColourOfItsLevel)
{
    // Levels 59 and 60 stand on either side of a change of colour, and 9999 and -99 check that
    // extreme levels still get one.
    const std::pair<int, const char*> cases[]{
        {59, "#0099ff"}, {60, "#ce5dd4"}, {9999, "#ff0000"}, {-99, "#ffffff"}};
    for (const auto& [level, colour] : cases)
        EXPECT_THAT(toLower(event(fmt::format(R"({{"type":4,"a2":"乙","a3":{}}})", level))),
                    HasSubstr(colour));
}

TEST(NewsWire, TheLayoutsAreAsTheServerWritesThem)
{
    // Numbers are big-endian: 000c is type 12, 0002 the length of the text in bytes, and 7b7d the
    // text {}. The second message begins with a four-byte count of 2, and its last entry has
    // length 0 and so is empty.
    const auto notice = protocol::decode<protocol::BroadcastNotice>(fromHex("000c 0002 7b7d"));
    EXPECT_EQ(notice.type, protocol::NoticeType::TowerFloor);
    EXPECT_EQ(notice.content, "{}");
    EXPECT_THAT(protocol::decode<protocol::EventMessages>(fromHex("00000002 0002 7b7d 0000")).events,
                testing::ElementsAre("{}", ""));
}

} // namespace
} // namespace tessarune
