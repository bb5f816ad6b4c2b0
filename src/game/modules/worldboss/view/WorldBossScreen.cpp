/*
 * Runs the boss screen: six monsters in a scrolling row, the phase status, the ranking and the
 * automatic fight. The stands are built once from a fixed table, and `updateMonsters` then fills
 * in what the server reports for each type. Changes to the cooldown and the tick box lead to
 * `autoFight`, which checks all its conditions itself, so it may be called at any time. The
 * automatic choice lives in `FightConst`, outside the screen, and `setup` restores the tick from
 * it.
 */
#include "game/modules/worldboss/view/WorldBossScreen.h"

#include "game/global/Kit.h"
#include "game/modules/fight/model/FightConst.h"
#include "game/modules/worldboss/view/WorldBossHurtBang.h"
#include "game/modules/worldboss/view/WorldBossMonster.h"
#include "platform/controls/CheckBox.h"

namespace tessarune {

namespace {

constexpr Rect MONSTERS{0, 60, 1066, 486};
constexpr double STAND_Y = 330;
constexpr Rect STATUS{746, 44, 306, 40};
constexpr Point REWARDS_BUTTON{110, 566};
constexpr Point HURT_BANG{16, 92};
constexpr Point AUTO_FIGHT_BOX{850, 566};

struct Place {
    int type;
    const char* name;
    int avatar;
    double x;
};

// The boss stands in the middle of the screen; the last minion waits just past its right edge, whole, for the
// row to be scrolled, since a sliver of its stand and button would read as broken.
constexpr int BOSS = 0;
constexpr Place PLACES[] = {{1, "朱厌甲", 3811, 124}, {2, "朱厌乙", 3811, 306}, {BOSS, "纣王", 3709, 533},
                            {3, "朱厌丙", 3811, 760}, {4, "朱厌丁", 3811, 942}, {5, "朱厌丑", 3811, 1152}};

WorldBossModel& model()
{
    return dataProxy().worldBossModel();
}

} // namespace

WorldBossScreen::WorldBossScreen() : WorldBossMap(MONSTERS)
{
    addMonsters();
    status_ = &createTf(*this, STATUS, "", {.size = 24});
    makeSingleBtn(*this, REWARDS_BUTTON, {.skin = "button_2_normal", .label = "查看奖励"},
                  [this] { toggleHurtBang(); });
    addAutoFightBox();
}

void WorldBossScreen::addMonsters()
{
    for (const Place& place : PLACES) {
        const MonsterGroupVo slot{.groupId = std::to_string(place.type),
                                  .name = place.name,
                                  .avatar = place.avatar,
                                  .modelId = 1,
                                  .isBoss = place.type == BOSS,
                                  .max = 100};
        monsters_[place.type] = &row().place<WorldBossMonster>({place.x, STAND_Y}, slot);
    }
}

void WorldBossScreen::addAutoFightBox()
{
    autoFightBox_ = &place<CheckBox>(AUTO_FIGHT_BOX);
    const Rect box = autoFightBox_->bounds();
    place<Icon>({box.x + 58, 0}, "zi_fightauto").centerY(box.center().y);
    autoFightBox_->on(CheckBox::CHANGE, *this, [this](bool ticked) {
        // Stored first, because `autoFight` reads it: ticking can start a fight at once, and
        // unticking makes the call return without one.
        FightConst::setAutoFightBoss(ticked);
        autoFight();
    });
}

void WorldBossScreen::setup()
{
    layers().getPopUiLayer().addChild(*this);
    updateMonsters();
    updateFightCD();
    updateStateCdTf();
    autoFightBox_->setSelected(FightConst::isAutoFightBoss());
}

void WorldBossScreen::updateMonsters()
{
    for (const auto& [type, monster] : monsters_) {
        const MonsterGroupVo* reported = model().monsterOfType(type);
        // A type that is not reported keeps its last values. Of a reported one, just these four
        // fields are taken, so the name and avatar from `PLACES` stay.
        if (!reported)
            continue;
        MonsterGroupVo slot = monster->getData();
        slot.groupId = reported->groupId;
        slot.modelId = reported->modelId;
        slot.hp = reported->hp;
        slot.max = reported->max;
        monster->update(slot);
    }
}

void WorldBossScreen::updateStateCdTf()
{
    const int state = model().state;
    if (state == protocol::BossPhase::IDLE) {
        counting_.cancel();
        status_->setText("状态：还未开始");
    } else if (state == protocol::BossPhase::COMING || state == protocol::BossPhase::FIGHTING) {
        // Drops the counter of the previous phase before starting a new one. The direct call below
        // writes the text without waiting for a frame.
        counting_.cancel();
        counting_ = onFrame([this](double) { countDown(); });
        countDown();
    }
}

void WorldBossScreen::countDown()
{
    const std::int64_t left = model().phaseSecondsLeft();
    // The last text stays up until the next phase arrives.
    if (left <= 0)
        return counting_.cancel();
    const std::string time = getFont(CommonUtil::parseTime(left, 2), 24, "#00ff00");
    status_->setText(model().state == protocol::BossPhase::COMING ? "BOSS战还有" + time + "开始"
                                                                  : "BOSS战结束还有" + time);
}

void WorldBossScreen::updateFightCD()
{
    // `reviveSecond` is the value as it arrived and does not shrink. If that time has run out
    // meanwhile, the overlay comes up and completes on its next frame, which leads to
    // `onReviveComplete`.
    if (model().reviveSecond > 0)
        return showRevive();
    hideRevive();
    delayCall(*this, 0.5s, [this] { autoFight(); });
}

void WorldBossScreen::onBack()
{
    // The setting would outlast this screen, so leaving by the back button ends the automatic
    // fight too.
    FightConst::setAutoFightBoss(false);
    emit(events::CLOSE);
}

void WorldBossScreen::onReviveComplete()
{
    if (FightConst::isAutoFightBoss())
        delayCall(*this, 1s, [this] { autoFight(); });
}

void WorldBossScreen::autoFight()
{
    // Checked when the delayed call runs, not when it was planned, as the tick, the phase or the
    // cooldown may have changed in between.
    if (!FightConst::isAutoFightBoss() || model().state != protocol::BossPhase::FIGHTING || isReviveShown())
        return;
    for (const auto& [type, monster] : monsters_) {
        // One attack per call, on the first living monster in the order of the map; with none
        // alive nothing is sent. Overlapping calls start one fight, since `fightAuto` returns
        // while fighting.
        if (monster->getData().hp > 0)
            return monster->fightAuto();
    }
}

void WorldBossScreen::toggleHurtBang()
{
    if (hurtBang_)
        hurtBang_->setVisible(!hurtBang_->visible());
    else
        hurtBang_ = &place<WorldBossHurtBang>(HURT_BANG);
    // The first press creates the list and shows it; later ones hide or show it. It is refreshed
    // either way.
    hurtBang_->bringToFront();
    hurtBang_->update();
}

void WorldBossScreen::updaeHurtBang()
{
    // Before the first press there is no list to refresh. One created later reads the ranking from
    // the model, so nothing is lost.
    if (hurtBang_)
        hurtBang_->update();
}

} // namespace tessarune
