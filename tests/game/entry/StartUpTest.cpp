/*
 * Follows the start from the configuration document to the list of servers. InitConfigHandler
 * spreads the document over the shared settings, constants, texts and products;
 * ServerListReqHandler then reads the list, stores it in the configuration and sends COMPLETE if
 * the start may go on. Most tests hand the documents over as text and read the shared objects
 * afterwards. The last one goes through a failing request and watches the tips, for which it needs
 * the other fixture.
 */
#include "game/global/common/Config.h"
#include "game/global/common/Constants.h"
#include "game/global/common/Globals.h"
#include "game/global/common/Lang.h"
#include "game/global/device/MobilePayUtil.h"
#include "game/global/manager/ResManager.h"
#include "game/modules/welcome/command/InitConfigHandler.h"
#include "game/modules/welcome/command/ServerListReqHandler.h"
#include "platform/controls/Button.h"
#include "platform/formats/Xml.h"
#include "platform/net/Http.h"
#include "platform/storage/LocalStore.h"
#include "tests/support/KitTest.h"
#include "tests/support/RuntimeTest.h"

#include <thread>

namespace tessarune {
namespace {

using testing::ElementsAre;

// Turns the outcome of reading a list into one value, so that a start that stops can be told from
// one that goes on with no servers.
class StartUp : public RuntimeTest {
protected:
    /// The ids of the servers on offer when the start may go on.
    std::optional<std::string> offered(const std::string& version, std::string_view document)
    {
        // The version must be set before the list is read, as it decides on both the review server
        // and the update. The result is nullopt if COMPLETE did not come, and otherwise the ids in
        // their order, such as "bac", or an empty text for no servers.
        constants().VERSION = version;
        ServerListReqHandler handler;
        std::optional<std::string> ids;
        handler.on(events::COMPLETE, handler, [&] {
            ids = "";
            const auto servers = config().serverList().value();
            for (const ServerEntry& server : servers)
                *ids += server.id;
        });
        handler.readList(document);
        return ids;
    }
};

TEST_F(StartUp, TheConfigurationFillsTheSettingsAndASecondOneReplacesThem)
{
    // With no installed version the one in the document counts.
    restart({.version = ""});
    // Stored before the document is applied: the 105 here prevails over the document's 100, while
    // the other code has no stored value and is taken from the document.
    LocalStore::named("extension_asset").set("STATIC_DATA_CODE", "105");
    InitConfigHandler::apply(Xml::parse(R"(<constant>
        <info><app name="vok" plat="91" isfanti="true"/></info>
        <serverurl>http://list</serverurl><version>0.9</version>
        <staticdata_code>100</staticdata_code><exten_asset_code>101</exten_asset_code>
        <chapters><chapter id="999" name="old"/><chapter id="999" name="boss"/></chapters>
        <tipsCodes><tipsCode id="7" tip="seven"/></tipsCodes>
        <skillMagnify><skill avatarId="9"/><skill avatarId="x"/></skillMagnify>
        <products><product appname="vok" os="i" item="3" value="60"/><product appname="druf" os="i" item="3"/></products>
        <initTexts><initText key="k" text="first"/><initText key="k" text="later"/></initTexts>
    </constant>)"));
    EXPECT_EQ(constants().SERVER_LIST_URL, "http://list");
    EXPECT_EQ(constants().VERSION, "0.9");
    EXPECT_EQ(constants().STATIC_DATA_CODE, 105);
    EXPECT_EQ(constants().EXTENSION_ASSET_CODE, 101);
    // Of two chapters with the same id the later one counts, and so it is with the texts below.
    // Chapter 0 exists without being in the document.
    EXPECT_EQ(constants().ChapterNameArr.getValue(999), "boss");
    EXPECT_EQ(constants().ChapterNameArr.getValue(0), "0");
    EXPECT_FALSE(constants().ChapterNameArr.containsKey(1));
    EXPECT_EQ(constants().tipCodeMap.getValue(7), "seven");
    // An id that is not a number reads as 0 and still takes its place in the list.
    EXPECT_THAT(constants().SKILL_MAGNIFY_ARR, ElementsAre(9, 0));
    // The products are narrowed to those of the app named in the info element, so the one for
    // "druf" is left out.
    EXPECT_THAT(MobilePayUtil::getInstance().getIapProducts(),
                ElementsAre(testing::Field(&Product::value, "60")));
    EXPECT_TRUE(MobilePayUtil::getInstance().IS_FOR_91());
    EXPECT_TRUE(config().isFanti);
    EXPECT_EQ(Lang::jj("k"), "later");

    // What the second document leaves out is emptied rather than kept, except for chapter 0.
    // "True" with a capital does not count as true.
    InitConfigHandler::apply(Xml::parse(R"(<constant><info><app isfanti="True"/></info></constant>)"));
    EXPECT_FALSE(config().isFanti);
    EXPECT_TRUE(constants().tipCodeMap.isEmpty());
    EXPECT_EQ(constants().ChapterNameArr.size(), 1);
    EXPECT_EQ(constants().ChapterNameArr.getValue(0), "0");
}

TEST_F(StartUp, TheSettingsStartAsTheyStandUntilSomethingSetsThem)
{
    EXPECT_EQ(std::tuple(config().gameWidth(), config().gameHeight(), config().gameScale()),
              std::tuple(0, 0, 1.0));
    EXPECT_EQ(config().viewPort, Rect(SCREEN)) << "the stage itself until the display is set up";
    EXPECT_TRUE(config().musicIsOn && config().soundIsOn && config().fightShowName);
    EXPECT_FALSE(config().isFanti || config().fun_on || config().isInReviewVersion || config().isFacebook);
    // No list at all is different from an empty list: the first means that none has been read.
    EXPECT_EQ(config().serverList(), std::nullopt);
    EXPECT_EQ(std::pair(config().drawOneHeroPrice, config().drawTenHeroPrice), std::pair(400, 4000));
}

TEST_F(StartUp, TheFixedTextsNameEveryNumberAndFallBackOutsideTheirLists)
{
    // The lists end at different numbers, so each column falls back on its own. 5 has no camp but
    // still a job and a row; 9 has just a numeral; -1 has none of them. A camp falls back to "未定"
    // with the flag of camp 1, the other texts to an empty one.
    const struct {
        int number;
        const char* camp;
        const char* flag;
        const char* job;
        const char* row;
        const char* numeral;
    } texts[] = {
        {0, "未定", "camp_xizhou", "通用", "前排", "一"}, {1, "西周", "camp_xizhou", "斗神", "中排", "一"},
        {2, "殷商", "camp_shang", "守将", "前排", "二"},  {3, "群仙", "camp_qunxian", "灵仙", "中排", "三"},
        {4, "乱入", "camp_xluan", "破军", "中排", "四"},  {5, "未定", "camp_xizhou", "术士", "后排", "五"},
        {9, "未定", "camp_xizhou", "", "", "九"},         {-1, "未定", "camp_xizhou", "", "", ""}};
    for (const auto& text : texts) {
        SCOPED_TRACE(text.number);
        EXPECT_EQ(Constants::getCamp(text.number), text.camp);
        EXPECT_EQ(Constants::getCampFlag(text.number), text.flag);
        EXPECT_EQ(Constants::JOB_NAME_ARR(text.number), text.job);
        EXPECT_EQ(Constants::JOB_POS_ROW_ARR(text.number), text.row);
        EXPECT_EQ(Constants::NUM_CHINESE(text.number), text.numeral);
    }
}

TEST_F(StartUp, EveryNamedSoundHasItsFile)
{
    // The names are written out again here because they lead to the sound files: a changed
    // constant must fail even if it happens to match another file.
    const std::pair<std::string_view, std::string_view> sounds[] = {
        {Constants::SOUND_CLICK, "100000"},
        {Constants::SOUND_STRENTH, "SoundStrenth"},
        {Constants::SOUND_LEVELUP, "SoundLevelUp"},
        {Constants::SOUND_ZHAOMU, "SoundZhaomu"},
        {Constants::SOUND_BOSS_FIGHT, "NewFightBOSS"},
        {Constants::SOUND_MONEY_TREE, "SoundMoneyTree"},
        {Constants::SOUND_AWRAD_GET, "SoundGetAward"},
        {Constants::SOUND_OL_REWARD_GET, "SoundOlRewardGet"},
        {Constants::SOUND_LOGIN, "SoundLogin"},
        {Constants::SOUND_FIGHT_BEGIN, "SoundFightBegin"},
        {Constants::SOUND_FIGHT_PREIX, "NewFightSound"}};
    for (const auto& [sound, name] : sounds) {
        SCOPED_TRACE(name);
        EXPECT_EQ(sound, name);
        // This constant is the beginning of a name, not a sound of its own. The number is
        // appended, as in "NewFightSound1".
        if (sound == Constants::SOUND_FIGHT_PREIX) {
            EXPECT_NE(resources().playsound(fmt::format("{}1", sound)), nullptr);
            EXPECT_NE(resources().playsound(fmt::format("{}2", sound)), nullptr);
        } else {
            EXPECT_NE(resources().playsound(sound), nullptr);
        }
    }
}

TEST_F(StartUp, TheInstalledVersionAndTheEnvironmentsAddressWin)
{
    // Both values are given at the restart and must survive a document that names others.
    restart({.serverListUrl = "http://mine", .version = "3.1"});
    InitConfigHandler::apply(
        Xml::parse("<constant><serverurl>http://list</serverurl><version>0.9</version></constant>"));
    EXPECT_EQ(constants().VERSION, "3.1");
    EXPECT_EQ(constants().SERVER_LIST_URL, "http://mine");
}

TEST_F(StartUp, VersionsCompareAsNumbersPartByPart)
{
    // 1.2.0 is below 1.10.0 since 2 is less than 10, though a comparison as text would say
    // otherwise. Missing parts count as 0, so 1.2 equals 1.2.0 but is below 1.2.1. A part that is
    // no number also counts as 0, which leaves 3 against 2 in the fifth case. An empty limit holds
    // nobody back.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.2.0", "1.10.0", true}, {"1.2", "1.2.1", true},    {"1.2", "1.2.0", false},
        {"2.0.0", "1.9.9", false}, {"1.x.3", "1.0.2", false}, {"0.1", "", false}};
    for (const auto& [version, lowest, isLower] : cases)
        EXPECT_EQ(ServerListReqHandler::isLowerVersion(version, lowest), isLower) << version << " " << lowest;
}

TEST_F(StartUp, OnlyTheVersionUnderReviewGetsTheReviewServer)
{
    // The attribute names must stay spelled as they are, since the handler looks for them in this
    // form.
    const char* list = R"(<l reViewSId="r" inReviewVesion="1.2">
        <s id="a" order="5"/><s id="r" order="99"/><s id="b" order="20"/><s id="c" order="3"/></l>)";
    // The review version is compared as text, so 1.2.0 does not match 1.2. The review server is
    // then left out, despite its highest order, and the others follow by falling order as numbers:
    // 20, 5, 3.
    EXPECT_EQ(offered("1.2.0", list), "bac");
    EXPECT_FALSE(config().isInReviewVersion);
    EXPECT_EQ(offered("1.2", list), "r");
    // If the review server is not in the list the ordinary servers are offered, and the client
    // still counts as under review.
    EXPECT_EQ(offered("1.2", R"(<l reViewSId="r" inReviewVesion="1.2"><s id="a"/></l>)"), "a");
    EXPECT_TRUE(config().isInReviewVersion);
}

TEST_F(StartUp, ATooOldClientIsOfferedTheUpdateBelowTheMiddle)
{
    // The start stops, yet the list has been stored by then.
    EXPECT_EQ(offered("1.2.0", R"(<l lowestVesion="1.10.0"><s id="a"/></l>)"), std::nullopt);
    EXPECT_EQ(config().serverList().value().size(), 1u);

    Button* update = nullptr;
    // Keeps the first button found on the device's own stage; later children do not replace it.
    for (const auto& child : globals().getDisplayStage().children())
        update = update ? update : dynamic_cast<Button*>(child.get());
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->text(), "立即更新");
    EXPECT_EQ(update->label().format().size, 26);
    EXPECT_EQ(update->label().format().color, WHITE);
    EXPECT_DOUBLE_EQ(update->stageBounds().center().x, 533);
    EXPECT_DOUBLE_EQ(update->stageBounds().y, 370);
}

