/*
 * Gives tests of the game client a running application, a main role and a local server to talk to.
 * start comes first, and connect must come before anything is sent or received. Network work
 * advances only while frames run, so each wait goes through pumpUntil. Both directions use an end
 * mark, a message sent after the real ones, to tell when everything before it has arrived.
 */
#include "tests/support/CoreTest.h"

#include "Tessarune.h"
#include "core/pattern/BaseMediator.h"
#include "game/global/common/Lang.h"
#include "game/global/manager/ResManager.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "platform/formats/Convert.h"

#include <thread>

namespace tessarune {

namespace {

/// Marks the end of what a test has sent, in either direction; no command handles it.
constexpr MessageCode END_MARK = 0x7FFF;

} // namespace

const std::vector<std::string>& CoreTest::mediatorNames()
{
    // These are lookup keys, so the spelling, including the full stops at the end, must match the
    // registered names exactly; a name that differs would no longer keep its feature out.
    static const std::vector<std::string> NAMES{
        "EngineMediator.",     "WelcomeMediator.",      "LoginMediator",
        "CreateRoleMediator.", "SceneMediator",         "AbstractChallengeMediator",
        "FragmentMedtiaor.",   "AbstractAbyssMediator", "BathMediator",
        "RechargeMediator.",   "ChatMediator.",         "FightEndMediator",
        "FightMediator",       "FightsetMediator.",     "Mediator",
        "GangMediator",        "GuideMediator",         "HougongMediator",
        "InstanceMediator.",   "JiuguanMediator.",      "MainLoaderMediator",
        "MainUIMediator.",     "MoneyTreeMediator",     "NpcMediator",
        "OtherInfoMediator",   "SettingMediator",       "SkillCardMediator.",
        "TaskMediator",        "TreasureHuntMediator.", "WorldBossMediator",
        "WorldmapMediator",    "YuepaoMediator",        "FairylandMediator",
        "RoleInfoMediator.",   "EquipMediator.",        "WuxingMediator.",
        "StarMediator",        "DailyMediator.",        "HuntMinggeMediator.",
        "BagMediator.",        "BreakCardMediator.",    "RewardMediator"};
    return NAMES;
}

void CoreTest::start(RuntimeOptions options)
{
    restart(std::move(options));
    // A name that is taken cannot be registered again, which keeps the features out.
    for (const std::string& name : mediatorNames()) {
        // This must happen before Tessarune joins the stage below, while the names are still free.
        // The two exceptions are left for the real mediators.
        if (name != "EngineMediator." && name != "GuideMediator")
            Facade::getInstance().registerMediator(std::make_unique<BaseMediator>(name));
    }
    runtime().nativeStage().add<Tessarune>();
    runtime().frame();

    Lang::install();
    resources().loadResList(runtime(), {"info/uixml.zip"}, [] { resources().makeTexture("ui_base_atlas"); });
    runtime().frame();

    // Notifications are recorded only from here on, so those sent during start-up do not count in
    // timesSent.
    notifications_.clear();
    Facade::getInstance().on(Facade::DELIVERED, runtime(),
                             [this](std::string_view name) { notifications_.emplace_back(name); });
}

RoleVo& CoreTest::giveMainRole(int level)
{
    const auto role = std::make_shared<RoleVo>("me", "玩家", 1, 1000);
    role->isMain = true;
    role->modelId = role->job;
    role->setLevel(level);
    // Both places share one object, so a change through the returned reference shows in either.
    // The reference stays valid only while the proxy holds the role.
    dataProxy().mainRoleVo = role;
    dataProxy().heroMap.put(role->uid, role);
    return *role;
}

void CoreTest::connect()
{
    server_ = std::make_unique<Peer>();
    connection().connet("127.0.0.1", server_->port);
    // The client's side is awaited first and the server's second, because nothing can be written
    // to or read from the peer until it has accepted.
    pumpUntil([] { return connection().isConneted(); });
    pumpUntil([this] { return server_->accept(); });
}

void CoreTest::pumpUntil(const std::function<bool()>& condition)
{
    // The condition is tested before the first frame, so one that already holds runs none. The
    // steady clock keeps the ten seconds unaffected by changes to the system time.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("the network did not answer");
        runtime().frame();
        std::this_thread::yield();
    }
}

void CoreTest::serverSends(std::string_view hex)
{
    deliver(fromHex(hex));
}

void CoreTest::deliver(const protocol::Body& bytes)
{
    // The client traces each message it receives, so the mark's trace line shows that all bytes
    // before it were read. Lines are counted because earlier deliveries have left marks too; if
    // the wording of that trace changes, the wait runs out.
    const auto marks = [this] {
        return std::ranges::count(traceLines_, fmt::format("服务器推送消息：{}", END_MARK));
    };
    const auto before = marks();
    const protocol::Body mark = protocol::frame(END_MARK);
    server_->write(std::string(bytes.begin(), bytes.end()) + std::string(mark.begin(), mark.end()));
    // A client that closes the connection over these bytes never reads the mark, so a lost
    // connection ends the wait as well.
    pumpUntil([&] { return marks() > before || !connection().isConneted(); });
}

std::string CoreTest::serverReceived()
{
    const auto hex = [this] {
        const std::string& bytes = server_->readAll();
        return toHex(protocol::Body(bytes.begin(), bytes.end()));
    };
    const std::string mark = toHex(protocol::frame(END_MARK));
    const std::size_t before = hex().size();
    connection().sendSimple(END_MARK);
    // Both conditions are needed: after an earlier call the bytes already end with a mark, so they
    // must also have grown.
    pumpUntil([&] { return hex().size() > before && hex().ends_with(mark); });
    // Removes the marks of earlier calls too, leaving everything the server has received so far
    // and not only what is new.
    return replaceAll(hex(), mark, "");
}

int CoreTest::timesSent(std::string_view notification) const
{
    return static_cast<int>(std::ranges::count(notifications_, notification));
}

} // namespace tessarune
