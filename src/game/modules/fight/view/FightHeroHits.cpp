// How a combatant takes a blow, and how it dies.

#include "game/global/Kit.h"
#include "game/modules/fight/view/EffectClip.h"
#include "game/modules/fight/view/FightHero.h"
#include "game/modules/fight/view/FloatingNumber.h"
#include "game/modules/fight/view/HeadTiao.h"
#include "platform/runtime/Trace.h"

namespace tessarune {

namespace {

constexpr double WORD_SCALE = 0.6;
/// How far the body is from its place after each beat of a shake.
constexpr double SHAKE[] = {8, 0, 4, 0};
constexpr Seconds SHAKE_BEAT = 0.083s;

// The word stays on the tips layer until the caller disposes it.
Icon& addWord(std::string_view picture, Point corner)
{
    Icon& word = layers().getTipsLayer().place<Icon>(corner, picture);
    word.setScale(WORD_SCALE);
    word.setTouchable(false);
    return word;
}

} // namespace

std::optional<Rect> FightHero::barsOnScreen() const
{
    return stage() ? std::optional(headTiao->boundsIn(layers().getTipsLayer())) : std::nullopt;
}

void FightHero::beAttacEffect(int direction)
{
    delayCall(*this, 0.35s, [this, direction] { _beAttacEffect(direction); });
}

void FightHero::_beAttacEffect(int direction, std::string_view atlas)
{
    // The flash sits 30 to the side given by direction and halfway up the body: direction -1 puts
    // it at x -30.
    FrameClip* flash = addEffectClip(*this, atlas, 16, {30 * direction, -bodyHeight() / 2});
    // A missing flash also leaves out the shake.
    if (!flash)
        return trace("找不到特效，id={}", atlas);
    flash->setScaleX(direction);
    flash->playOnceAndDispose();
    shock();
}

// The shake moves the animation and the knock-back its layer, so neither can strand the other.
void FightHero::shock()
{
    if (!currentAvater)
        return;
    // Attackers shake to the left and the others to the right. For an attacker the body stands at
    // -8, 0, -4 and 0 after 0.083, 0.166, 0.249 and 0.332 s; the closing 0 is what brings it back
    // to its place.
    const int away = getFightRoleVo().isAtk ? -1 : 1;
    int beat = 0;
    for (const double distance : SHAKE)
        delayCall(*this, ++beat * SHAKE_BEAT,
                  [body = currentAvater, shift = away * distance] { body->setX(shift); });
}

void FightHero::beBack(int direction, double distance)
{
    tween(bodyLayer, 0.2s).xTo(distance * direction);
    // The delay equals the length of the first tween, so the way back starts just as the way out
    // ends.
    tween(bodyLayer, 0.2s).delay(0.2s).xTo(0);
}

void FightHero::showHpModify(int num, bool isMagicHit, int state, double offY)
{
    const std::optional<Rect> bars = barsOnScreen();
    // A change of 0 is worth showing only when a state comes with it.
    if (!bars || (num == 0 && state == FightConst::STATE_NONE))
        return;
    const Point origin{bars->center().x, bars->y + offY};
    currentHpShow_ = layers().getTipsLayer().add<FloatingNumber>(num, isMagicHit, state, origin);
}

void FightHero::delayHpModify(int thp, bool isMagicHit, int state)
{
    // Taken before setHp overwrites the old value: from 500 to 380 it is -120. The delayed call
    // below keeps this number, whatever the hit points are by then.
    const int change = thp - getHp();
    // While the last number is still floating, the next one waits so that the two do not overlap;
    // the record and the bar change at once all the same.
    if (currentHpShow_)
        delayCall(*this, 0.4s, [=, this] { showHpModify(change, isMagicHit, state); });
    else
        showHpModify(change, isMagicHit, state);
    setHp(thp);
    updateHpBar();
    if (thp == 0) {
        // Set at the fatal blow, so isDie answers true during the 0.4 s in which the figure is
        // still seen.
        isDie_ = true;
        delayCall(*this, 0.4s, [this] { dieHanld(); });
    }
}

void FightHero::showAcctackState(int state)
{
    const std::optional<Rect> bars = barsOnScreen();
    if (!bars)
        return;
    if (state == FightConst::ATTACK_STATE_SHANBI)
        showShanbi(*bars);
    else if (state == FightConst::ATTACK_STATE_GEDANG || state == FightConst::ATTACK_STATE_BAOJI_GEDANG)
        showGedang(*bars);
}

void FightHero::showShanbi(const Rect& bars)
{
    if (!acctackStateImg_) {
        acctackStateImg_ = makeNode<Icon>("zi_shanbi");
        acctackStateImg_->setScale(WORD_SCALE);
        acctackStateImg_->setTouchable(false);
    }
    Icon& word = layers().getTipsLayer().addChild(acctackStateImg_);
    word.setPosition(bars.origin() - Point{10, 75});
    // The same word is used for each dodge. Without this, the removal left over from a dodge 0.3 s
    // ago would take the word away after 0.2 s in place of 0.5 s.
    dodgeWordCall_.cancel();
    dodgeWordCall_ = delayCall(word, 0.5s, [&word] { word.removeFromParent(); });
}

void FightHero::showGedang(const Rect& bars)
{
    // The word starts 10 below the top of the bars, rises to it in 0.4 s and rests there until it
    // goes at 0.7 s.
    Icon& word = addWord("zi_gedang", bars.origin() + Point{-15, 10});
    tween(word, 0.4s).yTo(bars.y).ease(Ease::Out);
    delayCall(word, 0.7s, [&word] { word.dispose(); });
}

void FightHero::dieHanld()
{
    // Set before the glow is hidden below, because showRageEffect checks it and a call may still
    // be waiting.
    if (std::exchange(isFading_, true))
        return;
    isDie_ = true;
    clearBuffs();
    // Only the body layer fades, so everything around it has to vanish now.
    for (Node* attachment : std::initializer_list<Node*>{labelName, headTiao, shadow_})
        attachment->setVisible(false);
    hideRageEffect();
    // CLOSE is raised with or without a figure, so a listener that clears up the dead is not left
    // waiting.
    if (currentAvater)
        tween(bodyLayer, 0.5s).fadeTo(0).onComplete([this] { emit(events::CLOSE); });
    else
        emit(events::CLOSE);
}

} // namespace tessarune
