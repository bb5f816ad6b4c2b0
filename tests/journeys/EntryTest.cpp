/*
 * Follows a player from the login screen through registration, the choice of a role, the story and
 * the loading screen to the hub, and back out again when the connection is lost. The fixture's
 * helpers each perform one leg and must be called in that order: the story needs a created role,
 * and a role needs an account. Results are read in three places, namely the screen, the messages
 * sent and received, and the client's global state. Several tests also look through the log and
 * the written files for passwords.
 */
#include "game/global/common/Globals.h"
#include "game/global/manager/LayerManager.h"
#include "game/global/manager/ResManager.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/global/tips/ToolTip.h"
#include "game/global/ui/BasePanel.h"
#include "game/global/ui/Comfir.h"
#include "game/modules/bath/command/BathCommand.h"
#include "game/modules/challenge/Notifications.h"
#include "game/modules/createrole/Notifications.h"
#include "game/modules/login/Notifications.h"
#include "game/modules/login/model/LoginModel.h"
#include "game/modules/mainui/Notifications.h"
#include "game/modules/mainui/command/NoticeCommand.h"
#include "game/modules/mainui/model/FunManager.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "game/modules/roleinfo/model/XiuxianModel.h"
#include "platform/animation/FrameClip.h"
#include "platform/audio/Mixer.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Quad.h"
#include "platform/formats/Convert.h"
#include "platform/formats/Files.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Timers.h"
#include "platform/storage/LocalStore.h"
#include "platform/text/TextField.h"
#include "protocol/login.h"
#include "tests/support/Journey.h"
#include "tests/support/ServerTest.h"
#include "tools/drive/Screen.h"

#include <set>

namespace tessarune {
namespace {

using testing::ElementsAre;

// Halfway across the stage of 1066 by 640 points, near its foot.
constexpr Point STORY_TAP{533, 560};
constexpr Seconds STORY_PATIENCE = 20s;

// Looks at the node itself and then goes depth first through its children, so the result is the
// first match in tree order. A class derived from the wanted one matches too. Without a match it
// gives null, which callers that go on to use the result assert against.
template <class Kind>
const Kind* firstIn(const Node& node)
{
    if (const auto* found = dynamic_cast<const Kind*>(&node))
        return found;
    for (const auto& child : node.children()) {
        if (const Kind* found = firstIn<Kind>(*child))
            return found;
    }
    return nullptr;
}

/// The names of the pictures on screen, each once.
std::set<std::string> picturesShown()
{
    // A set also sorts the names, which lets a test list them in a fixed order whatever the order
    // of drawing.
    std::set<std::string> names;
    for (const drive::Item& item : drive::Screen().visible()) {
        if (item.kind == drive::Item::Kind::Picture)
            names.insert(item.name);
    }
    return names;
}

/// The first text on screen that holds `part`.
const TextField& textHolding(std::string_view part)
{
    // Throws when no text holds the part, or when the item that does is not a text field, so a
    // wrong screen ends the test here.
    return dynamic_cast<const TextField&>(*drive::Screen().containing(part).at(0).node);
}

/// The bounds of the pictures of that name, from left to right.
std::vector<Rect> fromTheLeft(std::string_view name)
{
    std::vector<Rect> found;
    for (const drive::Item& item : drive::Screen().named(name))
        found.push_back(item.bounds);
    // Sorting by the left edge makes an index mean a place: at(1) is the second card from the
    // left, in whatever order the screen lists them.
    std::ranges::sort(found, {}, &Rect::x);
    return found;
}

class Entry : public Journey {
protected:
    Entry()
    {
        // The sink holds its own share of the log, so the string stays alive for a client that
        // outlives this fixture's members. It is set before the client is started, so that the
        // lines of the start are kept as well.
        driver().options().client.traceSink = [log = log_](std::string_view line) { *log += line; };
        driver().startClient();
    }

    // The password goes into the second and the third field alike. It does not wait for an
    // outcome, as it serves refused registrations as well as accepted ones.
    void registerAs(const std::string& user, const std::string& password)
    {
        fillIn(0, user);
        fillIn(1, password);
        fillIn(2, password);
        tap("buttonFinish");
    }

