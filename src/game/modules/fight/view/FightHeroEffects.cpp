// The effects that play on a combatant: skills, buffs and their lights.

#include "game/global/manager/ResManager.h"
#include "game/modules/fight/view/BuffZiShow.h"
#include "game/modules/fight/view/EffectClip.h"
#include "game/modules/fight/view/FightHero.h"
#include "platform/runtime/Trace.h"
#include "platform/text/TextField.h"

#include <algorithm>

namespace tessarune {

namespace {

// The column "avatarPosition" of "buffer".
constexpr int ON_HEAD = 1;
constexpr int ON_BODY = 2;
constexpr int ON_FOOT = 3;

constexpr double FPS = 12;
constexpr double FOOT_FPS = 10;
constexpr std::string_view GAIN_LIGHT = "buff_light_plus";
constexpr std::string_view LOSS_LIGHT = "buff_light_substract";

} // namespace

// A clip of 30 frames is run at 30 a second, while one of 6 stays at 12 and takes half a second.
void FightHero::skilEffect(int effectId, int direction)
{
    const double scale = FightConst::getSkillAvatarSacle(effectId);
    FrameClip* clip = addSkillClip(*this, effectId, direction, scale, "找不到特效，id=");
    // However many frames it has, it is over within a second.
    if (clip)
        clip->setFps(std::max<double>(FPS, clip->frameCount()));
    // The events are raised on this combatant, and at once if even the default effect is missing,
    // so whoever waits for them must listen before calling.
    announceSkillClip(*this, clip, effectId);
}

void FightHero::showBuffEffect(int buffId)
{
    const StaticRow buff = resources().getStaticData("buffer", buffId);
    if (!buff)
        return;
    // The looping mark and the floating words are independent: a buff with no effect id can still
    // show its words.
    if (const int effectId = buff.integer("avatarId"); effectId > 0) {
        // The head slot is keyed by effect id, the body and foot slots by buff id. Two buffs with
        // the same head effect therefore share one running clip, while on the body the second
        // replaces the first.
        const int position = buff.integer("avatarPosition");
        if (position == ON_HEAD)
            showHeadBuffMc(effectId);
        else if (position == ON_BODY)
            showBodyBuffMc(buffId, std::to_string(effectId));
        else if (position == ON_FOOT)
            showFootBuffMc(buffId, std::to_string(effectId));
    }
    if (const auto words = FightConst::getBuffZiIcon(buffId)) {
        const bool isUp = buff.integer("buffType") == FightConst::BUFF_RAISES;
        showBuffZiEffect(isUp ? GAIN_LIGHT : LOSS_LIGHT, isUp, *words);
    }
}

void FightHero::showBuffZiEffect(std::string_view light, bool isUp, const FightConst::Words& words)
{
    const std::string_view atlas = light.empty() ? GAIN_LIGHT : light;
    resources().makeTexture(atlas);
    if (FrameClip* burst = addEffectClip(*this, atlas, FPS))
        burst->playOnceAndDispose();
    // The burst is a child of the combatant, but the words go by the bars' place on the tips layer
    // and are left out while that cannot be had.
    if (const std::optional<Rect> bars = barsOnScreen(); bars && !words.empty())
        BuffZiShow::showZiEffect(isUp, *bars, words);
}

void FightHero::removeBuff(const std::vector<int>& buffIds)
{
    for (const int buffId : buffIds) {
        const StaticRow buff = resources().findStaticData("buffer", buffId);
        // An unknown id is traced and passed over, so the remaining buffs are still removed.
        if (!buff) {
            trace("buffer表找不到 buffId={}", buffId);
            continue;
        }
        // The slot is chosen by position alone, and whatever clip it holds goes. When buffs are
        // replaced, removal has to come before the new ones are shown.
        const int position = buff.integer("avatarPosition");
        if (position == ON_HEAD)
            clearHeadBuffMc();
        else if (position == ON_BODY)
            clearBodyBuffMc();
        else if (position == ON_FOOT)
            clearFootBuffMc();
    }
}

void FightHero::clearBuffs()
{
    clearHeadBuffMc();
    clearBodyBuffMc();
    clearFootBuffMc();
}

bool FightHero::BuffSlot::changeTo(int newId)
{
    // The id is stored in any case. Going from 5 to 5 returns false and lets the clip run on
    // without a restart; 5 to 7 disposes the old clip and returns true; 5 to 0 disposes it and
    // returns false.
    if (std::exchange(id, newId) == newId)
        return false;
    clip.dispose();
    return newId != 0;
}

void FightHero::showHeadBuffMc(int effectId)
{
    if (!headBuff_.changeTo(effectId))
        return;
    FrameClip* mark = addEffectClip(*this, std::to_string(effectId), FPS);
    // The slot keeps its id even when the clip is null, so a missing atlas is not tried again
    // until the id changes.
    headBuff_.clip = mark;
    // Placed from the clip's own width and the name's height: a mark 40 wide beside a name at y
    // -120 goes to (10, -110). It does not follow the name if that moves later.
    if (mark)
        mark->setPosition(30 - mark->width() / 2, labelName->y() + 10);
}

void FightHero::showBodyBuffMc(int buffId, std::string_view atlas)
{
    if (bodyBuff_.changeTo(buffId))
        bodyBuff_.clip = addEffectClip(*this, atlas, FPS);
}

void FightHero::showFootBuffMc(int buffId, std::string_view atlas)
{
    // Goes through the virtual method, so that the maid's ring gets its own drop.
    if (footBuff_.changeTo(buffId))
        showFootEffect(atlas);
}

void FightHero::showFootEffect(std::string_view atlas)
{
    addFootClip(atlas, 0);
}

void FightHero::addFootClip(std::string_view atlas, double drop)
{
    // Disposed here as well as in changeTo, because showFootEffect is public and may be called
    // without passing through the slot's id check.
    footBuff_.clip.dispose();
    footBuff_.clip = addEffectClip(*this, atlas, FOOT_FPS, {0, drop});
    // New clips go on top, so this one has to be moved beneath the figure.
    if (footBuff_.clip)
        footBuff_.clip->sendToBack();
}

} // namespace tessarune
