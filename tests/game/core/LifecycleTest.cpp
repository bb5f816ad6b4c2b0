/*
 * Follows the program from start to log-out and back: the start-up steps, the registered commands
 * and mediators, scaling, lost graphics contexts, leaving and returning on each system, and
 * pending purchases. The fixture starts the whole client on a simulated device and replaces the
 * phone's services with a recorder. Events such as DEACTIVATE or CONTEXT_LOST are emitted by hand,
 * and time is moved with wait() and slowFrame(). What follows is read from the trace, the shared
 * state, the stage and the bytes the server received.
 */
#include "Tessarune.h"
#include "game/global/common/Config.h"
#include "game/global/common/Constants.h"
#include "game/global/common/Globals.h"
#include "game/global/device/MobilePayUtil.h"
#include "game/global/manager/LayerManager.h"
#include "game/global/manager/LazyLoadingView.h"
#include "game/global/manager/WaitingManager.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/fight/command/FightConfig.h"
#include "game/modules/init/command/RegisterModulesCommand.h"
#include "game/modules/jiuguan/view/NewHeroEffect.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "game/modules/treasurehunt/model/TreasurehuntModel.h"
#include "platform/bus/Facade.h"
#include "platform/formats/Convert.h"
#include "tests/support/CoreTest.h"

#include <set>

namespace tessarune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char DESTORY_ALL[] = "LoginMediatorDESTORY_ALL";
constexpr char SHOW_LOGIN_PANEL[] = "LoginMediatorSHOW_LOGIN_PANEL";

// Stands in for the phone and keeps what it was asked to do: the delays of the reminders still
// scheduled and the serial of each purchase. Cancelling empties the delays, so an empty list means
// that no reminder is pending.
struct RecordingDevice : DeviceServices {
    void localPush(const std::string&, int delaySeconds, int) override { delays.push_back(delaySeconds); }
    void cancelAllLocalPush() override { delays.clear(); }
    void purchaseNd(const std::string& serial, const std::string&, const std::string&,
                    const std::string&) override
    {
        serials.push_back(serial);
    }

    std::vector<int> delays;
    std::vector<std::string> serials;
};

class Lifecycle : public CoreTest {
protected:
    // Every start within a test gets the same recorder, so what it holds outlasts a second start
    // of the program.
    void startOn(DeviceKind kind)
    {
        start({.device = kind});
        store().setServices(device_);
    }

    static MobilePayUtil& store() { return MobilePayUtil::getInstance(); }

    std::shared_ptr<RecordingDevice> device_ = std::make_shared<RecordingDevice>();
};

TEST_F(Lifecycle, TheStartUpEndsWithFourLayersUnderTheLogo)
{
    EXPECT_TRUE(traced("sendNotification--->WelcomeMediator.SHOW"));
    EXPECT_EQ(stage().childCount(), 4);
    // Index 3 of four is the top layer, so tips are drawn over everything else on the stage.
    EXPECT_EQ(stage().childIndex(layers().getTipsLayer()), 3);
    EXPECT_TRUE(runtime().host().keptAwake());

    // The handle is copied out of the list, not bound by reference: taking the child off the stage
    // removes its entry from that list.
    const auto client = *std::ranges::find_if(runtime().nativeStage().children(), [](const auto& child) {
        return dynamic_cast<const Tessarune*>(child.get()) != nullptr;
    });
    client->removeFromParent();
    // Coming back onto the native stage must not start the client a second time, which the trace
    // shows by a single STARTUP_BY_MYFACADE.
    runtime().nativeStage().addChild(client);
    runtime().frame();
    EXPECT_EQ(std::ranges::count(traceLines_, "sendNotification--->STARTUP_BY_MYFACADE"), 1);

    EXPECT_TRUE(shows("logo"));
    // The result is the time the logo still needs to disappear. Once it has gone the answer is 0,
    // so a caller need not wait.
    EXPECT_EQ(waiting().hideLogo(), 1s);
    wait(1.1s);
    EXPECT_FALSE(shows("logo"));
    EXPECT_EQ(waiting().hideLogo(), 0s);
}

