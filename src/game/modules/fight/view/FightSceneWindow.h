#pragma once

#include "core/utils/HashMap.h"
#include "game/modules/fight/model/FightActionVo.h"
#include "game/modules/fight/view/FightMusic.h"
#include "platform/display/Node.h"
#include "platform/runtime/Clock.h"

#include <deque>

namespace tessarune {

class FightHero;
class FightRoleVo;
class FightRoundPanel;
class LandscapeScene;

/// Replays a battle: places the combatants, walks them in, and plays one step after another on a fixed
/// clock. It raises `events::COMPLETE` when the replay has ended or was skipped. The public functions stand
/// in the order of their use, and may be gone through again for another report.
class FightSceneWindow : public Node {
public:
    /// Milliseconds between two steps.
    static constexpr int ROUND_TIMES = 1100;

    FightSceneWindow();

    LandscapeScene& landScene() const { return *landScene_; }
    void initHougong(std::optional<std::string> ahg, std::optional<std::string> dhg);
    /// A combatant that is on the field already keeps its sprite and its place.
    void initScene(std::vector<std::shared_ptr<FightRoleVo>> roles);
    void playFightMusic(bool isBoss) { music_.play(isBoss); }
    void showRoundPanel();
    /// Starts the walk-in and returns how long it takes.
    Seconds initRun();
    void start(std::vector<FightActionVo> steps);
    /// Drops all that is still to be played, without completing.
    void halt();
    void endFightMusic() { music_.fadeOut(); }
    void fightSoundSwitch(bool isOn) { music_.setAudible(isOn); }

    /// Null once it has left the field.
    FightHero* heroOf(const std::string& uid) const;

protected:
    void onDispose() override;

private:
    // Setting the scene.
    FightHero& addHero(const std::shared_ptr<FightRoleVo>& role);
    FightHero* heroAt(bool isAtk, int index) const;
    bool isColumnEmpty(bool isAtk, int column) const;
    int emptyColumnsBefore(const FightRoleVo& role) const;
    void showDebut(std::size_t visit);
    std::vector<FightHero*> getDebutTarget(const FightRoleVo& role) const;

    // The clock.
    void startClock();
    void tick();
    bool play();
    void showJumbBtn();
    void onJump();
    void endAnimate();

    // One step; in FightSceneSteps.cpp.
    void roleDoAction(const FightActionVo& step);
    void doAttack(FightHero& actor, const FightActionVo& step);
    void doSkill(FightHero& actor, const FightActionVo& step);
    void roleUseSkill(FightHero& actor, std::vector<std::string> targets, int effectId,
                      const FightActionVo& step, bool isFloor);
    void releaseSkill(const std::vector<std::string>& targets, int effectId, int facing, bool isFloor);
    void landSkill();
    void doBeHitSomething(const FightActionVo& step, bool isDelayed);
    void showHit(const FightHero& actor, const FightActionVo::Hit& hit, bool isMagic, bool isDelayed);
    void changeHp(FightHero& hero, int hp, bool isMagic, int state);
    void doBuffChangeHp(const std::vector<FightActionVo::Change>& changes);
    void doNuqiChange(const std::vector<FightActionVo::Change>& changes);
    void checkBlack(const FightActionVo& step);
    void die(const std::string& uid);
    void onRoleDieClose(FightHero& hero);
    void remvoeAllDies();

    LandscapeScene* landScene_;
    FightRoundPanel* roundPanel_;
    HashMap<std::string, Ref<FightHero>> roleMap_;
    HashMap<std::string, Ref<FightHero>> posRoleMap_;
    /// Those who have yet to walk in.
    std::vector<std::string> newManArr_;
    /// The dead of this step, whom its later effects can still reach.
    std::vector<std::string> dieArray_;
    std::optional<std::string> ahg_;
    std::optional<std::string> dhg_;

    std::deque<FightActionVo> roundArray_;
    std::optional<FightActionVo> currentRound_;
    /// A skill that has been cast and whose hits have yet to show.
    std::optional<FightActionVo> skillInFlight_;
    std::int64_t lastStepTime_ = 0;
    Scope playback_;
    Scope skillCues_;
    Handle clock_;
    Ref<Node> btnJump_;
    Ref<Node> banner_;
    FightMusic music_;
};

} // namespace tessarune