TEST_F(StartUp, AMalformedListStopsTheStart)
{
    // One document is empty and the other is not closed. The trace is cleared in each round, so
    // that a message from the first cannot pass for the second.
    for (const char* list : {"", "<l><s id='a'>"}) {
        traceLines_.clear();
        EXPECT_EQ(offered("1.2.0", list), std::nullopt) << list;
        EXPECT_TRUE(traced("no server list"));
        EXPECT_FALSE(config().serverList());
    }
}

TEST_F(StartUp, AListThatOffersNoServerLetsTheStartGoOn)
{
    // The second list holds nothing but the review server, which is withheld from this version.
    // Both lists are well formed, so COMPLETE comes with no servers, unlike for a malformed one.
    for (const char* list : {"<l/>", "<l reViewSId='r'><s id='r'/></l>"})
        EXPECT_EQ(offered("1.2.0", list), "") << list;
}

using StartUpWait = KitTest;

TEST_F(StartUpWait, TheListIsAwaitedUnderItsOwnWordsAndItsLossIsTold)
{
    // Nothing is expected to answer on this port of the local machine, so the request fails
    // without any outside network.
    constants().SERVER_LIST_URL = "http://127.0.0.1:1/servers.xml";
    ServerListReqHandler handler;
    bool completed = false;
    handler.on(events::COMPLETE, handler, [&completed] { completed = true; });
    handler.reqList();
    EXPECT_TRUE(shows("请求服务器列表"));

    // The request takes real time, so the loop watches the steady clock. The limit of 20 seconds
    // keeps a hanging request from blocking the test run.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (isHttpBusy() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    // Gives the handler time to take in the finished request and change the tips.
    wait(0.1s);
    EXPECT_FALSE(shows("请求服务器列表"));
    EXPECT_TRUE(shows("无法获取服务器列表"));
    EXPECT_FALSE(completed);

    // Either tip stays until another replaces it, since the start goes no further.
    wait(5s);
    EXPECT_TRUE(shows("无法获取服务器列表"));
    constants().VERSION = "1.0";
    // The version 1.0 is below 1.1, so this list stops the start as well, and its tip must take
    // the place of the earlier one.
    handler.readList(R"(<l lowestVesion="1.1"/>)");
    wait(5s);
    EXPECT_TRUE(shows("客户端版本过低，需要更新"));
    EXPECT_FALSE(shows("无法获取服务器列表"));
    EXPECT_FALSE(completed);
}

} // namespace
} // namespace tessarune