TEST_F(Lifecycle, TheStartUpTakesItsStepsInOrderAndTracesEachNotificationAfterItsDelivery)
{
    // Just a filter for the trace. The order is checked by the list further down, and since
    // repeated lines are copied too, a step taken twice also fails the test.
    const std::set<std::string> steps{"0.开始启动游戏:显示Logo",
                                      "1.注册各个的模块代理和指令:",
                                      "sendNotification--->RegisterModulesCommand",
                                      "windows",
                                      "2.初始化显示引擎",
                                      "sendNotification--->EngineMediator.SETUP_DISPLAY",
                                      "sendNotification--->STARTUP_BY_MYFACADE",
                                      "sendNotification--->WelcomeMediator.SHOW"};
    std::vector<std::string> taken;
    std::ranges::copy_if(traceLines_, std::back_inserter(taken),
                         [&](const std::string& line) { return steps.contains(line); });
    EXPECT_THAT(taken, ElementsAre("0.开始启动游戏:显示Logo", "1.注册各个的模块代理和指令:",
                                   "sendNotification--->RegisterModulesCommand", "windows",
                                   "2.初始化显示引擎", "sendNotification--->EngineMediator.SETUP_DISPLAY",
                                   "sendNotification--->STARTUP_BY_MYFACADE",
                                   "sendNotification--->WelcomeMediator.SHOW"));
}

TEST_F(Lifecycle, EveryCommandAndMediatorIsRegisteredAndTheMediatorsInTheirOrder)
{
    // The codes of the server messages that have a command. They stay in ascending order because
    // the loop below collects them that way, and a command added to or taken from the program
    // needs the same change here.
    const std::vector<int> accepted{
        1000, 4001, 4002, 4003, 4004, 4005, 4006, 4007, 4008, 4009, 4010, 4011, 4012, 4013, 4014, 4015, 4016,
        4017, 4018, 4019, 4020, 4021, 4022, 4023, 4024, 4025, 4026, 4027, 4028, 4030, 4031, 4033, 4035, 4036,
        4037, 4040, 4041, 4042, 4043, 4044, 4046, 4050, 4051, 4053, 4055, 4057, 4060, 4061, 4062, 4065, 4066,
        4068, 4070, 4071, 4078, 4079, 4080, 4085, 4086, 4090, 4100, 4102, 4110, 4115, 4116, 4117, 4118, 4119,
        4120, 4121, 4122, 4123, 4125, 4126, 4127, 4130, 4131, 4133, 4136, 4140, 4145, 4146, 4147, 4148, 4149,
        4150, 4151, 4152, 4161, 4170, 4180, 4182, 4183, 4188, 4205, 4301, 4302, 4303, 4304, 4305, 4306, 4307,
        4320, 4350, 4400, 4401, 4421, 4422, 4430, 4431, 4444, 4447, 4449, 4453, 4455, 4460, 4480, 4491, 4500,
        4501, 4510, 4515, 4530, 4531, 4532, 4533, 4544, 4545, 4546, 4547, 4548, 4549, 4550, 4560, 4561, 4562,
        4565, 4570, 4571, 4580, 4581, 4582, 4583, 4584, 4585, 4587, 4600, 4601, 4610, 4700, 4701, 4702, 4703,
        4704, 4705, 4706, 4707, 4708, 4709, 4710, 4712, 4713, 4714, 4715, 9999};
    restart();
    RegisterModulesCommand().execute({});

    std::vector<int> codes;
    // A code has two bytes on the wire, so this covers every possible one. The counter is an int
    // because a 16-bit one would wrap around and never end the loop.
    for (int code = 0; code <= UINT16_MAX; ++code) {
        if (Facade::getInstance().hasCommand("REC_" + std::to_string(code)))
            codes.push_back(code);
    }
    EXPECT_EQ(codes, accepted);
    for (const char* name : {"PropsChangeCommandSAVE_OLD_EXP", "GuideCommandCHECK_HAS_GUIDE",
                             "createrole.CreateRoleStroyCommand"})
        EXPECT_TRUE(Facade::getInstance().hasCommand(name)) << name;

    std::vector<std::string> names;
    for (const auto& mediator : Facade::getInstance().mediators())
        names.push_back(mediator->getMediatorName());
    // The vectors are compared as they stand, so a mediator registered in another place fails as
    // surely as one left out.
    EXPECT_EQ(names, mediatorNames());
}

