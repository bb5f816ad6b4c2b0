/*
 * Spends souls on a hero's experience, chosen by hand or taken in list order. show has to set the
 * hero first, since the level check, the forecast and the requests read roleVo_. absorbSelected
 * and absorbForNextLevel fill xihunQueue_; sendNext then sends one entry and schedules itself
 * again every 0.4 s until the queue is empty. As long as entries wait, updateHuns leaves the list
 * alone, so the icons keep their places during a run.
 */
#include "game/modules/roleinfo/view/RoleXiHunPanel.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/guide/model/BaseGuide.h"
#include "game/modules/heros/view/HeroHeadIcon.h"
#include "game/modules/roleinfo/Notifications.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "game/modules/roleinfo/view/HunIcon.h"
#include "game/modules/roleinfo/view/RoleXihunPanelInfo.h"
#include "platform/formats/Convert.h"
#include "protocol/tavern.h"

#include <algorithm>

namespace tessarune {

namespace {

constexpr Point HERO_COLUMN{20, 66};
constexpr Rect SOUL_BOX{420, 66, 626, 472};
constexpr Rect CAPTION{SOUL_BOX.x, SOUL_BOX.y + 8, SOUL_BOX.width, 36};
// Comes to 590 by 402; the sixth column starts at 500.
constexpr Rect LIST{SOUL_BOX.x + 21, SOUL_BOX.y + 60, SOUL_BOX.width - 36, SOUL_BOX.height - 70};
constexpr int COLUMNS = 6;
// Six columns 125 apart would run 689 points wide, past the screen's edge beside the hero column.
constexpr Point SOUL_PITCH{100, 150};
constexpr Point FIRST_BUTTON{458, 546};
constexpr Point BUTTON_PITCH{200, 0};

constexpr std::size_t MOST_LISTED = 100;
constexpr int MOST_SELECTED = 15;
constexpr std::size_t MOST_AUTOMATIC = 31;
constexpr Seconds SEND_PACE = 0.4s;
constexpr std::int64_t EFFECT_REST_MILLIS = 1000;

} // namespace

Node& RoleXiHunPanel::layer() const
{
    return layers().getPopUiLayer();
}

void RoleXiHunPanel::initUi()
{
    resources().hold(*this, {"icon_hun", "ui_xihun", Constants::EFFECT_EQUIP_UP, "level_up"});
    BasePanel::initUi();
    infoPanel_ = &place<RoleXihunPanelInfo>(HERO_COLUMN);
    place<ScaleIcon>(SOUL_BOX.origin(), "panel_heidi", SOUL_BOX.width, SOUL_BOX.height);
    createTf(*this, CAPTION, "吞噬魂魄获取经验（显示限制：只显示前100颗）",
             {.color = GameDefaultTheme::COLOR_GRADE});
    list_ = &place<ScrollPanel>(LIST.origin(), ScrollPanel::VERTICAL_ONLY, LIST.width, LIST.height);

    makePanelBtn(*this, FIRST_BUTTON, "购买魂魄", [] { sendNotification(roleinfo::SHOW_SO_HUN); });
    Node& automatic =
        makePanelBtn(*this, FIRST_BUTTON + BUTTON_PITCH, "自动升级", [this] { absorbForNextLevel(); });
    makePanelBtn(*this, FIRST_BUTTON + BUTTON_PITCH * 2, "确定消耗", [this] { absorbSelected(); });

    touchLock_ = &add<Veil>(0);
    touchLock_->setVisible(false);

    registerGuideTarget("BTN_AUTO_CHIHUN", automatic);
    registerGuideTarget("BTN_BACK_CHIHUN", *btnBack);
}

void RoleXiHunPanel::show(std::shared_ptr<RoleVo> role)
{
    roleVo_ = std::move(role);
    // The column takes the record before the list is built, because updateHuns ends in
    // resetPreExp, which reads that record.
    infoPanel_->reset(roleVo_);
    updateHuns();
}

void RoleXiHunPanel::updateHuns()
{
    if (!xihunQueue_.empty())
        return;
    list_->disposeChildren();
    // These point to the icons just disposed and must not outlive them.
    iconArr_.clear();
    for (const SoulObj& soul : dataProxy().jiuguanModel().getSoulObjArr(MOST_LISTED)) {
        // Counted before the icon is added, so the eighth soul has index 7 and goes to column 1 of
        // row 1, at {100, 150}.
        const int index = list_->childCount();
        HunIcon& icon =
            list_->place<HunIcon>({SOUL_PITCH.x * (index % COLUMNS), SOUL_PITCH.y * (index / COLUMNS)}, soul);
        icon.on(events::TRIGGERED, *this, [this, &icon] { toggle(icon); });
        iconArr_.push_back(&icon);
    }
    infoPanel_->resetPreExp(0);
}

void RoleXiHunPanel::updateCurrentRoleInfo()
{
    // Souls go out faster than the effect may repeat: with updates at 0, 400, 800 and 1200 ms it
    // plays at 0 and 1200. The empty timer lets the very first one through.
    if (!mcTimer_ || millis() - *mcTimer_ > EFFECT_REST_MILLIS) {
        mcTimer_ = millis();
        ToolTip::playEffect(*infoPanel_->iconHead, Constants::EFFECT_EQUIP_UP, {.fps = 12});
        resources().playEffectSound(Constants::SOUND_STRENTH);
    }
    // sendNext notes oldLv just before each request, so a higher level here means the hero has
    // risen since the last one was sent.
    if (roleVo_->oldLv < roleVo_->getLevel())
        ToolTip::playEffect(*infoPanel_, "level_up", {.fps = 10, .offset = {0, 20}});
    infoPanel_->reset(roleVo_);
}

void RoleXiHunPanel::toggle(HunIcon& icon)
{
    // The limit holds back only a new choice; a chosen soul can still be put back when 15 are
    // selected.
    if (!icon.isSelect() && std::ranges::count_if(iconArr_, &HunIcon::isSelect) >= MOST_SELECTED)
        return simpleTip("一次最多选择15个魂魄");
    icon.setIsSelect(!icon.isSelect());

    std::int64_t pending = 0;
    for (const HunIcon* each : iconArr_)
        pending += each->isSelect() ? each->exp() : 0;
    infoPanel_->resetPreExp(pending);
}

bool RoleXiHunPanel::checkLevel()
{
    if (roleVo_->getLevel() < globals().mainRoleLv())
        return true;
    // A refusal also drops the selection.
    for (HunIcon* icon : iconArr_)
        icon->setIsSelect(false);
    simpleTip("武将等级" + getFont("不能超过主人等级", 22, "#00ff00"), {.dey = 3000ms});
    return false;
}

void RoleXiHunPanel::absorbSelected()
{
    if (!checkLevel())
        return;
    // Entries are gathered in list order but sent from the back, so the last selected icon goes
    // first. With none selected, sendNext returns at once.
    for (const HunIcon* icon : iconArr_) {
        if (icon->isSelect())
            xihunQueue_.push_back({icon->data(), icon->stageBounds()});
    }
    sendNext();
}

void RoleXiHunPanel::absorbForNextLevel()
{
    if (!checkLevel())
        return;
    std::int64_t missing = std::int64_t{CommonUtil::getLevelMaxExp(roleVo_->getLevel())} - roleVo_->exp;
    for (const HunIcon* icon : iconArr_) {
        xihunQueue_.push_back({icon->data(), icon->stageBounds()});
        missing -= icon->exp();
        // Stops only below zero: with 60 points missing and souls of 30 each, the second brings it
        // to 0 and a third is still queued. Otherwise the run ends at 31 souls or at the end of
        // the list.
        if (missing < 0 || xihunQueue_.size() == MOST_AUTOMATIC)
            break;
    }
    sendNext();
}

void RoleXiHunPanel::sendNext()
{
    if (xihunQueue_.empty())
        return;
    // Asked again before each soul, since those already sent may have raised the hero to the main
    // role's level.
    if (checkLevel()) {
        const QueuedSoul next = xihunQueue_.back();
        xihunQueue_.pop_back();
        CommonUtil::flyIconPoint(next.from, infoPanel_->iconHead->stageBounds());
        roleVo_->oldLv = roleVo_->getLevel();
        connection().send(protocol::AbsorbSouls{roleVo_->uid, toInt(next.soul.key), next.soul.num});
    } else {
        // No further count will arrive to take the spent souls off the list.
        xihunQueue_.clear();
        // Works only because the queue was cleared first; with entries waiting, updateHuns would
        // return without listing anything.
        updateHuns();
    }
    // After the last or only soul the queue is empty, so the veil is hidden and no further call is
    // scheduled.
    touchLock_->setVisible(!xihunQueue_.empty());
    if (!xihunQueue_.empty())
        delayCall(*this, SEND_PACE, [this] { sendNext(); });
}

} // namespace tessarune
