/*
 * Plays one exploration's outcome as a timed sequence: the box slides in with its lines, a
 * multiplier may pop up over it, the box fades out, and a special reward is revealed if there is
 * one. Delayed steps in `steps_` and the completions of tweens drive it, so show() stops both
 * before it starts again. The box, button, dimmer, light and name are reused and only taken off
 * the display, while the lines, the multiplier and the reward are built anew. A reveal ends in
 * closeSpecial(), which lets the dimmer fade before it reports the close.
 */
#include "game/modules/treasurehunt/view/XunbaoResult.h"

#include "game/global/Kit.h"
#include "game/modules/jiuguan/Notifications.h"
#include "game/modules/jiuguan/view/NewHeroEffect.h"
#include "game/modules/roleinfo/Notifications.h"
#include "game/modules/treasurehunt/Notifications.h"
#include "game/modules/treasurehunt/model/TreasurehuntModel.h"
#include "game/modules/treasurehunt/view/SpecialReward.h"
#include "platform/runtime/Trace.h"

namespace tessarune {

namespace {

constexpr double BOX_LIFT = 60;
constexpr double BOX_SLIDE = 20;
constexpr Point EXP_LINE{96, 42};
constexpr Point SILVER_LINE{89, 92};
constexpr Point BAOJI_OFFSET{300, -30};
constexpr Point REWARD_CENTRE = SCREEN.center() - Point(0, 10);
constexpr Point OK_BUTTON{866, 536};
constexpr double DIMMER_ALPHA = 0.9;

bool isAutomatic()
{
    return dataProxy().xunbaoModel().isInYijian;
}

/// Grows from `scale` beyond its size and settles.
Tween& pop(Node& node, double scale)
{
    // The second tween waits out the first, so the node goes from `scale` to 1.3 and then to 1, in
    // 0.2 s altogether. The second one is returned, so a completion set by the caller runs once
    // the node has settled.
    node.setScale(scale);
    tween(node, 0.1s).scaleTo(1.3);
    return tween(node, 0.1s).delay(0.1s).scaleTo(1);
}

} // namespace

IconLabel::IconLabel(std::string_view picture, std::string_view label, int value, int size, double gap)
{
    const Size icon = add<Icon>(picture).size();
    // Centres the 32 high text field on the picture, one unit lower: a picture 40 high gives (40 -
    // 32) / 2 + 1 = 5.
    createTf(*this, {icon.width + gap, (icon.height - 32) / 2 + 1, 256, 32},
             std::string(label) + CommonUtil::moneyFormat(value),
             {.size = size, .hAlign = HAlign::Left, .isFilter = true});
}

XunbaoResult::XunbaoResult() : box_(makeNode<Node>()), okButton_(makeNode<Node>())
{
    resources().hold(*this, {"ui_tansuo", "icon_item", "icon_hun"});
    boxSize_ = box_->add<Icon>("ts_get_pop").size();
    // The button only sends the notification and does not call closeSpecial() itself. A hero's
    // reveal outside automatic mode ends with the same notification.
    makeSingleBtn(*okButton_, OK_BUTTON, {.label = "确定"},
                  [] { sendNotification(treasurehunt::CLOSE_SPECIAL); });
}

std::vector<Node*> XunbaoResult::keptParts() const
{
    std::vector<Node*> parts{box_.get(), dimmer_.get(), light_.get(), name_.get(), okButton_.get()};
    // The dimmer, light and name are null until a reveal has needed them, so they are dropped here
    // and callers can use every pointer unchecked.
    std::erase(parts, nullptr);
    return parts;
}

void XunbaoResult::onDispose()
{
    // Off the display they are no children, and the dimmer's fade would close a disposed overlay.
    for (Node* part : keptParts())
        part->dispose();
    Node::onDispose();
}

void XunbaoResult::show(const TreasurehuntResultVo& outcome)
{
    // Without this, a step still waiting from the outcome before, such as hideBox(), would run in
    // the middle of the new one.
    steps_.reset();
    // The end of the outcome before, if it is still under way, is past.
    for (Node* part : keptParts()) {
        cancelTweens(*part);
        part->removeFromParent();
    }
    // The kept parts had to leave the display first, or they would be disposed here together with
    // the children that are built anew.
    disposeChildren();
    // With the flag down, a late closeSpecial() for the outcome before does nothing.
    isRevealing_ = false;
    bringToFront();

    // The lines hang on the box, which is kept, so disposing the overlay's own children has not
    // reached them.
    lines_.dispose();
    Node& lines = box_->add();
    lines_ = lines;
    lines.place<IconLabel>(EXP_LINE, "zi_exp", Lang::EXP() + "×", outcome.exp, 26, 10);
    lines.place<IconLabel>(SILVER_LINE, "icon_sliver_ts", Lang::SLIVER() + "×", outcome.yb, 26, 35);

    // The box rests centred across the screen and 60 above the middle. It starts 20 below that
    // place and slides up to it.
    const Rect rest{SCREEN.center() - Point(boxSize_.width / 2, boxSize_.height / 2 + BOX_LIFT), boxSize_};
    box_->setAlpha(1);
    box_->setPosition(rest.x, rest.y + BOX_SLIDE);
    addChild(box_);
    tween(*box_, 0.2s).yTo(rest.y).onComplete([this, rest, multiplier = outcome.baoji] {
        if (multiplier > 0)
            showBaoji(multiplier, rest);
    });
    // The time counts from this call, so the slide of 0.2 s and the multiplier's pop of 0.2 s are
    // part of the 1.5 s. The outcome is captured by value because the step runs after the caller's
    // reference may be gone.
    delayCall(steps_, 1.5s, [this, outcome] { hideBox(outcome); });
}

void XunbaoResult::showBaoji(int multiplier, const Rect& box)
{
    constexpr double DIGIT_OVERLAP = 10;
    constexpr double WORD_OVERLAP = 15;

    baoji_ = add();
    // An empty rectangle whose right edge is at 10, so the first digit lands at 10 - 10 = 0. If
    // that digit is 30 wide, the next one starts at 20.
    Rect last{DIGIT_OVERLAP, 0, 0, 0};
    for (const char digit : std::to_string(multiplier))
        last =
            baoji_->place<Icon>({last.right() - DIGIT_OVERLAP, 0}, fmt::format("ts_num_{}", digit)).bounds();
    baoji_->place<Icon>({last.right() - WORD_OVERLAP, 0}, "zi_beigaoji").centerY(last.center().y);

    baoji_->centerPivot();
    // The pivot has moved to the centre so that the pop grows from the middle. Adding it to the
    // position puts the top left corner, at full size, on the offset from the box.
    baoji_->setPosition(box.origin() + BAOJI_OFFSET + baoji_->pivot());
    pop(*baoji_, 0.1);
}

void XunbaoResult::hideBox(const TreasurehuntResultVo& outcome)
{
    // The multiplier is a child of the overlay and not of the box, so it would not fade or leave
    // with the box.
    baoji_.dispose();
    tween(*box_, 0.1s).yTo(box_->y() - BOX_SLIDE).fadeTo(0).onComplete([this, outcome] {
        lines_.dispose();
        box_->removeFromParent();
        if (outcome.oType > protocol::FindKind::None)
            reveal(outcome);
        else
            delayCall(steps_, 0.3s, [this] { emit(events::CLOSE); });
    });
}

void XunbaoResult::reveal(const TreasurehuntResultVo& outcome)
{
    // An earlier hero may have lifted the pause.
    if (std::exchange(hasRevealed_, true))
        NewHeroEffect::setIsPause(true);
    // Set before any way out of this method, because closeSpecial() returns at once without it and
    // no close would be emitted.
    isRevealing_ = true;
    trace("探索随机奖励：type = {}, value = {}", static_cast<int>(outcome.oType), outcome.oValue);

    if (outcome.oType == protocol::FindKind::Hero)
        return presentHero(outcome.oValue);
    const std::optional<SpecialReward> reward = SpecialReward::of(outcome);
    if (!reward) {
        // A reward that cannot be shown still passes through closeSpecial(), so whoever waits for
        // the close event gets it.
        delayCall(steps_, 0.3s, [this] { closeSpecial(); });
        return;
    }

    // The screen under the veil stays while the veil fades and the light turns.
    add().setLayer(true);
    if (!dimmer_)
        dimmer_ = makeNode<Veil>(DIMMER_ALPHA);
    // The dimmer is reused, and closeSpecial() has faded it to 0 after an earlier reveal.
    dimmer_->setAlpha(DIMMER_ALPHA);
    addChild(dimmer_);
    if (!light_) {
        light_ = makeNode<Icon>("xunbao_guang");
        light_->centerAt(SCREEN.center());
    }
    addChild(light_);
    Node& object = addChild(reward->object);
    reward_ = object;
    object.setTouchable(false);
    object.centerPivot();
    object.setPosition(REWARD_CENTRE);
    pop(object, 0.3).onComplete([this, &object, name = reward->name] {
        showName(name, object.bounds().bottom() + 20);
    });
}

void XunbaoResult::presentHero(int modelId)
{
    NewHeroEffect::setIsPause(false);
    if (resources().findStaticData("heros", modelId))
        sendNotification(roleinfo::NEW_HERO_ADDED, modelId);
    if (isAutomatic()) {
        // In automatic mode nobody has to press anything: after 1.1 s the hero's effect is told to
        // close, and then the reveal ends.
        delayCall(steps_, 1.1s, [this] {
            sendNotification(jiuguan::CLOSE_HERO_ADD_EFFECT);
            closeSpecial();
        });
    } else {
        delayCall(steps_, 0.2s, [] { sendNotification(treasurehunt::CLOSE_SPECIAL); });
    }
}

void XunbaoResult::showName(std::string name, double top)
{
    if (!name_) {
        TextField& field =
            createTf(*this, {REWARD_CENTRE.x - 128, top, 256, 32}, {}, {.size = 26, .isFilter = true});
        // Takes a share in the field that createTf() has put on the overlay, so that it outlives
        // its removal in closeSpecial() and can be used for the next name.
        name_ = std::static_pointer_cast<TextField>(field.shared_from_this());
    }
    name_->setText(std::move(name));
    name_->setY(top);
    addChild(name_);
    // The reward goes with its reveal, and the button's turn with it.
    delayCall(*reward_, 0.1s, [this] { showOkButton(); });
}

void XunbaoResult::showOkButton()
{
    // The button appears in automatic mode too, but there the reveal closes by itself 0.3 s later.
    addChild(okButton_);
    if (isAutomatic())
        delayCall(steps_, 0.3s, [this] { closeSpecial(); });
}

void XunbaoResult::closeSpecial()
{
    // The first call lowers the flag and later ones return here, so a press and the automatic step
    // that both arrive still emit one close.
    if (!std::exchange(isRevealing_, false))
        return;
    for (Node* part : {light_.get(), static_cast<Node*>(name_.get()), okButton_.get()}) {
        if (part)
            part->removeFromParent();
    }
    reward_.dispose();
    // The dimmer of an earlier reveal fades also off the display, as under a hero who follows that reveal.
    if (dimmer_) {
        // The close is emitted when the fade is over, so what follows it does not start under a
        // half-faded dimmer.
        tween(*dimmer_, 0.2s).fadeTo(0).onComplete([this] {
            dimmer_->removeFromParent();
            emit(events::CLOSE);
        });
    } else {
        emit(events::CLOSE);
    }
}

} // namespace tessarune