    void openRegistration()
    {
        tap("账号登录");
        tap("注 册");
    }

    // Waits for the description of a card, which shows that the role screen is up. The outcome is
    // left to the caller, since some names are meant to be refused.
    void createRole(const std::string& name)
    {
        sees("善于");
        fillIn(0, name);
        tap("btn_enter_c");
    }

    void finishStory()
    {
        sees("90102", STORY_PATIENCE * 2);
        // Taps until the picture is gone, 40 times at most, so a story that stands still fails at
        // the check below instead of looping for ever.
        for (int taps = 0; taps < 40 && isShown("90102"); ++taps)
            tapAt(STORY_TAP);
        sees("loading_main_di");
    }

    /// The log, and every file that the client and the server have written.
    std::string everythingKept()
    {
        // An entry that cannot be read adds nothing and does not stop the walk.
        std::string kept = *log_;
        for (const auto& file : std::filesystem::recursive_directory_iterator(runtime().dataDirectory()))
            kept += readFile(file).value_or("");
        return kept;
    }

    /// How many of the names that the client has sent are accounts on the server.
    std::size_t accountsSent()
    {
        // A name sent both in a login and in a registration must count once, hence the set.
        std::set<std::string> names;
        for (const auto& login : sent<protocol::Login>())
            names.insert(login.user);
        for (const auto& registration : sent<protocol::Register>())
            names.insert(registration.user);
        server::Gate gate(localServer().realm(RealmKind::New), false);
        return std::ranges::count_if(names, [&](const std::string& name) {
            server::TestClient client(gate);
            // Logging in is the proof that an account exists. It uses the guest's password, so an
            // account registered with another password would not be counted.
            client.ask(protocol::Login{name, loginModel().guestPassword});
            gate.leave(client);
            return !client.account.empty();
        });
    }

    static std::string music() { return Mixer::getInstance().music(); }
    std::ptrdiff_t signIns() { return std::ranges::count(sentCodes(), ClientToServerMsg::REQ_DO_A_SIGN); }

