/*
 * Carries a replay from placement to its end. initScene enters the combatants in two maps, by uid
 * and by side and index; initRun walks the newcomers in; start queues the steps, shows the debut
 * effects and then sets up a frame callback that takes one step whenever the interval has passed.
 * These callbacks belong to playback_, so resetting that scope stops them together. endAnimate
 * closes the replay and raises COMPLETE, whether the steps ran out or the skip button was pressed;
 * halt clears it silently.
 */
#include "game/modules/fight/view/FightSceneWindow.h"

#include "game/global/Kit.h"
#include "game/modules/fight/view/FightHero.h"
#include "game/modules/fight/view/FightRoundPanel.h"
#include "game/modules/fight/view/FightSkillReport.h"
#include "game/modules/fight/view/LandscapeScene.h"
#include "platform/runtime/Timers.h"

#include <algorithm>

namespace tessarune {

namespace {

// A newcomer starts this far behind its own tile: an attacker with fightX 10 starts at tile 3, a
// defender with fightX 30 at tile 37.
constexpr int WALK_IN_TILES = 7;
/// How far a combatant moves up for each empty column before it.
constexpr int CLOSE_UP_TILES = 3;
constexpr Point SKIP_CORNER{SCREEN.width - 200, SCREEN.height - 90};

// A place on one side's grid of three columns: index % 3 is the column, counted from the front, so
// 0, 3 and 6 share the front one.
struct Position {
    bool isAtk;
    int index;
};

/// The front columns, then the back columns.
constexpr Position DEBUT_ORDER[] = {{true, 0}, {true, 3}, {true, 6}, {false, 0}, {false, 3}, {false, 6},
                                    {true, 1}, {true, 4}, {true, 7}, {false, 1}, {false, 4}, {false, 7}};

int forwardOf(const FightRoleVo& role)
{
    return role.isAtk ? 1 : -1;
}

// The places lie on the hero's own side. An unlisted type gives none, yet showDebut still spends
// its 0.3 seconds on it if it is above zero.
std::vector<int> debutIndices(const FightRoleVo& role)
{
    switch (role.getDebutTargetType()) {
    case 1:
        return {role.positon};
    case 2:
        return {0, 3, 6};
    case 3:
        return {1, 4, 7};
    case 4:
        return {0, 3, 6, 1, 4, 7};
    }
    return {};
}

void refresh(FightHero& hero)
{
    if (hero.getFightRoleVo().isHougong)
        return;
    hero.updateHpBar();
    hero.setQi(hero.getFightRoleVo().nvqi);
    hero.clearBuffs();
}

} // namespace

FightSceneWindow::FightSceneWindow()
    : landScene_(&add<LandscapeScene>(true)), roundPanel_(&add<FightRoundPanel>())
{
    roundPanel_->setVisible(false);
}

void FightSceneWindow::onDispose()
{
    halt();
    music_.endSound();
}

FightHero* FightSceneWindow::heroOf(const std::string& uid) const
{
    return roleMap_.getOr(uid).get();
}

FightHero* FightSceneWindow::heroAt(bool isAtk, int index) const
{
    return posRoleMap_.getOr(FightRoleVo::culPoskey(isAtk, index)).get();
}

void FightSceneWindow::initHougong(std::optional<std::string> ahg, std::optional<std::string> dhg)
{
    ahg_ = std::move(ahg);
    dhg_ = std::move(dhg);
}

void FightSceneWindow::initScene(std::vector<std::shared_ptr<FightRoleVo>> roles)
{
    halt();
    // Moved aside so that heroOf sees only the new cast; the last loop relies on this to find
    // sprites that were dropped or replaced.
    const auto earlier = std::exchange(roleMap_, {});
    posRoleMap_.clear();
    newManArr_.clear();
    dieArray_.clear();

    std::string bossName;
    std::string defenderName;
    // Per-frame depth sorting begins only with the clock, so newcomers are added with the hindmost
    // row first.
    std::ranges::stable_sort(roles, {}, &FightRoleVo::fightY);
    for (const auto& role : roles) {
        if (role->isBoss)
            bossName = role->name();
        // A dead hero is not reused: its uid gets a fresh sprite, and the old one is disposed
        // below because the pointers differ.
        FightHero* hero = earlier.getOr(role->uid).get();
        if (hero && !hero->isDie()) {
            hero->setFightRoleVo(role);
        } else {
            hero = &addHero(role);
            if (!role->isAtk)
                defenderName = role->name();
        }
        refresh(*hero);
        roleMap_.put(role->uid, hero);
        posRoleMap_.put(role->posKey(), hero);
    }
    for (const auto& [uid, hero] : earlier) {
        if (hero.get() != heroOf(uid))
            hero.dispose();
    }

    landScene_->camera().center();
    if (const std::string& enemy = bossName.empty() ? defenderName : bossName; !enemy.empty())
        roundPanel_->showEnemyName(enemy);
}

FightHero& FightSceneWindow::addHero(const std::shared_ptr<FightRoleVo>& role)
{
    std::shared_ptr<FightHero> hero;
    if (role->isHougong) {
        hero = makeNode<NvpuHero>(role, role->currentDirection);
        hero->showFootEffect("nvpu_jiaodi");
    } else {
        hero = makeNode<FightHero>(role, role->currentDirection, config().fightShowName);
    }
    hero->on(events::CLOSE, *this, [this, &fallen = *hero] { onRoleDieClose(fallen); });
    hero->setPosition(
        FightConst::Tile{role->fightX - WALK_IN_TILES * forwardOf(*role), role->fightY}.pixel());
    landScene_->addSprite(*hero);
    newManArr_.push_back(role->uid);
    return *hero;
}

void FightSceneWindow::showRoundPanel()
{
    roundPanel_->centerX(SCREEN.center().x);
    roundPanel_->setVisible(true);
}

bool FightSceneWindow::isColumnEmpty(bool isAtk, int column) const
{
    return !heroAt(isAtk, column) && !heroAt(isAtk, column + 3) && !heroAt(isAtk, column + 6);
}

// A maid's index falls in the front column, so she never moves up.
int FightSceneWindow::emptyColumnsBefore(const FightRoleVo& role) const
{
    // For index 5 the column is 2, so columns 0 and 1 are tested; if only column 0 is empty, the
    // result is 1.
    int empty = 0;
    for (int column = 0; column < role.positon % 3; ++column)
        empty += isColumnEmpty(role.isAtk, column) ? 1 : 0;
    return empty;
}

// Empties the list of newcomers, so a second call moves nobody and returns zero. With two empty
// columns ahead, a hero walks 7 + 6 = 13 tiles in 1.0 second instead of 7 in 0.8.
Seconds FightSceneWindow::initRun()
{
    Seconds longest = 0s;
    for (const std::string& uid : std::exchange(newManArr_, {})) {
        FightHero* hero = heroOf(uid);
        if (!hero)
            continue;
        const FightRoleVo& role = hero->getFightRoleVo();
        const int gaps = emptyColumnsBefore(role);
        const Seconds time = 0.8s + gaps * 0.1s;
        hero->moveToTileInFight({role.fightX + gaps * CLOSE_UP_TILES * forwardOf(role), role.fightY}, time);
        longest = std::max(longest, time);
    }
    return longest;
}

void FightSceneWindow::start(std::vector<FightActionVo> steps)
{
    halt();
    std::ranges::move(steps, std::back_inserter(roundArray_));
    showDebut(0);
}

// Shows the next debut at or after `visit` and calls itself again 0.3 seconds later. Places
// without one cost no time: with two debuts in all, the clock starts after 0.6 seconds.
void FightSceneWindow::showDebut(std::size_t visit)
{
    for (; visit < std::size(DEBUT_ORDER); ++visit) {
        const FightHero* hero = heroAt(DEBUT_ORDER[visit].isAtk, DEBUT_ORDER[visit].index);
        if (!hero || hero->getFightRoleVo().getDebutTargetType() <= 0)
            continue;
        const FightRoleVo& role = hero->getFightRoleVo();
        for (FightHero* target : getDebutTarget(role))
            target->showBuffZiEffect({}, true, FightConst::getDebutZi(role.getDebutAttributKey()));
        delayCall(playback_, 0.3s, [this, visit] { showDebut(visit + 1); });
        return;
    }
    startClock();
}

std::vector<FightHero*> FightSceneWindow::getDebutTarget(const FightRoleVo& role) const
{
    std::vector<FightHero*> targets;
    for (const int index : debutIndices(role)) {
        if (FightHero* target = heroAt(role.isAtk, index))
            targets.push_back(target);
    }
    return targets;
}

void FightSceneWindow::startClock()
{
    // Backdated by a whole interval, so the first step does not wait 1.1 seconds.
    lastStepTime_ = millis() - ROUND_TIMES;
    clock_ = everyFrame(playback_, [this](double) { tick(); });
    landScene_->setDepthSort(true);
    // Bound to playback_, so a replay that ends sooner never shows the button.
    delayCall(playback_, 5s, [this] { showJumbBtn(); });
}

void FightSceneWindow::tick()
{
    if (millis() - lastStepTime_ <= ROUND_TIMES)
        return;
    // Counted from now, not from the time the step was due, so a long frame delays later steps
    // instead of bunching them.
    lastStepTime_ = millis();
    if (!play()) {
        clock_.cancel();
        delayCall(playback_, 0.2s, [this] { endAnimate(); });
    }
}

/// Takes one step; false when none is left.
bool FightSceneWindow::play()
{
    // Hit points are absolute, so after dropped frames a skill must not be overtaken by the next step.
    landSkill();
    // Runs after landSkill, whose targets must still be on the field, and before the check for an
    // empty queue, so that the last step's deaths are played too.
    for (const std::string& uid : std::exchange(dieArray_, {}))
        die(uid);
    if (roundArray_.empty())
        return false;

    // The step is moved into currentRound_ because the reference must outlive the pop_front below.
    const FightActionVo& step = currentRound_.emplace(std::move(roundArray_.front()));
    roundArray_.pop_front();
    roundPanel_->showRoundNum(step.round);
    if (step.isSkill()) {
        const FightHero* actor = heroOf(step.id);
        banner_ = FightSkillReport::reportSkillName(
            step.useSkillId, actor ? std::optional(actor->localToStage({})) : std::nullopt);
    }
    roleDoAction(step);
    checkBlack(step);
    return true;
}

void FightSceneWindow::showJumbBtn()
{
    SingleButton& button = makeSingleBtn(layers().getTipsLayer(), SKIP_CORNER, {.label = "跳过"});
    button.onTriggered(*this, [this] { onJump(); });
    button.setClickSound(false);
    button.setAlpha(0);
    tween(button, 0.2s).xTo(SKIP_CORNER.x + 20).fadeTo(1);
    // The button lies on the tips layer, not in this window, so halt and endAnimate need this
    // reference to remove it.
    btnJump_ = button;
}

void FightSceneWindow::onJump()
{
    // The stand at the end would cut a cast short before its release, so its blow lands now.
    landSkill();
    remvoeAllDies();
    endAnimate();
}

void FightSceneWindow::endAnimate()
{
    playback_.reset();
    currentRound_.reset();
    btnJump_.dispose();
    landScene_->setDepthSort(false);
    for (const auto& [uid, hero] : roleMap_) {
        if (hero)
            hero->stand();
    }
    // Raised last, so that a listener can begin another replay without the lines above undoing it.
    emit(events::COMPLETE);
}

// Both initScene and start begin with this, so it must also work when nothing is playing. It
// leaves the combatants and the music alone; onDispose ends the music itself.
void FightSceneWindow::halt()
{
    playback_.reset();
    skillCues_.reset();
    skillInFlight_.reset();
    currentRound_.reset();
    roundArray_.clear();
    btnJump_.dispose();
    banner_.dispose();
}

} // namespace tessarune
