/*
 * Holds the table of screens as walks, each a chain of stops that sets out from the hub, and the
 * code that follows one. tour() joins the areas' tables; follow() takes a walk's stops in order,
 * and visit() runs a stop's way, waits for its landmark, tells the visitor and runs its exit. A
 * stop begins on the screen that the one before it left, so a change to one stop's order or exit
 * can break the next. Steps that change the player, the calendar or the incoming messages prepare
 * the state that a stop needs.
 */
#include "tools/drive/Tour.h"

#include "game/global/common/Globals.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/global/ui/BasePanel.h"
#include "game/modules/mainui/Notifications.h"
#include "game/modules/skill/Notifications.h"
#include "game/modules/wuxing/Notifications.h"
#include "protocol/cards.h"
#include "protocol/escort.h"
#include "protocol/exploration.h"
#include "protocol/news.h"
#include "protocol/workshop.h"
#include "server/world/Turn.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Entry.h"

#include <fmt/format.h>

#include <algorithm>

namespace tessarune::drive {

namespace {

using namespace steps;
using server::Currency;
using server::Turn;

constexpr char BACK[] = "buttonBack";
constexpr char OK[] = "确定";
constexpr char CANCEL[] = "取消";
// Near the left edge, outside the dialogs that dismiss() closes with a tap.
constexpr Point BESIDE_THE_DIALOG{20, 300};
// How long a landmark may take after the last step of a way. Taps wait by the driver's own
// patience instead, and await() by a longer limit.
constexpr Seconds PATIENCE = 10s;
// A new day brings news, which would hide the next titles.
constexpr Seconds TICKER_TIME = 16s;
// Replaces the default fade of 0.3 seconds at the stops that open a battle.
constexpr Seconds BATTLE_FADE = 1.2s;
constexpr Seconds POWER_NEWS_TIME = 8s;

/// Changes the player on the server.
Step arrange(std::function<void(Turn&)> change)
{
    // The change runs when the step is taken, not when the table is built, and so sees the player
    // as the earlier stops left them. It goes to the veterans' realm, so it suits only walks that
    // play there.
    return Step([change = std::move(change)](Driver& driver) {
        driver.server().realm(server::RealmKind::Veteran).act(globals().mainRoleUid(), change);
    });
}

/// Makes up for what earlier walks have spent.
Step fillPurse()
{
    // Raises what is too low and never takes anything away: 250 gold become 5,000, while 8,000
    // stay as they are.
    return arrange([](Turn& turn) {
        for (const auto& [currency, least] :
             {std::pair{Currency::Stamina, 100}, {Currency::Gold, 5'000}, {Currency::Silver, 1'000'000}})
            turn.player[currency] = std::max(turn.player[currency], least);
    });
}

/// Turns the calendar on to the time of day that comes `span` after the clock's first moment.
Step nextDayAt(Seconds span)
{
    return Step([span](Driver& driver) {
        const std::int64_t day = toMillis(24h);
        const std::int64_t first = ManualClock().epochMillis();
        // Counts the whole days since the clock's first moment and goes one further, so the
        // calendar moves forward even if that time is still to come today. At 30 hours after the
        // first moment, 30 / 24 + 1 gives day 2, and a span of one hour leads to hour 49.
        const std::int64_t days = (driver.clock().epochMillis() - first) / day + 1;
        driver.setCalendar(LocalTime::fromEpochMillis(first + days * day + toMillis(span)));
        driver.wait(TICKER_TIME);
    });
}

/// Every hero but the main role gets that grade.
Step withGrade(int grade)
{
    // Sets the grade outright instead of adding to it, so a stop gets the same heroes whatever an
    // earlier walk left behind.
    return arrange([grade](Turn& turn) {
        for (server::Hero& hero : turn.player.heroes) {
            if (!turn.player.isMain(hero))
                hero.grade = grade;
        }
    });
}

/// For the screens to which no button of the hub leads. They are a player's, so without one in the game, as
/// on the login screen, the way is blocked.
Step announce(const Notification<>& notification)
{
    return Step([notification](Driver&) {
        // Checked before anything is sent, and thrown as a DriveError so that follow() can add the
        // name of the stop.
        if (!dataProxy().mainRoleVo)
            throw DriveError("no player is in the game");
        // Set before the notification goes out, so that the way back to the main screen is in
        // place when the panel opens.
        BasePanel::setCurrentGoto(mainui::BACK_TO_MAIN);
        sendNotification(notification);
    });
}

template <protocol::Coded Message>
Step hear(const Message& message)
{
    // The message is encoded while the table is built, and the step keeps the bytes, so taking it
    // again delivers the same message.
    return Step([body = protocol::encode(message)](Driver& driver) { driver.receive(Message::code, body); });
}

Step enterAsVeteran()
{
    return Step([](Driver& driver) { enter(driver, server::RealmKind::Veteran); });
}

/// An escort stands below its owner's name.
Step tapFigureOf(const char* owner)
{
    return Step([owner](Driver& driver) {
        // The name has to be on the screen before its position can be read. A name centred on
        // (400, 200) leads to a tap on (400, 280), as y grows downwards.
        await(owner).take(driver);
        driver.tapAt(Screen().named(owner).at(0).aim() + Point(0, 80));
    });
}

Step dismiss()
{
    return tapAt(BESIDE_THE_DIALOG);
}

std::vector<Walk> hubWalks()
{
    // Delivered as a message, so that the letters are there without any escort having taken place.
    const protocol::EventMessages letters{
        {R"({"type":2,"a1":35,"a3":"申公豹","a4":59})", R"({"type":7,"a1":120})"}};
    // The hub itself needs no tap, but its way still holds a pause of no length: visit() calls
    // beforeOpening only ahead of a step, so an empty way would leave it out. The entry walk logs
    // out, and its last exit enters the game again as the veteran, because follow() then looks for
    // the hub.
    return {
        {"hub",
         {{"hub", {pause(0s)}, "btn_chuangguan"},
          {"purse", {tapAt({500, 50})}, "银两：", {pause(4s)}},
          {"buy-stamina", {tapAt({670, 44})}, "购得50体力", {CANCEL}},
          {"letters", {hear(letters), "msg_xinjian"}, "【护送事件】"}}},
        {"hub",
         {{"settings", {"btn_b_set"}, "背景音乐设置："},
          {"contact", {"联系GM"}, "GM 邮箱", {dismiss()}},
          {"change-account", {"更换账号"}, "确定要更换账号吗？", {CANCEL}}}},
        {"entry",
         {{"login", {"btn_b_set", "更换账号", OK}, "btnEntergame"},
          {"servers", {"di_input"}, "初入昆仑", {BACK}},
          {"account", {"账号登录"}, "jiao_input"},
          {"recent-accounts", {"jiao_input"}, "随机账号", {"随机账号"}},
          {"register", {"注册"}, "buttonFinish", {BACK, tapIfShown(BACK), enterAsVeteran()}}}},
    };
}

std::vector<Walk> heroWalks()
{
    // The grades climb from 3 through 4 and 9 to 19, each set just before the stop whose button or
    // dialog depends on it, and the last exit puts them back to 3. The pauses after a change let
    // its news pass before the next tap. Where a name occurs several times, tapNth picks one by
    // reading order, counted from 0.
    return {
        {"heroes",
         {{"hero", {"btn_b_juese"}, "阵营："},
          {"hero-bonds", {"天命"}, "组队"},
          {"hero-attributes", {"属性"}, "生命："},
          {"hero-skills", {"技能"}, "激活"},
          {"absorb", {"HEAD_CELL_UPGRADE", "基础", "升级"}, "自动升级"},
          {"buy-souls", {"购买魂魄"}, "抽取"},
          {"souls-drawn", {fillPurse(), tapNth("抽取", 0)}, "xunbao_guang", {pause(2s), BACK, BACK}},
          {"advance", {withGrade(3), "BTN_UPGRADE"}, "进阶需要消耗"},
          {"advanced", {withGrade(4)}, "zi_jingjiechenggong", {"zi_jingjiechenggong", BACK}},
          {"deify", {withGrade(9), pause(POWER_NEWS_TIME), "BTN_UPGRADE", "封神"}, "封神令*", {BACK, BACK}},
          {"sanctify",
           {withGrade(19), pause(POWER_NEWS_TIME), "BTN_UPGRADE", "封圣"},
           "九转金丹*",
           {BACK, BACK}},
          {"star-map", {"星图"}, "zi_xingtu", {withGrade(3), pause(POWER_NEWS_TIME)}}}},
        {"heroes", {{"five-elements", {announce(wuxing::SHOW)}, "金，表示锋芒"}}},
        {"heroes",
         {{"formation", {"HERO_CARD_AREA"}, "上阵人数"},
          {"equipment-picker", {"BUZHEN_EQUIP_WEAPON"}, "只能显示前50个装备", {BACK}},
          {"formation-picker", {tapNth("head_icon_none2", 1), "更换"}, "等级"}}},
        {"heroes",
         {{"tavern", {"btn_b_zhaomu"}, "下次自动刷新"},
          {"hero-tip", {tapAt({130, 260})}, "等级：1"},
          {"hero-tip-skills", {"技能"}, "激活", {pause(1s), dismiss()}}}},
        {"heroes",
         {{"handbook", {"btn_b_tujian"}, "阵营：西周"},
          {"handbook-shang", {"camp_yishang"}, "阵营：殷商"},
          {"handbook-immortals", {"camp_qunxian"}, "阵营：群仙"},
          {"handbook-guests", {"camp_luanru"}, "阵营：乱入"},
          {"handbook-equipment", {"装备"}, "13250"},
          {"handbook-cards", {"命格卡"}, "紫微帝星"},
          {"card-tip", {"6009"}, "攻击+350", {pause(1s), dismiss()}}}},
    };
}

std::vector<Walk> cardWalks()
{
    // Adds swords only when fewer than two are left, so repeated walks do not pile them up. The
    // count is taken anew each time the step runs.
    const Step twoSwords = arrange([](Turn& turn) {
        constexpr int SWORD = 13130;
        if (std::ranges::count(turn.player.cards, SWORD, &server::Card::modelId) < 2)
            turn.gainCard(SWORD, 2);
    });
    // The opened box and the yield of a decomposition arrive through hear(), so these stops use up
    // none of the player's things. The skill card's picker may be behind either of two labels;
    // each is tapped if it is shown, and the landmark then tells whether the picker came up.
    return {
        {"cards",
         {{"equipment", {twoSwords, "btn_b_equip"}, "显示限制："},
          {"equipment-menu", {"equip_type_weapen", "轩辕神剑"}, "详细"},
          {"equipment-tip", {"详细"}, "武将羁绊：", {pause(1s), dismiss()}},
          {"strengthen", {"太极图", "强化"}, "强化至最大", {BACK}},
          {"refine", {"龙泉剑", "精炼"}, "equip_slot_empty"},
          {"refine-picker", {"equip_slot_empty"}, "龙泉剑", {BACK, BACK}},
          {"equipment-fragments", {"btn_suipian"}, "进度："}}},
        {"cards",
         {{"bag", {"BTN_BAG"}, "阵营橙将宝箱"},
          {"box-opened", {hear(protocol::BoxOpened{protocol::BoxOpened::SILVER, 0, 777})}, OK, {OK}},
          {"bag-materials", {"bag_tab_mati"}, "12007"},
          {"item-tip", {"12007"}, "物品描述：", {pause(1s), dismiss()}}}},
        {"cards",
         {{"fate-cards", {"btn_b_card"}, "命格："},
          {"fate-picker", {"更换"}, "6009", {BACK}},
          {"fate-bag", {"卡包"}, "快速合成闲置命格"},
          {"fate-menu", {"6009"}, "出售"},
          {"fate-feeding", {"强化"}, "确定消耗"}}},
        {"cards",
         {{"skill-card", {announce(skill::SHOW_ACTIVE_SKILL_PANEL)}, "btn_suipian"},
          {"skill-card-picker", {tapIfShown("添加"), tapIfShown("更换")}, "选择", {BACK}},
          {"skill-card-fragments", {"btn_suipian"}, "进度："}}},
        {"cards",
         {{"hunt", {"btn_b_huntming"}, "quanbushiqu"},
          {"hunt-summons", {"zhaohuanicon"}, "花费200元宝", {CANCEL, "zi_tuichu"}}}},
        {"cards",
         {{"fragments", {"btn_b_chip"}, "进度："},
          {"fragments-fate", {"命格"}, "破军星*碎片"},
          {"fragments-equipment", {"装备"}, "紫绶仙衣*碎片"}}},
        {"cards",
         {{"rob", {"btn_b_rob"}, "战报"},
          {"rob-report", {"战报"}, "panel_text_di", {dismiss()}},
          {"rob-targets", {tapNth("抢夺", 0)}, "刷新"}}},
        {"cards",
         {{"decompose", {"btn_b_break"}, "确定分解"},
          {"decompose-equipment", {"装备"}, "轩辕神剑"},
          {"decomposed", {hear(protocol::DecomposeYield{6000, 30, {{30005, 2}}})}, "五色石*2", {OK}}}},
    };
}

std::vector<Walk> battleWalks()
{
    // The end of a battle is awaited in the way, not left to the landmark: await() allows 120
    // seconds, the landmark only 10. The pause after it gives the result time to settle before the
    // visitor looks. The skip button is tapped only if shown in the stage battle, but awaited in
    // the arena, where the stop after it needs the battle to be over.
    return {
        {"battles",
         {{"stages", {nextDayAt(1h), fillPurse(), "BTN_GUANKA"}, "zi_guanka"},
          {"stages-elite", {"精英"}, "珊瑚礁·一", {"普通"}},
          {"star-reward", {"1.陈塘关", "全三星通关奖励"}, "本章所有关卡3星过关", {pause(1s), dismiss()}},
          {"stage-detail", {"1.陈塘关", "野猪林·二"}, "消耗体力"},
          {"sweep", {"扫荡5次"}, "扫荡结果：", {BACK}, 3s},
          {"stage-battle", {tapNth("btn_fight_gk", 0)}, "di_huihe", {tapIfShown("跳过")}, BATTLE_FADE},
          {"victory", {await("btnContinue"), pause(2s)}, "star_fight", {"btnContinue", pause(1s)}}}},
        {"battles",
         {{"arena", {"btn_jingjichang"}, "今日免费挑战次数"},
          {"battle", {"挑战"}, "di_huihe", {}, BATTLE_FADE},
          {"battle-skill", {await("skillReportDi")}, "di_huihe", {await("跳过"), "跳过"}},
          {"battle-result", {await("btnContinue"), pause(2s)}, "btnContinue", {"btnContinue", pause(1s)}}}},
        {"battles", {{"tower", {"btn_tongtianta"}, "1-1"}}},
        {"battles",
         {{"daily-boss", {nextDayAt(5min), "btn_richang"}, "状态："},
          {"boss", {"进入"}, "BOSS战结束还有"},
          {"boss-ranking", {"查看奖励"}, "hurt_bang_di", {"查看奖励"}},
          {"boss-battle", {tapNth("挑战", 2)}, "di_huihe", {}, BATTLE_FADE},
          {"defeat", {await("btnContinue"), pause(2s)}, "战斗布阵", {"btnContinue", pause(1s)}}}},
    };
}

std::vector<Walk> activityWalks()
{
    // The traveller is made up and delivered as a message, so the robbery stop does not depend on
    // another player's escort being on the road. The name must match the one given to
    // tapFigureOf() below.
    const protocol::EscortInfo traveller{
        0, 0, 1, {{"traveller", PlayerText("云游客"), 45, 1000, 3204, 500, 1, 0, 0}}};
    // Dialogs that close with the button that opened them name it again in their exit, as the
    // rules of the boxes do. The last exit of the idle walk quits idling, so that the next round
    // can start it afresh.
    return {
        {"activities",
         {{"bounties", {nextDayAt(1h), "btn_richang", "btnsub_xuan"}, "可接数量"},
          {"daily-escort", {"btnsub_husong"}, "开始护送"},
          {"escort", {"开始护送"}, "剩余护送次数："},
          {"escort-start", {"btn_hs"}, "元宝刷新", {"开始护送"}},
          {"escort-robbery", {hear(traveller), tapFigureOf("云游客")}, "要对TA打劫吗", {tapAt({918, 125})}}}},
        {"activities",
         {{"daily-boxes", {"btn_richang", "btnsub_baoxiang"}, "宝箱争夺战"},
          {"boxes", {"进入"}, "查看规则"},
          {"boxes-rules", {"查看规则"}, "开启宝箱会进入CD", {"查看规则"}}}},
        {"activities",
         {{"exploration", {"btn_qiyu"}, "ts_di_tu"},
          {"exploration-find",
           {hear(protocol::ExploreOutcome{0, 1, 1, protocol::FindKind::Fragment, 1, 41140})},
           "方天画戟*碎片",
           {OK}}}},
        {"activities",
         {{"idle", {fillPurse(), "btn_guaji"}, "每分钟产出"},
          {"idle-question", {tapNth("emptyHead", 0)}, "确定开始挂机", {OK, pause(3s)}},
          {"idle-protection", {"获得保护"}, "保护4小时", {BACK, "退出", OK}}}},
        {"activities", {{"lottery", {"btn_shengbing"}, "拥有太乙令"}}},
    };
}

std::vector<Walk> storeWalks()
{
    // The purse is filled before the draws, which cost currency. The sign-in walk turns to a new
    // day first, so that its prompt and its reward can come up again when the walk is repeated.
    return {
        {"stores", {{"top-up", {"button_chong"}, "花费:6"}}},
        {"stores",
         {{"shop", {fillPurse(), "button_shop"}, "获得10个西周武将"},
          {"hero-drawn", {"BTN_DRAW_HERO"}, OK, {OK}},
          {"ten-heroes", {tapNth("btnpull", 1)}, OK, {OK}},
          {"rare-goods", {"奇货铺"}, "距离下次刷新："},
          {"timed-sale", {"限时购"}, "每天只能购买一次"}}},
        {"stores",
         {{"sign-in-prompt", {nextDayAt(1h), "btn_fuli"}, "每日登录签到：", {OK, pause(3s)}},
          {"sign-in", {"btn_reward_login"}, "每日登录即可领取"},
          {"sign-in-reward", {tapNth("领取", 0)}, "xunbao_guang", {OK}},
          {"first-top-up", {"btn_reward_first"}, "阵营橙将宝箱×1"},
          {"top-up-tiers", {"btn_reward_leiji"}, "累计充值"},
          {"salary", {"btn_reward_challeng"}, "我的排名："},
          {"level-awards", {"btn_reward_levelup"}, "级可领："},
          {"meals", {"btn_reward_tili"}, "领取时间未到"}}},
        {"stores", {{"month-card", {"btn_monthcard"}, "立即购买"}}},
        {"stores", {{"online-reward", {"btn_reward_ol"}, "银两×3600"}}},
        {"stores", {{"money-tree", {"btn_moneytree"}, "剩余招财次数："}}},
    };
}

std::vector<Walk> socialWalks()
{
    // The greeting is sent at the first chat stop, and the world channel is then searched for it.
    // The player found by the search is added as a friend on leaving the menu, which gives the
    // next stops a friend to talk to. The guild founded here is disbanded in the last exit, so
    // that it can be founded again.
    return {
        {"social",
         {{"chat", {"btn_b_chat", fillIn("大家好"), "发送"}, ":大家好"},
          {"chat-world", {tapNth("世界", 0)}, ":大家好"},
          {"chat-rumours", {"传说"}, "zi_liaotian"},
          {"chat-system", {"系统"}, "zi_liaotian"}}},
        {"social", {{"no-friends", {"btn_b_friend"}, "删除好友", {BACK}}}},
        {"social",
         {{"friend-search", {"btn_b_friend", "zi_big_chazhao", fillIn("云"), "查找"}, "查找"},
          {"player-menu", {"青云仙子"}, "查看详情", {"加为好友", BACK}},
          {"friends", {pause(2s)}, "私聊"},
          {"friend-chat", {"私聊"}, "对象：", {BACK}},
          {"other-player", {"查看"}, "主人："},
          {"other-player-cards", {"命格卡"}, "禄存星"},
          {"other-player-beast", {"神兽"}, "dizuo'", {dismiss(), BACK}},
          {"nearby-players", {"附近的人"}, "附近的人"}}},
        {"social",
         {{"guilds", {fillPurse(), "btn_banghui"}, "成员数量"},
          {"guild-founding", {"btn_gang_create"}, CANCEL},
          {"guild", {fillIn("桃园"), OK}, "解散帮会"},
          {"guild-applicants", {"申请"}, "同意", {tapAt({100, 300}), "解散帮会", OK}}}},
    };
}

void visit(Driver& driver, const Stop& stop, const Visitor& visitor)
{
    for (const Step& step : stop.way) {
        // Compares addresses, since steps have no equality. The visitor is told just before the
        // last step, so a timing that starts there leaves out the preparation.
        if (&step == &stop.way.back())
            visitor.beforeOpening(stop);
        step.take(driver);
    }
    if (!driver.waitUntil([&] { return Screen().shows(stop.landmark); }, PATIENCE))
        throw DriveError(fmt::format("\"{}\" does not appear; {}", stop.landmark, Screen().describe()));
    // The landmark may show while the screen is still fading in; the visitor should meet it
    // settled.
    driver.wait(stop.fadeIn);
    visitor.onArrival(stop);
    // Runs after the visitor is done, so closing the screen does not count towards what it looks
    // at or times.
    for (const Step& step : stop.exit)
        step.take(driver);
}

} // namespace

std::vector<Walk> tour()
{
    std::vector<Walk> walks;
    // Calling an area builds its table anew, so its walks can be moved out without a copy. Walks
    // keep the order of this list, and of their own area within it.
    for (const auto area :
         {hubWalks, heroWalks, cardWalks, battleWalks, activityWalks, storeWalks, socialWalks})
        std::ranges::move(area(), std::back_inserter(walks));
    return walks;
}

// Expects the game to be on the hub. After a failure it stays on the screen it had reached, so the
// caller cannot count on the hub for another walk.
void follow(Driver& driver, const Walk& walk, const Visitor& visitor)
{
    for (const Stop& stop : walk.stops) {
        // Catches DriveError alone; other exceptions pass through without the name of the stop.
        try {
            visit(driver, stop, visitor);
            // Inside the try, so that failing to get back to the hub is reported under the last
            // stop. It also closes what that stop's exit left open.
            if (&stop == &walk.stops.back())
                backToHub().take(driver);
        } catch (const DriveError& failure) {
            throw DriveError(fmt::format("at the stop \"{}\": {}", stop.name, failure.what()));
        }
    }
}

} // namespace tessarune::drive
