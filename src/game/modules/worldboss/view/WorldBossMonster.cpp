/*
 * Shows one monster on its stand and starts the fight against it. The constructor fixes the looks
 * from its slot, while `update` changes the data, the bar and whether the monster is seen.
 * `fightAuto` serves both the button and the automatic fight, and attacks the `groupId` of the
 * latest update.
 */
#include "game/modules/worldboss/view/WorldBossMonster.h"

#include "game/global/Kit.h"
#include "game/global/socket/SocketManager.h"
#include "game/modules/fight/Notifications.h"
#include "game/modules/fight/command/FightConfig.h"
#include "game/modules/fightend/Notifications.h"
#include "game/modules/fightend/model/ResultContinueHelper.h"
#include "game/modules/roleinfo/Notifications.h"

namespace tessarune {

namespace {

constexpr double BOSS_SCALE = 1.5;
constexpr double STAND_RISE = 28;
constexpr double BUTTON_TOP = 84;
constexpr double FIGURE_FPS = 8;

} // namespace

WorldBossMonster::WorldBossMonster(const MonsterGroupVo& slot) : data_(slot)
{
    const double scale = slot.isBoss ? BOSS_SCALE : 1;
    Icon& stand = place<Icon>({0, -STAND_RISE * scale}, "taizi");
    stand.setScale(scale);
    stand.centerX(0);

    // Has to exist before `addFigure`, which adds the figure to it.
    living_ = &add();
    // Negative, as y grows downwards: the bar and the name are placed above the head by it.
    // Without a figure it is 0, and they sit just over the stand.
    const double top = -addFigure();
    hpBar_ = slot.isBoss ? &living_->add<ProgressBar>("hp_di_boss", "hp_boss", "")
                         : &living_->add<ProgressBar>("hp_di_xiao_boss", "hp_xiao_boss", "");
    hpBar_->centerAt({0, top - 16});
    createTf(*living_, {-80, top - 70, 160, 42}, slot.name,
             {.size = slot.isBoss ? 34 : 24, .color = slot.isBoss ? 0xFF4030 : WHITE})
        .setFilter(GameDefaultTheme::BLACK_FILTERS);
    makeSingleBtn(*living_, {0, BUTTON_TOP}, {.label = "挑战"}, [this] { fightAuto(); }).centerX(0);
    update(slot);
}

double WorldBossMonster::addFigure()
{
    const std::string atlas = std::to_string(data_.avatar);
    resources().hold(*this, atlas);
    const auto figure = CommonUtil::makeFrameClip(atlas, {}, FIGURE_FPS);
    const std::vector<Texture> standing = resources().getTextures(atlas, "SR");
    if (!figure || standing.empty())
        return 0;
    const double scale = data_.isBoss ? BOSS_SCALE : 1;
    figure->centerPivot();
    figure->setScale(scale);
    figure->setTouchable(false);
    // The figure is centred on the origin, so its feet stand there. For a canvas 400 high whose
    // trimmed picture starts at 60, the height is 200 - 60 = 140, or 210 for the boss.
    living_->addChild(figure);
    // The feet are at the middle of the canvas.
    return (standing.front().height() / 2 - standing.front().trimmed().y) * scale;
}

void WorldBossMonster::update(const MonsterGroupVo& slot)
{
    data_ = slot;
    hpBar_->updateValue(slot.hp, slot.max);
    living_->setVisible(slot.hp > 0);
}

void WorldBossMonster::fightAuto() const
{
    // Keeps a second press, or an automatic attack during a fight, from sending another request.
    // `beginFight` and the notifications come before the request, so the fight is prepared when an
    // answer arrives.
    if (fightConfig().isFighting())
        return;
    fightConfig().beginFight();
    sendNotification(roleinfo::SAVE_OLD_EXP);
    sendNotification(fight::DATA, "worldbossfightbg");
    sendNotification(fightend::SET_CONTINUE_CMD, ResultContinueHelper(ResultContinueHelper::TRIG_WORLD_BOSS));
    connection().send(protocol::AttackBoss{data_.groupId});
}

} // namespace tessarune
