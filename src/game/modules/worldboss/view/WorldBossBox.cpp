/*
 * Draws one spot of the box fight and sends the requests its button stands for. The owner first
 * calls `showOpened`, then `placeBox` if a box lies on this cell, then `showWithoutOpener` and,
 * for a box being opened, `showOpener`. The picture's visibility marks whether a box is present,
 * and the two opener methods do nothing without it. While there is an opener, a timer moves the
 * bar and reports the end of the opening.
 */
#include "game/modules/worldboss/view/WorldBossBox.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/roleinfo/model/RoleVo.h"
#include "game/modules/scene/model/SceneUtil.h"

namespace tessarune {

namespace {

constexpr double STAND_TOP = -28;
constexpr Point BOX_CENTRE{0, -48};
constexpr Rect PLATE{-84, -214, 168, 70};
constexpr Point BAR_CENTRE{0, -130};
constexpr double BUTTON_TOP = 56;
constexpr Rect MINE_LINE{-80, 114, 160, 28};

} // namespace

WorldBossBox::WorldBossBox(std::string key) : key_(std::move(key))
{
    place<Icon>({0, STAND_TOP}, "taizi").centerX(0);
    picture_ = &add<Icon>("boss_box");
    picture_->centerAt(BOX_CENTRE);

    plate_ = &add();
    plate_->place<Icon>(PLATE.origin(), "box_zi_di");
    label_ = &createTf(*plate_, PLATE.inflated(-4));
    bar_ = &add<ProgressBar>("box_cd_di", "box_cd_tiao", "");
    bar_->centerAt(BAR_CENTRE);

    button_ = &makeSingleBtn(*this, {0, BUTTON_TOP}, {}, [this] { onButton(); });
    button_->centerX(0);
    mineLine_ = &createTf(*this, MINE_LINE, "您正在开启", {.color = 0x00FF00, .isFilter = true});
    showOpened();
}

void WorldBossBox::showOpened()
{
    boxUid_.clear();
    picture_->setVisible(false);
    plate_->setVisible(true);
    label_->setText("已被开启");
    bar_->setVisible(false);
    button_->setVisible(false);
    mineLine_->setVisible(false);
}

void WorldBossBox::placeBox(const SceneBoxVo& box)
{
    box_ = box;
    boxUid_ = box.uid;
    picture_->setVisible(true);
}

void WorldBossBox::showWithoutOpener()
{
    // An empty stand keeps its "已被开启" plate; going on would give it a button for a box that is
    // gone.
    if (!picture_->visible())
        return;
    forgetOpener();
    plate_->setVisible(false);
    bar_->setVisible(false);
    button_->setVisible(true);
    button_->label().setText("开启");
    mineLine_->setVisible(false);
}

void WorldBossBox::showOpener(const GatherEntry& opener)
{
    if (!picture_->visible())
        return;
    // Must be set before the timer starts, as `tick` reads it unchecked. `forgetOpener` likewise
    // drops both together.
    opener_ = opener;
    const bool isMine = opener.uid == globals().mainRoleUid();
    plate_->setVisible(true);
    writeName();
    bar_->setVisible(true);
    bar_->updateValue(opener.secondsSpent(), opener.need);
    button_->setVisible(true);
    button_->label().setText(isMine ? "停止开启" : "挑战");
    mineLine_->setVisible(isMine);
    ticking_ = TimerCall::registerCall(*this, [this] { tick(); });
}

void WorldBossBox::forgetOpener()
{
    opener_.reset();
    ticking_.cancel();
}

void WorldBossBox::refreshName()
{
    // A name once written stays while its player is away from the map.
    if (opener_ &&
        (opener_->uid == globals().mainRoleUid() || dataProxy().sceneRoleMap.containsKey(opener_->uid)))
        writeName();
}

void WorldBossBox::writeName()
{
    // Stays empty if the player is not on the map; the second line of the label is written all the
    // same.
    PlayerText name;
    if (opener_->uid == globals().mainRoleUid())
        name = globals().masterName;
    else if (const auto role = dataProxy().sceneRoleMap.getValue(opener_->uid))
        name = role->getRealName();
    label_->setText(getFont(name.markup(), 24, "#ffff00") + "<br>正在开启");
}

void WorldBossBox::tick()
{
    const int spent = opener_->secondsSpent();
    bar_->updateValue(spent, opener_->need);
    // The bar has to pass `need`, not just reach it: with `need` 30 the request goes out at 31
    // seconds. The timer is cancelled first, so later ticks don't repeat it.
    if (spent <= opener_->need)
        return;
    ticking_.cancel();
    connection().send(protocol::FinishOpeningBox{box_->uid});
}

void WorldBossBox::onButton()
{
    // The flag covers all spots, so while the main role opens a box, the button of another spot
    // also asks whether to stop, rather than challenging or opening there.
    if (dataProxy().worldBossModel().isMineGahterIng)
        Comfir::ins().show(*this, "", "确定退出，并停止开启宝箱吗？", SceneUtil::moveAsetp);
    else if (!box_)
        simpleTip(Lang::jj("box_is_none"));
    else if (opener_)
        connection().send(protocol::AttackBoxOpener{opener_->uid});
    else
        connection().send(protocol::BeginOpeningBox{box_->uid});
}

} // namespace tessarune