TEST_F(Lifecycle, TheStageIsScaledUniformlyAndCentred)
{
    // The scale is the smaller of width / 1066 and height / 640; the picture is cut down to whole
    // points and centred. For 1920 x 1080 that is 1.6875 by height: 1066 x 1.6875 = 1798.9 becomes
    // 1798, and (1920 - 1798) / 2 leaves 61 at the side. The origin is not rounded, so half points
    // such as 153.5 do occur.
    const struct {
        int width;
        int height;
        double scale;
        Rect viewPort;
    } screens[] = {{1136, 640, 1, {35, 0, 1066, 640}},
                   {1024, 768, 0.9606, {0, 77, 1024, 614}},
                   {1920, 1080, 1.6875, {61, 0, 1798, 1080}},
                   {2048, 1536, 1.9212, {0, 153.5, 2048, 1229}},
                   {800, 480, 0.75, {0.5, 0, 799, 480}},
                   // A window dragged to this size: 341 / 1066 x 1066 comes to a hair below 341.
                   {341, 300, 0.3199, {0, 48, 341, 204}}};
    for (const auto& screen : screens) {
        start({.screenWidth = screen.width, .screenHeight = screen.height});
        EXPECT_NEAR(config().gameScale(), screen.scale, 1e-4);
        EXPECT_EQ(config().viewPort, screen.viewPort) << screen.width;
        EXPECT_EQ(stage().viewport(), screen.viewPort) << screen.width;
    }
}

TEST_F(Lifecycle, ALogOutForgetsTheLoginAndKeepsTheRest)
{
    giveMainRole(9).power = 70;
    EXPECT_EQ(globals().getTotalPower(), 70);
    dataProxy().heroMap.put("hero", std::make_shared<RoleVo>());
    // The largest int, so that adding the main role's 70 overflows unless the sum is made in 64
    // bits.
    dataProxy().heroMap.getValue("hero")->power = INT32_MAX;
    // "gone" is in the formation without a hero behind it and adds nothing, while "hero" counts
    // although its value is 0.
    dataProxy().formation = HashMap<std::string, int>{{"me", 1}, {"hero", 0}, {"gone", 2}};
    EXPECT_EQ(globals().getTotalPower(), std::int64_t{INT32_MAX} + 70);

    dataProxy().xunbaoModel().currentNum = 3;
    globals().tili = 40;
    globals().heroCardMap.put(3001, 2);
    globals().isGaming = true;
    globals().tiliBuyNum = 3;
    globals().jifen = 90;
    globals().currentChapter = 7;
    globals().setChapterArrived(4);
    globals().propsMap.put("vip", 2);
    globals().cmccParchaseInfo.put(Constants::CMCC_MAD, "A");
    globals().oldSceneId = 5;
    NewHeroEffect::setIsPause(true);
    fightConfig().beginFight();
    // A timer that belongs to the login. Ending the login must stop it, or it would fire into the
    // next account's session.
    const Handle timer = setTimeout(globals().login(), 1s, [] {});
    // Everything set above differs from its starting value, so each check below can tell whether
    // it was reset or kept.
    globals().endLogin();

    EXPECT_EQ(globals().mainRoleLv(), 1);
    // Back to the starting value, which is 32 and not 0.
    EXPECT_EQ(dataProxy().xunbaoModel().currentNum, 32);
    EXPECT_EQ(globals().lingQi, 0);
    // Stamina is one of the values that outlive the login, like propsMap and oldSceneId below.
    EXPECT_EQ(globals().tili, 40);
    EXPECT_FALSE(globals().heroCardMap.containsKey(3001)) << "the next account has cards of its own";
    EXPECT_FALSE(globals().isGaming) << "errors at the login screen take its spinner down";
    EXPECT_EQ(globals().tiliBuyNum, 0);
    EXPECT_EQ(globals().jifen, 0);
    EXPECT_EQ(globals().currentChapter, 1);
    EXPECT_EQ(globals().chapterArrived(), 1);
    EXPECT_FALSE(fightConfig().isFighting() || timer.active());
    EXPECT_FALSE(NewHeroEffect::isPause())
        << "a pause left over would hold back the next account's new heroes";
    EXPECT_EQ(globals().propsMap.getValue("vip"), 2);
    EXPECT_EQ(globals().cmccParchaseInfo.getValue(Constants::CMCC_MAD), "A") << "they are the edition's";
    EXPECT_EQ(globals().oldSceneId, 5);
}