    // Shared with the trace sink that the constructor installs.
    std::shared_ptr<std::string> log_ = std::make_shared<std::string>();
};

TEST_F(Entry, AGuestCreatesARoleSeesTheStoryAndComesStraightBackAfterARestart)
{
    sees("初入昆仑");
    EXPECT_EQ(music(), "SoundLogin");
    EXPECT_FALSE(isShown("jiao_input"));
    shot("entry-login");
    tap("btnEntergame");
    const auto guest = lastSent<protocol::Register>();
    // The client first tries to log in as the guest and registers it only after that, under the
    // same name, as the check on the two users below confirms.
    EXPECT_THAT(sentCodes(), ElementsAre(2001, 2000));
    EXPECT_EQ(guest.user.size(), 36u);
    EXPECT_EQ(guest.user, lastSent<protocol::Login>().user);

    sees("善于");
    // Read before the tap, because the card goes on settling afterwards and this height could not
    // be had again.
    const double settlingTop = fromTheLeft("create_kuang").at(1).y;
    tap("npc0063");
    sees("殷商阵营：善于吸血、物抗");
    wait(1s);
    const TextInput* name = firstIn<TextInput>(layers().getMainUiLayer());
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->stageBounds(), boundsOf("create_name_di"));
    // The light stands over the chosen card, centred on the width of its picture's back, 30 points below the
    // top at which the card stood when it was chosen: it was tapped while it still settled. The tap lands a
    // frame after that top was read, in which the card moves by hundredths of a point.
    const FrameClip* light = firstIn<FrameClip>(layers().getMainUiLayer());
    ASSERT_NE(light, nullptr);
    const Rect chosen = fromTheLeft("create_kuang").at(1);
    // Guards the check on the light: had the card already settled when it was tapped, the two
    // heights would be equal and the light's place would prove nothing.
    EXPECT_NE(settlingTop, chosen.y);
    EXPECT_DOUBLE_EQ(light->stageBounds().center().x,
                     chosen.x + fromTheLeft("create_kuang_di").at(1).width / 2);
    EXPECT_NEAR(light->stageBounds().y, settlingTop + 30, 0.1);
    EXPECT_EQ(light->fps(), 8);
    // Its six frames pass and hide it, and it passes again 2.5 s after it last began.
    const auto appears = [&] {
        // Waiting for the light to vanish first makes this return the moment at which it appears,
        // not just some moment at which it is visible. Two calls in a row are thus one period
        // apart, to within a frame.
        waitUntil([&] { return !light->visible(); });
        waitUntil([&] { return light->visible(); });
        return millis();
    };
    const std::int64_t first = appears();
    EXPECT_NEAR(static_cast<double>(appears() - first), 2500, 1000.0 / Runtime::FRAME_RATE);
    // The role screen plays its music at half volume, 500 times over.
    const Playback* playing = Mixer::getInstance().musicPlayback();
    ASSERT_NE(playing, nullptr);
    EXPECT_EQ(playing->file.stem(), "SoundLogin");
    EXPECT_EQ(playing->loops, 500);
    EXPECT_DOUBLE_EQ(playing->volume, 0.5);
    // Four cards 214 points apart from x 112, the description under the chosen one at y 413, over a cover of
    // 0.8.
    std::vector<double> cardLefts;
    for (const Rect& frame : fromTheLeft("create_kuang"))
        cardLefts.push_back(frame.x);
    EXPECT_THAT(cardLefts, ElementsAre(112, 326, 540, 754));
    const Rect description = boundsOf("zi_kuang");
    EXPECT_EQ(description.y, 413);
    EXPECT_DOUBLE_EQ(description.center().x, chosen.center().x);
    const Quad* cover = firstIn<Quad>(layers().getMainUiLayer());
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->size(), Size(1066, 640));
    EXPECT_DOUBLE_EQ(cover->alpha(), 0.8);
    shot("entry-create-role");
    createRole("云");
    sees("名字至少需要2个字");
    // Announced before the name is typed, because the look-up of this glyph is going to fail.
    expectMiss("glyph:😀");
    createRole("哪吒😀");
    sees("名字里有无法显示的字");
    shot("entry-create-role-undrawable");
    // Both names were refused by the client itself, and nothing went to the server.
    EXPECT_THAT(sent<protocol::CreateRole>(), testing::IsEmpty());
    createRole("<b>云中子道长");
    // The name is cut to seven characters, and markup counts as plain text: three for the tag and
    // four of the five that follow it.
    EXPECT_EQ(lastSent<protocol::CreateRole>().name.plain(), "<b>云中子道");
    EXPECT_EQ(lastSent<protocol::CreateRole>().leaderId, 1005);

    sees("成汤");
    tapAt(STORY_TAP);
    sees("点触屏幕继续", STORY_PATIENCE);
    EXPECT_EQ(music(), "guanka");
    // The narration is its background, its lines and the hint: nothing stands between the sky and the words.
    EXPECT_THAT(picturesShown(), ElementsAre("bg_jiangbian", "xiaosanjiao"));
    // The lines carry a shadow; the hint is plain.
    EXPECT_NE(textHolding("成汤").filter(), TextFilter());
    EXPECT_EQ(textHolding("点触屏幕继续").filter(), TextFilter());
    shot("entry-narration");
    tapAt(STORY_TAP);
    sees("朝歌城外·女娲宫", 2.5s);
    sees("<b>云中子道，封神大劫已至");
    wait(2s);
    shot("entry-first-talk");
    EXPECT_FALSE(globals().isGaming);
    finishStory();
    // This first request comes from the loader. The hub sends the second one, for which the test
    // waits further down.
    EXPECT_EQ(signIns(), 1);
    // The loading screen is its portrait, its frame and its bar, with nothing behind the portrait.
    std::set<std::string> loading = picturesShown();
    // Each erase tells how many names it removed, so a sum of 2 means that both the frame and the
    // bar were there. What remains must be the portrait, whose exact name is left open.
    EXPECT_EQ(loading.erase("loading_main_di") + loading.erase("loading_main_bar"), 2u);
    ASSERT_EQ(loading.size(), 1u);
    EXPECT_THAT(*loading.begin(), testing::StartsWith("npc00"));

