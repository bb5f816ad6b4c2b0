// How `FightSceneWindow` shows one step: attacks, skills, their hits, and deaths.

#include "game/global/manager/ResManager.h"
#include "game/global/utils/CommonUtil.h"
#include "game/modules/fight/view/FightHero.h"
#include "game/modules/fight/view/FightSceneWindow.h"
#include "game/modules/fight/view/FloorEffect.h"
#include "game/modules/fight/view/LandscapeScene.h"
#include "platform/formats/Convert.h"

#include <algorithm>

namespace tessarune {

namespace {

using namespace FightConst;

/// The column "playType" of a skill: where its effect plays.
enum PlayType { EACH_TARGET, EACH_TARGET_IN_LINE, FIRST_TARGET, ACTOR, FLOOR };

constexpr int DEFAULT_EFFECT = 8024;
constexpr int MAGIC_HIT = 2;
constexpr int MAGIC_JOB = 5;
constexpr double FLOOR_EFFECT_Y = 14 * LandscapeScene::TILE_HEIGHT;
constexpr double DODGE_DISTANCE = 40;
/// Keeps a second number clear of the first.
constexpr double SECOND_LINE = 40;

void playSkillSound(const FightActionVo& step)
{
    const StaticRow skill = CommonUtil::getSkillObj(step.useSkillId);
    // A step without a skill row gets the sound of a plain blow; a skill whose row names no sound
    // stays silent.
    const std::string sound = skill ? skill.find("sound").value_or("") : "SoundFightPhysics";
    if (!sound.empty())
        resources().playEffectSound(sound);
}

bool shakesTheField(int effectId)
{
    const StaticRow effect = resources().findStaticData("skilleffectconfig", effectId);
    return effect && effect.integer("isShock") == 1;
}

/// Leech and rebound change the record and leave the bar to the next blow.
void showOwnChange(FightHero& actor, int change, double offY)
{
    // The number shows the full change, while the record stops at 0: 30 hit points with a rebound
    // of 50 float -50 and leave 0. The sum is made as a double so that it cannot overflow an int.
    // No death is started here.
    actor.showHpModify(change, false, STATE_NONE, offY);
    actor.setHp(std::max(0, toInt(1.0 * actor.getHp() + change)));
}

} // namespace

void FightSceneWindow::roleDoAction(const FightActionVo& step)
{
    FightHero* actor = step.id.empty() ? nullptr : heroOf(step.id);
    if (!actor)
        return;
    // The stun mark follows the actor's own step: it is renewed while the stun lasts and goes with
    // the first step that is free of it.
    if (step.isStun)
        actor->showHeadBuffMc();
    else
        actor->clearHeadBuffMc();

    if (step.type == TYPE_ATTACK) {
        doAttack(*actor, step);
    } else if (step.type == TYPE_DIE) {
        // Hit points of 0 set the death going and enter the actor in dieArray_, just as a fatal
        // blow does.
        changeHp(*actor, 0, false, STATE_NONE);
        actor->clearBuffs();
        doNuqiChange(step.nuqiChangeList);
    } else if (step.type == TYPE_STAND) {
        actor->removeBuff(step.targetRemoveBuffs);
        doBuffChangeHp(step.buffHpChangeArr);
        doNuqiChange(step.nuqiChangeList);
    }
}

void FightSceneWindow::doAttack(FightHero& actor, const FightActionVo& step)
{
    // Damage from buffs comes before the blow. Steps carry the hit points that remain and not the
    // loss, so the numbers shown depend on the changes being applied in this order.
    doBuffChangeHp(step.buffHpChangeArr);
    actor.setQi(step.qi);
    if (step.isSkill())
        return doSkill(actor, step);
    actor.attack();
    // The hits are resolved as the swing starts; only the flash waits for the weapon to arrive.
    doBeHitSomething(step, true);
    playSkillSound(step);
}

void FightSceneWindow::doSkill(FightHero& actor, const FightActionVo& step)
{
    std::vector<std::string> targets;
    for (const FightActionVo::Hit& hit : step.beAttackedList)
        targets.push_back(hit.uid);
    const int effectId = step.useSkillAvatarId().value_or(0);

    switch (const int playType = step.useSkillPlayType()) {
    case EACH_TARGET:
    case EACH_TARGET_IN_LINE:
        return roleUseSkill(actor, targets, effectId == 0 ? DEFAULT_EFFECT : effectId, step, false);
    case FIRST_TARGET:
    case FLOOR:
        // Without a first target there is nobody to play it on, and so nothing to resolve.
        if (targets.empty())
            return;
        // This limits where the effect plays. The hits still come from the step's full list.
        targets.resize(1);
        return roleUseSkill(actor, targets, effectId, step, playType == FLOOR);
    case ACTOR:
        // Here the actor is its own target, and the equal positions make it face right.
        return roleUseSkill(actor, {step.id}, effectId, step, false);
    }
}

void FightSceneWindow::roleUseSkill(FightHero& actor, std::vector<std::string> targets, int effectId,
                                    const FightActionVo& step, bool isFloor)
{
    // With nobody to play the effect on there is no frame to wait for, so the step is resolved at
    // once.
    if (targets.empty())
        return doBeHitSomething(step, false);
    const FightHero* first = heroOf(targets.front());
    if (!first)
        return;

    // The step and the listener must be in place before doMagicAction, because a combatant without
    // an animation raises MAGIC_SHOW_HIT within that call.
    skillInFlight_ = step;
    // An actor at x 300 with its first target at 100 gives -1; equal positions count as right.
    const int facing = first->x() >= actor.x() ? 1 : -1;
    actor.on(FightHero::MAGIC_SHOW_HIT, skillCues_,
             [=, this, targets = std::move(targets)] { releaseSkill(targets, effectId, facing, isFloor); });
    actor.doMagicAction();
    playSkillSound(step);
}

void FightSceneWindow::releaseSkill(const std::vector<std::string>& targets, int effectId, int facing,
                                    bool isFloor)
{
    const auto onHitFrame = [this, effectId] {
        if (shakesTheField(effectId))
            landScene_->shock();
        landSkill();
    };
    // Looked up again, since the target may have gone between the cast and the release. The hits
    // are then shown without an effect, so that the step is still resolved.
    FightHero* first = heroOf(targets.front());
    if (!first)
        return landSkill();

    if (isFloor) {
        FloorEffect& effect = landScene_->add<FloorEffect>();
        effect.on(FRAME_SHOW_HIT, skillCues_, onHitFrame);
        effect.skilEffect(effectId, {first->x(), FLOOR_EFFECT_Y}, facing);
        return;
    }
    // Each target raises the event for its own clip, but only the first is listened to, so the
    // hits land once. The listener comes before skilEffect, which raises the event at once when
    // there is no clip.
    first->on(FRAME_SHOW_HIT, skillCues_, onHitFrame);
    for (const std::string& uid : targets) {
        if (FightHero* target = heroOf(uid))
            target->skilEffect(effectId, facing);
    }
}

/// Shows the hits of the skill in flight, if there is one.
void FightSceneWindow::landSkill()
{
    // Ends the listeners for both the release and the hit frame. The step is taken out of
    // skillInFlight_ before it is shown, so a further call finds nothing and no hit counts twice.
    skillCues_.reset();
    if (const std::optional<FightActionVo> step = std::exchange(skillInFlight_, std::nullopt))
        doBeHitSomething(*step, false);
}

void FightSceneWindow::doBeHitSomething(const FightActionVo& step, bool isDelayed)
{
    FightHero* actor = heroOf(step.id);
    if (!actor)
        return;
    // A skill states its own kind of hit; for a plain attack the actor's job decides.
    const bool isMagic =
        step.isSkill() ? step.skillHitType() == MAGIC_HIT : actor->getRoleVo()->job == MAGIC_JOB;
    for (const FightActionVo::Hit& hit : step.beAttackedList)
        showHit(*actor, hit, isMagic, isDelayed);

    // Old buffs go before new ones come. A removal empties the whole slot at its position, so in
    // the other order it could take away the mark just shown.
    actor->removeBuff(step.targetRemoveBuffs);
    for (const auto& [uid, buffId] : step.addBuff) {
        if (FightHero* hero = heroOf(uid))
            hero->showBuffEffect(buffId);
    }
    doNuqiChange(step.nuqiChangeList);
    if (step.blood > 0)
        showOwnChange(*actor, step.blood, 0);
    if (step.rebound > 0)
        showOwnChange(*actor, -step.rebound, SECOND_LINE);
}

void FightSceneWindow::showHit(const FightHero& actor, const FightActionVo::Hit& hit, bool isMagic,
                               bool isDelayed)
{
    FightHero* target = heroOf(hit.uid);
    if (!target)
        return;
    // Points from the actor to the target: a target at 400 hit from 200 is driven to the right.
    const int away = target->x() > actor.x() ? 1 : -1;
    // A dodge is a leap back of 40 with neither flash nor shake.
    if (hit.state == ATTACK_STATE_SHANBI)
        target->beBack(away, DODGE_DISTANCE);
    else if (isDelayed)
        target->beAttacEffect(away);
    else
        target->_beAttacEffect(away);

    changeHp(*target, hit.hp, isMagic, hit.state);
    target->showAcctackState(hit.state);
    if (isCritical(hit.state)) {
        landScene_->shock();
        resources().playEffectSound(SOUND_BAOJI);
    }
    if (hit.stuns)
        target->showHeadBuffMc();
    // Without a value the bar stays as it is, whereas a value of 0 empties it.
    if (hit.qi)
        target->setQi(*hit.qi);
    if (hit.revives)
        target->showHpModify(STATE_RELIVE, false, STATE_RELIVE, SECOND_LINE);
}

void FightSceneWindow::changeHp(FightHero& hero, int hp, bool isMagic, int state)
{
    // The hit points given are the new total. At 0 this call also schedules the fade, and the line
    // below only notes the uid, which can enter the list more than once if several changes end at
    // 0.
    hero.delayHpModify(hp, isMagic, state);
    if (hp == 0)
        dieArray_.push_back(hero.getRoleVo()->uid);
}

void FightSceneWindow::doBuffChangeHp(const std::vector<FightActionVo::Change>& changes)
{
    for (const auto& [uid, hp] : changes) {
        if (FightHero* hero = heroOf(uid))
            changeHp(*hero, hp, false, STATE_NONE);
    }
}

void FightSceneWindow::doNuqiChange(const std::vector<FightActionVo::Change>& changes)
{
    for (const auto& [uid, rage] : changes) {
        if (FightHero* hero = heroOf(uid))
            hero->setQi(rage);
    }
}

void FightSceneWindow::checkBlack(const FightActionVo& step)
{
    if (step.isSkill())
        landScene_->setBalck(step.id == ahg_ || step.id == dhg_ ? 0.6 : 0.2);
}

void FightSceneWindow::die(const std::string& uid)
{
    // The position key is read from the combatant itself, so this entry goes while the uid can
    // still be looked up.
    if (const FightHero* hero = heroOf(uid))
        posRoleMap_.remove(hero->getFightRoleVo().posKey());
    roleMap_.remove(uid);
}

// The maps hold references that lapse with the sprite.
void FightSceneWindow::onRoleDieClose(FightHero& hero)
{
    landScene_->remvoeSprite(hero);
}

/// Consumes the present step and all that remain, showing only their deaths.
void FightSceneWindow::remvoeAllDies()
{
    // The present step has already left the queue, so it is put back in front for its deaths to be
    // counted too.
    if (currentRound_)
        roundArray_.push_front(*currentRound_);
    for (const FightActionVo& step : std::exchange(roundArray_, {})) {
        for (const std::string& uid : step.deaths()) {
            // The fade starts at once here, without the 0.4 s after a blow; one that is fading
            // already ignores the call. The uid is taken off the maps either way.
            if (FightHero* hero = heroOf(uid))
                hero->dieHanld();
            die(uid);
        }
    }
}

} // namespace tessarune