TEST_F(Lifecycle, ALostContextRestartsOnceAndADoubleTapEndsItOnce)
{
    connect();
    // The reference does not keep the node alive: it turns false once the restart has destroyed
    // the screen, which is checked below.
    const Ref<Node> screen = layer().add();
    waiting().showLazyLoading(true, "挂机中...");
    runtime().emit(Runtime::CONTEXT_LOST);
    EXPECT_FALSE(LazyLoadingView::getInstance().isMasking()) << "the login screen that follows takes touches";
    EXPECT_FALSE(shows("挂机中..."));
    // Used as a probe: a report that is acted on makes the stage touchable again, and one that is
    // ignored leaves it as it is.
    stage().setTouchable(false);
    wait(50ms);
    runtime().emit(Runtime::CONTEXT_LOST);
    EXPECT_FALSE(stage().touchable()) << "a report this soon is the same loss";
    wait(100ms);
    // This late the report counts as a new one and frees the touches, but the reconnect screen is
    // already up, so nothing is destroyed a second time.
    runtime().emit(Runtime::CONTEXT_LOST);
    EXPECT_EQ(timesSent(DESTORY_ALL), 1);
    EXPECT_FALSE(screen || connection().isConneted());
    EXPECT_TRUE(stage().touchable());

    tap("reconnect");
    // The second tap falls in the short delay before the login panel appears. It must not start
    // another round, so the totals below are one more DESTORY_ALL and a single panel.
    tap("reconnect");
    wait(0.29s);
    EXPECT_EQ(timesSent(SHOW_LOGIN_PANEL), 0);
    wait(1s);
    EXPECT_EQ(timesSent(DESTORY_ALL), 2);
    EXPECT_EQ(timesSent(SHOW_LOGIN_PANEL), 1);
    EXPECT_FALSE(shows("reconnect"));
}

TEST_F(Lifecycle, WithoutItsPictureTheRestartStillTakesTheTap)
{
    // An installation that has its "info" directory and no pictures, so the reconnect screen
    // cannot load its own.
    std::filesystem::create_directory_symlink(runtime().installDirectory() / "info", data_.path() / "info");
    start({.installDirectory = data_.path()});
    runtime().emit(Runtime::CONTEXT_LOST);
    // With no picture to aim at, the tap goes to an arbitrary point and still has to lead to the
    // login.
    tapAt({100, 100});
    wait(0.4s);
    EXPECT_EQ(timesSent(SHOW_LOGIN_PANEL), 1);
}

TEST_F(Lifecycle, AndroidRestartsOnlyAfterTenMinutesAwayWhileConnected)
{
    startOn(DeviceKind::Android);
    // One absence from start to end. The whole span passes in a single frame while the display is
    // stopped, and the two seconds after the return leave time for a restart to show.
    const auto stayAway = [this](Seconds span) {
        runtime().emit(Runtime::DEACTIVATE);
        EXPECT_FALSE(runtime().displayRunning());
        slowFrame(span);
        runtime().emit(Runtime::ACTIVATE);
        wait(2s);
    };
    // Longer than ten minutes but without a connection, so there is nothing to restart. The 599
    // seconds below are connected and just too short.
    stayAway(700s);
    connect();
    stayAway(599s);
    EXPECT_EQ(timesSent(DESTORY_ALL), 0);
    // One switch for each of the two absences, sent on leaving.
    EXPECT_EQ(timesSent("FightMediatorFIGHT_SOUND_SWITCH"), 2) << "outside the game nothing resumes";

    globals().isGaming = true;
    globals().currentChapter = 7;
    stayAway(10s);
    // This absence adds two, one on leaving and one on returning.
    EXPECT_EQ(timesSent("FightMediatorFIGHT_SOUND_SWITCH"), 4) << "in the game the battle sound comes back";
    EXPECT_EQ(globals().bgSoundName, "guanka");
    EXPECT_EQ(globals().bgSoundPostion, 0) << "the music starts over";

    stayAway(601s);
    EXPECT_TRUE(shows("reconnect"));
    EXPECT_FALSE(connection().isConneted());
}

TEST_F(Lifecycle, IosSchedulesRemindersOnLeavingAndCancelsThemOnReturn)
{
    startOn(DeviceKind::Ios);
    // The first reminder is due after three days (259,200 s). Stamina grows by one in 360 s up to
    // 200, so 195 gives 5 x 360 = 1,800. Charges fill at the same pace up to 32 and are announced
    // at level 5 but not at level 4: 31 gives 360, and -1 gives 33 x 360 = 11,880. The boss is
    // announced for 13:00 and 20:00: at 12:30 that is 1,800 and 27,000 s away, and at exactly
    // 13:00 the next one is a full day off.
    const struct {
        int stamina;
        bool bossIsOn;
        int hour;
        int minute;
        int level;
        int charges;
        std::vector<int> delays;
    } cases[] = {{0, false, 9, 0, 4, 31, {259200, 72000}},
                 {195, false, 9, 0, 5, 31, {259200, 1800, 360}},
                 {199, false, 9, 0, 5, 32, {259200, 0}},
                 {200, true, 12, 30, 1, 32, {259200, 1800, 27000}},
                 {-1, true, 20, 30, 1, 32, {259200, 59400, 84600}},
                 {-1, true, 13, 0, 1, 32, {259200, 86400, 25200}},
                 {-1, false, 9, 0, 5, -1, {259200, 11880}}};
    for (const auto& leaving : cases) {
        globals().tili = leaving.stamina;
        config().fun_on = leaving.bossIsOn;
        // The reminders for the boss depend on the local time of day, so the clock is set for each
        // case.
        clock_.setEpochMillis(LocalTime{2030, 1, 10, leaving.hour, leaving.minute}.toEpochMillis());
        giveMainRole(leaving.level);
        dataProxy().xunbaoModel().currentNum = leaving.charges;

        runtime().emit(Runtime::DEACTIVATE);
        EXPECT_EQ(device_->delays, leaving.delays);
        runtime().emit(Runtime::ACTIVATE);
        EXPECT_THAT(device_->delays, IsEmpty());
        // The stamina is unknown after the return until the server tells it, and -1 schedules no
        // reminder for it.
        EXPECT_EQ(globals().tili, -1);
    }
    // Every return leads back to the login once, however short the absence was.
    EXPECT_EQ(timesSent("LoginMediatorRE_LOGIN"), std::ssize(cases));
}