    sees("小提示：");
    wait(1.5s);
    shot("entry-loading");
    waitUntil([&] { return signIns() == 2; });
    EXPECT_EQ(music(), "nverguo");
    EXPECT_TRUE(globals().isGaming);
    // The pictures of the login and role screens are released once the hub is up.
    EXPECT_FALSE(resources().hasTextureAtlas("ui_login_atlas") ||
                 resources().hasTextureAtlas("ui_create_role"));
    const std::string role = uid();

    restart();
    forgetTraffic();
    tap("btnEntergame");
    sees("loading_main_di", 1s);
    // A single login without a registration shows that the stored guest was used again. The
    // loading screen within a second shows that the story was left out.
    EXPECT_THAT(sentCodes(), ElementsAre(2001));
    EXPECT_EQ(uid(), role);
    EXPECT_EQ(globals().masterName.plain(), "<b>云中子道");
    EXPECT_FALSE(contains(everythingKept(), guest.password));
    // The user name is looked for in the log alone, while the password must be missing from the
    // written files as well.
    EXPECT_FALSE(contains(*log_, guest.user));
}

// The day's sign-in is asked for up to level 5 only, before the hub is built.
TEST_F(Entry, TheLoaderSignsInOnlyUpToLevelFive)
{
    tap("btnEntergame");
    createRole("五级");
    finishStory();
    for (const auto& [level, signs] : {std::pair{5, 1}, std::pair{6, 0}}) {
        // The level is changed on the server, so the client has to restart to load it.
        arrange([level = level](server::Turn& turn) { turn.player.main().level = level; });
        restart();
        forgetTraffic();
        tap("btnEntergame");
        // The hub asks for a sign-in of its own, so only requests sent before this message can be
        // put down to the loader. The count below stops there for that reason.
        waitUntil([this] {
            return std::ranges::count(sentCodes(), ClientToServerMsg::REQ_GAME_INIT_COMPLETE) > 0;
        });
        const std::vector<MessageCode> codes = sentCodes();
        const auto hubStarts = std::ranges::find(codes, ClientToServerMsg::REQ_GAME_INIT_COMPLETE);
        EXPECT_EQ(std::count(codes.begin(), hubStarts, ClientToServerMsg::REQ_DO_A_SIGN), signs) << level;
    }
}

TEST_F(Entry, TappingAgainWhileTheGuestIsRegisteredMakesNoSecondOne)
{
    sees("btnEntergame");
    driver().tapAtOnce(boundsOf("btnEntergame").center());
    // The second tap must fall between the sending of the registration and its answer, so the test
    // goes on as soon as the message is out.
    ASSERT_TRUE(driver().settleUntil([&] { return !sent<protocol::Register>().empty(); }));
    driver().tapAtOnce(boundsOf("btnEntergame").center());
    // The way to the account login is tried as well while the answer is pending, and must not open
    // a second path.
    driver().tapAtOnce(boundsOf("账号登录").center());
    sees("善于");
    EXPECT_EQ(accountsSent(), 1u);
    EXPECT_EQ(sent<protocol::Login>().size(), 1u);
}

TEST_F(Entry, TheRoleScreenOutlastsASecondShowAndLeavesOnTheWayBack)
{
    tap("btnEntergame");
    sees("善于");
    fillIn(0, "云中子");
    // The screen is already up when it is asked for again. One button afterwards means that no
    // second screen was laid over the first.
    sendNotification(createrole::SHOW_CREATE);
    tap("npc0004");
    sees("群仙阵营：善于击晕、法抗");
    EXPECT_EQ(countOf("btn_enter_c"), 1u);
    // The same screen, with the name that the player typed.
    EXPECT_EQ(firstIn<TextInput>(layers().getMainUiLayer())->text(), "云中子");

    sendNotification(createrole::BACK_LOGIN);
    doesNotSee("btn_enter_c");
}

// Unlike the role screen, this one is replaced. There must be one button afterwards, and it must
// work.
TEST_F(Entry, ASecondShowOfTheLoginScreenBuildsItAnew)
{
    sees("btnEntergame");
    sendNotification(login::SHOW_LOGIN_PANEL);
    EXPECT_EQ(countOf("btnEntergame"), 1u);
    tap("btnEntergame");
    sees("善于");
}

