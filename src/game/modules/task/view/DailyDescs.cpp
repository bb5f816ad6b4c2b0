/*
 * Lays out the description tabs of the daily panel and sends the player on to the activity. The
 * shared constructor places the name, the text and a button whose tap calls the virtual enter,
 * where each activity decides what happens. The world boss tab also follows WorldBossModel:
 * updateState sets the light and the status line, and starts a per-frame countdown while the fight
 * is coming.
 */
#include "game/modules/task/view/DailyDescs.h"

#include "game/global/Kit.h"
#include "game/modules/worldboss/Notifications.h"
#include "game/modules/worldboss/model/WorldBossModel.h"
#include "game/modules/yuepao/Notifications.h"

namespace tessarune {

namespace {

constexpr double LEFT = 54;
constexpr Rect DESCRIPTION{LEFT, 278, 820, 180};
constexpr Point BUTTON{670, 474};
constexpr Rgb HIGHLIGHT = 0xF6F289;
constexpr TextOptions LABEL{.size = 24, .hAlign = HAlign::Left, .isFilter = true};
// The background inset by 20 at the sides and 16 above and below, which makes 74, 294, 780 by 148.
constexpr Rect DESCRIPTION_TEXT{DESCRIPTION.x + 20, DESCRIPTION.y + 16, DESCRIPTION.width - 40,
                                DESCRIPTION.height - 32};

// DailyBoxFightDesc writes out the two closing times again, so a change of hours concerns both
// texts.
constexpr char BOSS_HOURS[] = "每天13:00-13:30，20:00-20:30";
constexpr int BOSS_IDLE = 0;
constexpr int BOSS_COMING = 1;
constexpr int BOSS_FIGHTING = 2;

std::string withHours(std::string_view hours, std::string_view description)
{
    return fmt::format("活动时间：{}<br>{}", getFont(hours, 22, HIGHLIGHT), description);
}

} // namespace

DailyDesc::DailyDesc(std::string name, std::string description, std::string buttonLabel)
{
    createTf(*this, {LEFT, 104, 200, 36}, "活动名称：", LABEL);
    place<TextTiao>({LEFT, 144}, 340, std::move(name),
                    TextTiaoOptions{.height = 50, .fontsize = 26, .color = HIGHLIGHT});

    createTf(*this, {LEFT, DESCRIPTION.y - 40, 200, 36}, "活动描述：", LABEL);
    place<ScaleIcon>(DESCRIPTION.origin(), "panel_text_di", DESCRIPTION.width, DESCRIPTION.height);
    createTf(*this, DESCRIPTION_TEXT, std::move(description),
             {.size = 24, .hAlign = HAlign::Left, .vAlign = VAlign::Top})
        .setLeading(8);

    // The virtual call waits for a tap, when the derived object is complete; called from this
    // constructor, enter would still be pure.
    button = &makePanelBtn(*this, BUTTON, std::move(buttonLabel), [this] { enter(); });
}

DailyYunbiaoDesc::DailyYunbiaoDesc()
    : DailyDesc("护送封神令",
                "帮助姜子牙将封神令护送到西岐封神台，完成护送可以大量声望奖励；"
                "每日可以护送三次，也可以打劫其他玩家的护送三次。",
                "开始护送")
{
}

void DailyYunbiaoDesc::enter()
{
    sendNotification(yuepao::SHOW);
}

DailyWorldbossDesc::DailyWorldbossDesc()
    : DailyDesc("世界BOSS--战纣王",
                withHours(BOSS_HOURS,
                          "天下纷乱，众仙四起，将士们速速出战吧。"
                          "挑战世界BOSS，获得伤害奖励，伤害越高奖励越高；击杀BOSS，还有丰富的击杀奖励！"),
                "进入")
{
    // Ends at x 650, 20 short of the button. The base constructor has already made the button, so
    // its height can be used here.
    status_ = &createTf(*this, {BUTTON.x - 420, BUTTON.y, 400, button->height()}, {},
                        {.size = 24, .hAlign = HAlign::Right, .isFilter = true});
    // The panel keeps this tab while another is shown, so the state is read anew whenever it comes
    // back on stage.
    on(events::ADDED_TO_STAGE, *this, [this] { updateState(); });
}

// A state other than the three known ones puts out the light but leaves the status text and a
// running countdown as they were.
void DailyWorldbossDesc::updateState()
{
    const int state = dataProxy().worldBossModel().state;
    if (state == BOSS_COMING || state == BOSS_FIGHTING)
        button->showWhiteLight();
    else
        button->hideWhiteLight();

    if (state == BOSS_COMING) {
        // Cancelled first, so that repeated updates in the coming state leave one frame callback
        // running, not several.
        countdown_.cancel();
        countdown_ = onFrame([this](double) { countDown(); });
        countDown();
    } else if (state == BOSS_IDLE || state == BOSS_FIGHTING) {
        countdown_.cancel();
        status_->setText(state == BOSS_IDLE ? "状态：还未开始" : "状态：正在战斗中");
    }
}

void DailyWorldbossDesc::countDown()
{
    // A start time already past counts as 0, which shows zero once and ends the countdown. The
    // text then stays until updateState finds a new state.
    const std::int64_t left = std::max<std::int64_t>(dataProxy().worldBossModel().phaseSecondsLeft(), 0);
    status_->setText("BOSS战还有" + getFont(CommonUtil::parseTime(left, 2), 24, "#00ff00") + "开始");
    if (left == 0)
        countdown_.cancel();
}

void DailyWorldbossDesc::enter()
{
    const int state = dataProxy().worldBossModel().state;
    if (state == BOSS_IDLE)
        simpleTip("世界BOSS还没有开始<br>" + getFont(BOSS_HOURS, 22, HIGHLIGHT), {.dey = 3000ms});
    else if (state == BOSS_COMING && dataProxy().worldBossModel().phaseSecondsLeft() > 0)
        simpleTip(CommonUtil::parseTime(dataProxy().worldBossModel().phaseSecondsLeft(), 2) + "后开始");
    else if (state == BOSS_FIGHTING)
        sendNotification(worldboss::ENTER_INTO);
}

DailyBoxFightDesc::DailyBoxFightDesc()
    : DailyDesc("宝箱争夺战",
                withHours("每天世界BOSS结束后（13:30，20:30）",
                          "纣王被消灭后所遗留的宝箱，里面藏着很多的奇珍异宝。"
                          "英雄们，将凭借自己的实力来开启这些宝箱，并获得里面的宝贝。"),
                "进入")
{
}

void DailyBoxFightDesc::enter()
{
    sendNotification(worldboss::GOTO_BOX_FIGHT);
}

} // namespace tessarune