TEST_F(Lifecycle, AnOrderOutlivesTheProgramAndWaitsForThePayCode)
{
    startOn(DeviceKind::Ios);
    store().initNdSdk();
    store().buyNdItem("yuanbao1", {});
    const std::string serial = device_->serials.at(0);
    EXPECT_THAT(serial, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));

    // A new start of the program on the same recorder: the order placed above has to come from
    // what was stored.
    startOn(DeviceKind::Ios);
    store().initNdSdk();
    // Not sent yet: there is neither a pay code nor a connection. The next attempt has the code
    // but no connection, and the order must survive both.
    store().checkNdSuspendOrder();
    globals().cmccParchaseInfo.put(Constants::CMCC_MAD, "A");
    store().checkNdSuspendOrder();
    connect();
    store().checkNdSuspendOrder();
    // The order has been handed over by now, so asking again must not send it twice.
    store().checkNdSuspendOrder();
    // Length 45 and code 2485, then the pay code "A" as a text, then the serial of 36 characters:
    // 4 + 3 + 38 = 45.
    EXPECT_EQ(serverReceived(), "002d09b5000141" + toHex(protocol::encode(serial)));
    // The serial must not appear in the trace.
    EXPECT_FALSE(traced(serial));
}

TEST_F(Lifecycle, AGuestsNameTakesEveryDigitAlike)
{
    std::map<char, int> digits;
    constexpr int NAMES = 2000;
    for (int name = 0; name < NAMES; ++name) {
        // The groups but the last, and the last group's final four, are chance.
        const std::string guid = MobilePayUtil::createGUID();
        // Characters 0 to 22 hold 20 digits and 3 hyphens, and the part from 32 on holds 4 digits,
        // which makes 24 drawn digits a name. The hyphens are counted as well but not looked at.
        for (const char digit : guid.substr(0, 23) + guid.substr(32))
            ++digits[digit];
    }
    // 2000 x 24 / 16 = 3000 for each digit. Even draws stay within a few hundred of that, so the
    // bound of 2400 does not fail by chance.
    const int expected = NAMES * 24 / 16;
    // The two ends and one from the middle: a draw that rounds to the nearest digit would give 0
    // and f about half their share, some 1500.
    for (const char digit : {'0', '7', 'f'})
        EXPECT_GT(digits[digit], expected * 8 / 10) << digit;
}

TEST_F(Lifecycle, TheEditionDecidesTheFlagAndTheProducts)
{
    startOn(DeviceKind::Android);
    store().setAppInfo(1, "", "druf", "91");
    EXPECT_EQ(store().create_flag(), "a_91_druf");
    // The device is still Android, yet the flag now begins with "i": the letter comes from the
    // edition set here, not from the device.
    store().setAppInfo(1, "", "vok", "apple");
    EXPECT_EQ(store().create_flag(), "i_apple_vok");

    // Each of the first three differs from the wanted product in one point, the app, the system or
    // the item, and each is left out for it. The key marks the one that must remain.
    store().setNdProducts({{.appname = "druf", .item = "3", .os = "i"},
                           {.appname = "vok", .item = "3", .os = "a"},
                           {.appname = "vok", .item = "1", .os = "i"},
                           {.appname = "vok", .key = "mine", .item = "3", .os = "i"}});
    EXPECT_THAT(store().getIapProducts(), ElementsAre(testing::Field(&Product::key, "mine")));
}

} // namespace
} // namespace tessarune