TEST_F(Entry, AnEntryWhoseAnswerWasLostTriesTheSameGuestAndTakesNoSecondTap)
{
    sees("btnEntergame");
    // The place is kept, because the login screen comes back with its button at the same point.
    const Point enterButton = boundsOf("btnEntergame").center();
    driver().tapAtOnce(enterButton);
    ASSERT_TRUE(driver().settleUntil([&] { return !sent<protocol::Register>().empty(); }));
    // Cuts the connection after the registration has left, so the client cannot know whether the
    // account was made.
    driver().disconnect();
    sees("btnEntergame");

    driver().tapAtOnce(enterButton);
    ASSERT_TRUE(driver().settleUntil([&] { return sent<protocol::Login>().size() == 2; }));
    driver().tapAtOnce(enterButton);
    sees("善于");
    EXPECT_EQ(accountsSent(), 1u);
    const auto logins = sent<protocol::Login>();
    ASSERT_EQ(logins.size(), 2u);
    // The same name in both tries is what keeps the server at one account, although the first
    // answer never arrived.
    EXPECT_EQ(logins[0].user, logins[1].user);
}

TEST_F(Entry, RegistrationAWrongPasswordAndTheRecentAccounts)
{
    tap("btnEntergame");
    sees("善于");
    driver().disconnect();
    EXPECT_EQ(music(), "SoundLogin");

    openRegistration();
    // Four characters, two short of the least allowed.
    registerAs("nezha", "fire");
    sees("密码至少需要6位");
    registerAs("nezha", "firewheel7");
    sees("善于");
    driver().disconnect();

    openRegistration();
    registerAs("nezha", "thirdeye3");
    // One role came for the guest and one for the first registration. A third would mean that the
    // name was taken over by the second password.
    EXPECT_EQ(received<protocol::RoleInfo>().size(), 2u);
    wait(3s);
    shot("entry-register");
    EXPECT_FALSE(isShown("zi_zhucezhanghao"));
    EXPECT_TRUE(drive::Screen().inputs().empty()) << "a finished registration takes its fields away";
    const std::size_t refused = sent<protocol::Register>().size();
    tap("buttonFinish");
    // The fields are gone, yet the button still sends the values typed into them.
    EXPECT_EQ(sent<protocol::Register>().size(), refused + 1);
    EXPECT_EQ(lastSent<protocol::Register>().user, "nezha");
    EXPECT_EQ(lastSent<protocol::Register>().password, "thirdeye3");
    // Going back and opening the form again brings fresh fields for the next name.
    tap("buttonBack");
    tap("注 册");
    registerAs("yangjian", "thirdeye3");
    sees("善于");
    driver().disconnect();

    tap("账号登录");
    sees("yangjian");
    shot("entry-account");
    EXPECT_FALSE(isShown("zi_zhanghaodenglu"));
    fillIn(1, "");
    tap("登 录");
    sees("用户名和密码不能为空");
    fillIn(1, "wrongword");
    tap("登 录");
    sees("账号不存在，或者 密码错误");
    wait(3s);

    tap("jiao_input");
    wait(0.2s);
    // A touch beside the list of accounts closes it without choosing one.
    tapAt({60, 590});
    EXPECT_FALSE(isShown("随机账号"));
    tap("jiao_input");
    sees("随机账号");
    shot("entry-recent-accounts");
    tap("nezha");
    tap("登 录");
    sees("善于");
    // The stored password is the one that was accepted. The refused registration under the same
    // name has not replaced it.
    EXPECT_EQ(lastSent<protocol::Login>().password, "firewheel7");

    // The mistyped password is searched for too, since a failed login must not leave one behind in
    // plain text either.
    for (const char* password : {"firewheel7", "thirdeye3", "wrongword"})
        EXPECT_FALSE(contains(everythingKept(), password)) << password;
}

