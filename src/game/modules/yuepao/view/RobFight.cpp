/*
 * Plays a duel from a given result: the figures close in for one second, the winner strikes, and
 * at 1.75 seconds the figures give way to a verdict and a line of text. `show` settles the result,
 * the kind of duel and the opponent up front, and the delayed steps read them from the members.
 * The opponent comes from the request or, failing that, from the target stored in the model.
 */
#include "game/modules/yuepao/view/RobFight.h"

#include "game/global/Kit.h"
#include "game/modules/fight/view/FightHero.h"
#include "game/modules/yuepao/model/YuePaoModel.h"

namespace tessarune {

namespace {

constexpr double START_INSET = 100;
constexpr double HALF_GAP = 48;
constexpr double FLOOR_Y = SCREEN.height / 2 + 40;
constexpr double VERDICT_BOTTOM = SCREEN.height / 2 - 30;
constexpr Rect LINE{SCREEN.width / 2 - 256, VERDICT_BOTTOM + 20, 512, 64};
constexpr int LEVELS_PER_QUALITY = 20;

DuelOpponent robTarget()
{
    const YuePaoModel& model = dataProxy().yuepaoModel();
    return {model.currentRobTargetName, model.currentRobTargetAvatar, model.currentRobTargetLv};
}

} // namespace

void RobFight::show(const DuelRequest& request)
{
    won_ = request.result == DuelRequest::WON;
    isEscortRob_ = request.type == DuelRequest::ESCORT_ROB;
    // The opponent is kept as a copy, so a new target in the model does not change the name shown
    // at the end.
    opponent_ = request.other.value_or(robTarget());

    resources().hold(*this, {"ui_fight", "beAttacked"});
    add<Veil>(0.7);
    const RoleVo& me = *dataProxy().mainRoleVo;
    mine_ = &addFighter({globals().masterName, me.getAvatarId(), me.getLevel()}, me.job, "R", START_INSET);
    theirs_ = &addFighter(opponent_, 0, "L", SCREEN.width - START_INSET);

    // The figures start 100 in from either edge and stop 48 either side of the centre, 96 apart,
    // just as the strike is due.
    tween(*mine_, 1s).xTo(SCREEN.center().x - HALF_GAP);
    tween(*theirs_, 1s).xTo(SCREEN.center().x + HALF_GAP);
    delayCall(*this, 1s, [this] { strike(); });
    delayCall(*this, 1.75s, [this] { showOutcome(); });
}

FightHero& RobFight::addFighter(const DuelOpponent& who, int job, std::string_view facing, double x)
{
    // Both figures carry the player's own uid and sex; name, avatar, level and job come from the
    // arguments.
    const RoleVo& me = *dataProxy().mainRoleVo;
    const auto record = std::make_shared<FightRoleVo>(me.uid, who.name.plain(), me.sex, job);
    record->setLevel(who.lv);
    record->setAvatarId(who.avatar);
    // One step for every 20 levels: level 45 gives 45 / 20 + 1 = 3.
    record->setQuality(who.lv / LEVELS_PER_QUALITY + 1);
    // So that its bar shows full.
    record->hp = record->maxHp = 1;

    auto& fighter = place<FightHero>({x, FLOOR_Y}, record, facing);
    fighter.setState("R", facing);
    return fighter;
}

void RobFight::strike()
{
    FightHero& loser = won_ ? *theirs_ : *mine_;
    (won_ ? mine_ : theirs_)->attack();
    loser.setState("S");
    // The sign goes with the loser: -1 for the figure on the right, 1 for the one on the left.
    loser.beBack(won_ ? -1 : 1);
}

void RobFight::showOutcome()
{
    mine_->dispose();
    theirs_->dispose();

    Icon& verdict = add<Icon>(won_ ? "fight_win" : "fight_fail");
    // The bottom edge is fixed, so the text below keeps its distance whatever the picture's
    // height.
    verdict.setY(VERDICT_BOTTOM - verdict.height());
    verdict.centerX(SCREEN.center().x);
    verdict.setTouchable(false);
    createTf(*this, LINE, outcomeText(), {.size = 26, .color = 0xFFFF00, .isFilter = true});

    // Taps are listened for only from here on, so the duel cannot be cut short by one.
    on(events::TOUCH, *this, [this](const Touch& touch) {
        if (touch.ended())
            emit(events::COMPLETE);
    });
    // An escort rob waits for a tap; other duels also end by themselves, 4.75 seconds after
    // `show`.
    if (!isEscortRob_)
        delayCall(*this, 3s, [this] { emit(events::COMPLETE); });
}

std::string RobFight::outcomeText() const
{
    if (isEscortRob_) {
        // The amount is read only now, so it has to be in the model by the time the verdict
        // appears.
        return won_ ? fmt::format("打劫成功，抢走了{}点声望", dataProxy().yuepaoModel().currentRobedMeili)
                    : "可惜，打劫失败了";
    }
    const std::string name = opponent_.name.markup();
    return won_ ? "成功击杀" + name : "袭击失败,反而被" + name + "击杀";
}

} // namespace tessarune
