/*
 * Presents one reward or a row of them with a sound, a light and a springing growth. Both ways
 * start in begin(), which clears the last showing and gives a fresh content node, and end in
 * onPresented(), which brings the OK button. A subclass can change the layer and that last step by
 * overriding them.
 */
#include "game/modules/reward/view/RewardOverlay.h"

#include "game/global/Kit.h"
#include "game/modules/guide/Notifications.h"
#include "game/modules/guide/model/BaseGuide.h"
#include "game/modules/reward/view/RewardIcon.h"

namespace tessarune {

namespace {

constexpr double START_SCALE = 0.8;
constexpr double NAME_GAP = 20;
constexpr Size NAME_SIZE{256, 32};
/// Keeps the outer labels of a wide row on the screen.
constexpr double LONGEST_LABEL = 164;
constexpr double OK_TOP = SCREEN.height - 170;
constexpr Point SINGLE_CENTER = SCREEN.center() + Point{0, -5};
/// An entry of a row is a box of 146 high, centred 10 below the middle, about which it turns; its picture
/// stands at the top of the box.
constexpr double ROW_Y = SCREEN.center().y + 10;
constexpr double ENTRY_HEIGHT = 146;

// Returns the running tween so that the caller can add a completion step. Touch is switched off
// and not switched on again here.
Tween& grow(Node& node, Seconds duration)
{
    node.setScale(START_SCALE);
    node.setTouchable(false);
    return tween(node, duration).scaleTo(1).ease(Ease::OutElastic);
}

} // namespace

RewardOverlay::RewardOverlay() : ok_(makeNode<SingleButton>("buttonNormal", "确定"))
{
    // The screen under the overlay stays while its veil fades in and out and its light turns.
    add().setLayer(true);
    add<Veil>(0.9);
    light_ = &add<Icon>("xunbao_guang");
    light_->centerAt(SCREEN.center());

    ok_->setFontSize(26);
    ok_->setY(OK_TOP);
    ok_->centerX(SCREEN.center().x);
    ok_->onTriggered(*this, [this] { emit(events::CLOSE); });
}

void RewardOverlay::presentOne(const std::shared_ptr<Node>& picture, std::string name)
{
    Node& content = begin();
    Node& holder = content.place(SINGLE_CENTER);
    holder.addChild(picture).centerAt({});
    // The name's box is centred under the picture: for one 88 high its top lies 44 + 20 = 64 below
    // the centre.
    const Point nameAt = SINGLE_CENTER + Point{-NAME_SIZE.width / 2, picture->height() / 2 + NAME_GAP};
    grow(holder, 1s).onComplete([this, &content, nameAt, name = std::move(name)] {
        createTf(content, {nameAt, NAME_SIZE}, name, {.size = 26, .isFilter = true});
        onPresented();
    });
}

void RewardOverlay::presentRow(const std::vector<RewardEntry>& entries, double spacing, Seconds growth)
{
    Node& content = begin();
    // A spacing of 300 gives labels of 164; a spacing of 120 gives 116, so neighbours stay 4
    // apart.
    const LabelledReward::Look look{
        .fontSize = 26, .gap = NAME_GAP, .width = std::min(spacing - 4, LONGEST_LABEL)};
    // Half the row lies on each side of the middle: three entries 300 apart stand at -300, 0 and
    // +300 from it.
    double x = SCREEN.center().x - spacing * (static_cast<double>(entries.size()) - 1) / 2;
    for (const RewardEntry& entry : entries) {
        Node& box = content.place({x, ROW_Y});
        auto& reward = box.add<LabelledReward>(entry, entry.label(), look);
        // The reward's origin is its picture's middle. For a picture 88 high this gives -29, so
        // its top is at -73, the upper edge of the box.
        reward.setY((reward.pictureSize().height - ENTRY_HEIGHT) / 2);
        grow(box, growth);
        x += spacing;
    }
    // One delay serves the whole row, so OK also appears when the row is empty.
    delayCall(content, growth, [this] { onPresented(); });
}

void RewardOverlay::offerOkToTutorial()
{
    guided_ = true;
    registerGuideTarget("BTN_OK_SIGN_RESPONSE", *this, [this] { return ok_.get(); });
}

Node& RewardOverlay::layer() const
{
    return layers().getTipsLayer();
}

void RewardOverlay::onPresented()
{
    // The button is off the tree during the growth and is kept alive by `ok_`.
    addChild(ok_);
    if (guided_)
        sendNotification(guide::RE_GUIDE_CURRENT);
}

Node& RewardOverlay::begin()
{
    content_.dispose();
    ok_->removeFromParent();
    // A fade still running on the overlay has to stop before the alpha is restored, or it would go
    // on changing it.
    cancelTweens(*this);
    setAlpha(1);
    layer().addChild(*this);

    resources().playsound(Constants::SOUND_AWRAD_GET);
    light_->setAlpha(0);
    tween(*light_, 0.3s).fadeTo(1);
    content_ = add();
    return *content_;
}

} // namespace tessarune