TEST_F(Entry, WithoutItsKeyringAStoredPasswordIsNeitherSentNorReplaced)
{
    tap("btnEntergame");
    sees("善于");
    const std::filesystem::path data = runtime().dataDirectory();
    // The client is stopped before its files are altered, so that it cannot write to them in the
    // meantime.
    driver().stopClient();
    // Removal reports false when there was no such file, in which case the rest of the test would
    // show nothing.
    ASSERT_TRUE(std::filesystem::remove(data / "device.key"));
    ASSERT_TRUE(writeFileAtomically(data / "device.keyring", ""));
    const auto accounts = readFile(data / "loginInfo.json");
    ASSERT_TRUE(accounts);

    driver().startClient();
    forgetTraffic();
    tap("btnEntergame");
    sees("登 录");
    wait(1s);
    // The tap on the entry button leads to the login form, and not even a failed attempt goes out.
    EXPECT_THAT(sentCodes(), testing::IsEmpty());
    fillIn(1, loginModel().guestPassword);
    tap("登 录");
    sees("善于");
    EXPECT_THAT(sentCodes(), ElementsAre(2001));
    driver().stopClient();
    // Compared only after the client has stopped, so that anything it writes while closing counts
    // too. The login by hand must leave the stored accounts as they were.
    EXPECT_EQ(readFile(data / "loginInfo.json"), accounts);
}

TEST_F(Entry, TheServersThatTheAccountHasEnteredComeFirst)
{
    tap("初入昆仑");
    // The order before either server has been entered, which the visit below turns round.
    EXPECT_LT(boundsOf("初入昆仑（新区）").y, boundsOf("封神高台").y);
    EXPECT_FALSE(isShown("最近登录过"));
    tap("封神高台");
    tap("btnEntergame");
    sees("善于");
    driver().disconnect();

    tap("封神高台");
    EXPECT_GT(boundsOf("初入昆仑（新区）").y, boundsOf("封神高台").y);
    EXPECT_EQ(countOf("最近登录过"), 1u);
    shot("entry-servers");
    // A tap chooses the row on which it ends: from near the first row's foot into the second.
    const Point first = boundsOf("封神高台").center();
    drag(first + Point(0, 30), first + Point(0, 55));
    sees("btnEntergame");
    EXPECT_TRUE(isShown("初入昆仑") && !isShown("封神高台"));
    tap("初入昆仑");
    // Leaves the list without a choice.
    tap("buttonBack");
    sees("btnEntergame");
}

TEST_F(Entry, WithTheServerDownThePlayerIsToldAndCanTryAgain)
{
    sees("btnEntergame");
    driver().stopServer();
    tap("btnEntergame");
    sees("连接不到服务器");
    driver().startServer();
    // The failed try must have left the button usable, without a restart of the client.
    tap("btnEntergame");
    sees("善于");

    // This time the server is gone before the client starts, so there is no list to choose from,
    // and the message has to stay instead of the entry button.
    driver().stopServer();
    driver().startClient();
    sees("无法获取服务器列表");
    wait(30s);
    EXPECT_TRUE(isShown("无法获取服务器列表"));
    EXPECT_FALSE(isShown("btnEntergame"));
}

TEST_F(Entry, AClientThatIsTooOldOffersTheUpdate)
{
    driver().options().server.lowestVersion = "99.0";
    // The lowest version is an option of the server and takes effect with the restart.
    restart();
    tap("立即更新");
    EXPECT_THAT(runtime().host().openedUrl(), testing::StartsWith("https://"));
    wait(10s);
    EXPECT_TRUE(isShown("客户端版本过低，需要更新"));
    EXPECT_FALSE(isShown("btnEntergame"));
    shot("entry-too-old");
}

TEST_F(Entry, SavedSwitchesApplyButTheCreationMusicIgnoresThem)
{
    // Stored before the start, since the fixture's first client has already read its settings.
    // Only one switch is saved here, yet all three read as off.
    LocalStore::named("GameSetInfo").set("music", "false");
    driver().startClient();
    sees("btnEntergame");
    EXPECT_FALSE(config().musicIsOn || config().soundIsOn || config().fightShowName);
    EXPECT_EQ(music(), "");
    tap("btnEntergame");
    sees("善于");
    EXPECT_EQ(music(), "SoundLogin");
    driver().disconnect();
    EXPECT_EQ(music(), "");
}

TEST_F(Entry, NothingOfOneLoginReachesTheNext)
{
    enter(RealmKind::Veteran);
    EXPECT_EQ(signIns(), 1);
    EXPECT_GT(dataProxy().heroMap.size(), 1);
    // From here to the log-out the test leaves a mark in each place where a login keeps its state.
    // Most are singletons or static values that live on when the connection closes, so each needs
    // its own reset.
    globals().heroCardMap.put(1010, 3);
    globals().jifen = 50;
    NoticeCommand::eventMessageArr().push_back(Json::object());
    FunManager::getInstance().openFun(FunManager::BANG_HUI);
    BasePanel::setCurrentGoto(challenge::SHOW);
    BathCommand::reqEnter() = true;
    dataProxy().xiuxianModel().isRuning = true;
    for (int line = 0; line < 9; ++line)
        ToolTip::ins().gainTip("旧消息");
    Scope asker;
    Comfir::ins().show(asker, "everyDay", "今天再问？", [] {}, {.showCheck = true});
    // A ticked question is not asked again under the same key, here "everyDay". The tick is the
    // state that must not survive.
    tap("check_kuang_0");
    tap("取消");

    localServer().closeConnections();
    sees("btnEntergame");
    EXPECT_FALSE(resources().hasTextureAtlas("ui_main_atlas") || resources().hasTextureAtlas("herocard"))
        << "the hub's pictures go with it";
    Comfir::ins().show(asker, "everyDay", "今天再问？", [] {}, {.showCheck = true});
    EXPECT_TRUE(Comfir::ins().isShown()) << "a question ticked by the last login is asked again";
    // The question would otherwise stay up over the login screen and take the taps that follow.
    Comfir::ins().dispose();
    EXPECT_FALSE(globals().isGaming);
    EXPECT_TRUE(globals().heroCardMap.isEmpty() && dataProxy().heroMap.isEmpty() &&
                dataProxy().skillList.empty());
    EXPECT_EQ(globals().jifen, 0);
    EXPECT_TRUE(NoticeCommand::eventMessageArr().empty());
    EXPECT_FALSE(FunManager::getInstance().isOpen(FunManager::BANG_HUI));
    EXPECT_FALSE(isShown("旧消息"));
    EXPECT_EQ(BasePanel::CURRENT_GOTO(), mainui::BACK_TO_MAIN.name);
    EXPECT_FALSE(BathCommand::reqEnter());
    EXPECT_FALSE(dataProxy().xiuxianModel().isRuning) << "an activation left unanswered is the last login's";

    // The tap on the current server's name opens the list, from which the other realm is chosen
    // for a new account.
    tap("封神高台");
    tap("初入昆仑（新区）");
    openRegistration();
    registerAs("second", "secret99");
    createRole("新来的");
    finishStory();
    // Level 1 and the new name show that nothing of the veteran is left in the role's data.
    EXPECT_EQ(dataProxy().mainRoleVo->getLevel(), 1);
    EXPECT_EQ(dataProxy().mainRoleVo->getRealName().plain(), "新来的");
}

TEST_F(Entry, ALostConnectionEndsTheStoryAndTheLoadingScreenWhereTheyAre)
{
    tap("btnEntergame");
    createRole("半途而废");
    sees("封神大劫", STORY_PATIENCE * 2);
    driver().disconnect();
    // Checked without a wait: the story has to be gone as soon as the connection is.
    EXPECT_FALSE(isShown("封神大劫"));

    tap("btnEntergame");
    // The client counts as in the game while the loading screen is still up, and the connection is
    // cut in that short span.
    waitUntil([] { return globals().isGaming; });
    driver().disconnect();
    EXPECT_FALSE(isShown("loading_main_di") || isShown("小提示："));
    // Gives anything that the loader had still planned the time to run. It must neither start the
    // hub's music nor mark the player as being in the game.
    wait(5s);
    EXPECT_EQ(music(), "SoundLogin");
    EXPECT_FALSE(globals().isGaming);

    tap("btnEntergame");
    sees("小提示：");
    doesNotSee("loading_main_di", 3s);
    EXPECT_FALSE(isShown("小提示："));
}

} // namespace
} // namespace tessarune
