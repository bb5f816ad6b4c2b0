/*
 * Runs a tutorial as a chain of delayed steps. showKey loads the list and, after a pause, pointTo
 * finds the target, draws the finger and mask and sets up one way of waiting: a command, an event
 * or a tap. These lead to nextPoint, which reports the step and pauses before the next. Two scopes
 * end stale callbacks: waiting_ is reset with each step, tutorial_ with the whole tutorial.
 * Callers must expect clear to reset the index and the model's current key.
 */
#include "game/modules/guide/GuideHelper.h"

#include "game/global/common/Globals.h"
#include "game/global/manager/LayerManager.h"
#include "game/global/proxy/DataModelProxy.h"
#include "game/modules/guide/Notifications.h"
#include "game/modules/guide/command/GuideNextCommand.h"
#include "game/modules/guide/model/EventCenter.h"
#include "game/modules/guide/model/GuideModel.h"
#include "game/modules/guide/view/GuideArrow.h"
#include "game/modules/guide/view/GuideMask.h"
#include "game/modules/mainui/model/FunManager.h"
#include "game/modules/task/Notifications.h"
#include "platform/animation/Tween.h"
#include "platform/bus/Facade.h"
#include "platform/display/Stage.h"
#include "platform/formats/Convert.h"

#include <algorithm>

namespace tessarune {

namespace {

constexpr Seconds STEP_PAUSE = 0.3s;
/// The new-hero overlay closes by itself, which is as good as a tap on this button.
constexpr std::string_view SELF_CLOSING_TARGET = "BTN_ZHAOMU_END_OK";

GuideModel& model()
{
    return dataProxy().guideModel();
}

Stage& stage()
{
    return globals().getDisplayStage();
}

/// The child of a layer that `node` belongs to.
const Node& screenOf(const Node& node)
{
    const Node* screen = &node;
    // Climbs until the parent is a Layer; a node outside any layer yields its topmost ancestor.
    while (screen->parent() && !dynamic_cast<const Layer*>(screen->parent()))
        screen = screen->parent();
    return *screen;
}

/// Whether a touch in the middle of `area` would land on another screen than the target's.
bool isCovered(const Node& target, const Rect& area)
{
    const Node* const touched = stage().hitTest(area.center());
    // A touch that hits nothing counts as uncovered.
    return touched && &screenOf(*touched) != &screenOf(target);
}

// An empty parameter accepts any data. Otherwise "3" matches the number 3, the text "3" or a list
// such as {1, 3, 5}; an event without data does not match.
bool matches(const EventCenter::Data& data, const std::string& eventParam)
{
    if (eventParam.empty())
        return true;
    if (const auto* list = std::get_if<std::vector<int>>(&data))
        return std::ranges::count(*list, toInt(eventParam)) > 0;
    if (const auto* number = std::get_if<int>(&data))
        return *number == toInt(eventParam);
    const auto* text = std::get_if<std::string>(&data);
    return text && *text == eventParam;
}

void reportDone(const GuideStep& step)
{
    if (step.submit)
        sendNotification(guide::SAVE_GUIDE, *step.submit);
    if (step.send.empty())
        return;
    // The parameter decides the type of the notification: with one it carries an int, without one
    // it goes out by name alone.
    if (step.sendParam)
        sendNotification(Notification<int>{step.send}, *step.sendParam);
    else
        sendNotificationNamed(step.send);
}

} // namespace

void GuideHelper::showKey(int key, std::size_t start)
{
    clear();
    const auto steps = model().getGuideList(key);
    // This check must precede front() below, which needs a list with at least one step.
    if (!steps || start >= steps->size())
        return;
    if (const auto feature = steps->front().fun; feature && !FunManager::getInstance().isOpen(*feature))
        return;

    model().currentKey = key;
    steps_ = steps;
    index_ = start;
    pause_ = delayCall(tutorial_, STEP_PAUSE, [this] { pointTo(); });
}

void GuideHelper::nextPoint()
{
    if (!steps_)
        return;
    // Copied because endWaiting clears shown_ and a report may release the list. With no step
    // shown, the default step reports nothing and adds no delay.
    const GuideStep done = shown_ ? *shown_ : GuideStep();
    endWaiting();

    // Listeners of the reports may clear or replace the tutorial. That resets tutorial_, so the
    // handle turns inactive and the index of the newcomer is left alone.
    const Handle sameTutorial(tutorial_);
    reportDone(done);
    if (!sameTutorial.active())
        return;

    if (++index_ >= steps_->size()) {
        clear();
        sendNotification(guide::CHECK_HAS_GUIDE);
    } else if (finger_) {
        // A delay of 500 makes the pause 0.8 s. Without a finger no timer is set, and the new step
        // waits for rePoint.
        pauseBeforeNextStep(STEP_PAUSE + std::chrono::milliseconds(done.delay));
    }
}

void GuideHelper::rePoint()
{
    // An index above 0 implies a loaded list, since clear resets both. The first step restarts
    // through showKey, which checks the feature again.
    if (index_ > 0)
        pointTo();
    else if (steps_)
        showKey(model().currentKey);
}

void GuideHelper::clear()
{
    // The timer that would restore touch belongs to tutorial_ and goes with it, so touch must be
    // restored here.
    stage().setTouchable(true);
    endWaiting();
    tutorial_.reset();
    finger_.dispose();
    steps_.reset();
    index_ = 0;
    model().currentKey = 0;
}

void GuideHelper::pointTo()
{
    // Read before the old finger goes, so that a finger hidden by ARROW_VISIBE_UPDATE stays hidden
    // on the next step.
    const bool fingerVisible = !finger_ || finger_->visible();
    endWaiting();
    finger_.dispose();

    const GuideStep& step = (*steps_)[index_];
    if (step.isFairyLine())
        return showFairyLine(step);

    const auto provider = model().getItem(step.name);
    if (!provider) {
        if (step.jump)
            skipStep();
        return;
    }

    Node* const target = provider->getTarget(step.name, step.value);
    if (!target || !target->stage() || !target->visible()) {
        if (step.name == "SCREEN_CLOSE_BUTTON" && step.submit)
            sendNotification(task::SUBMIT_TASK, currentTaskId);
        return;
    }

    const Rect area = provider->getTargetRect(step.name, step.value).value_or(target->stageBounds());
    // A mask that is open only over a buried control would lock the player in.
    if (isCovered(*target, area)) {
        // The finger and mask are already gone, so the hit test cannot land on them. It is
        // repeated every 0.3 s until the other screen leaves or waiting_ is reset.
        delayCall(waiting_, STEP_PAUSE, [this] { pointTo(); });
        return;
    }

    shown_ = &step;
    showFinger(step, *target, area, fingerVisible);
    if (!step.cmd.empty())
        waitForCommand(step);
    else if (!step.event.empty())
        waitForEvent(step);
    else
        waitForTap(step, *target);
}

void GuideHelper::skipStep()
{
    // Both arguments are evaluated before showKey clears them. Skipping the last of three steps
    // passes 3, which showKey rejects after clearing, so the tutorial ends.
    showKey(model().currentKey, index_ + 1);
}

void GuideHelper::showFairyLine(const GuideStep& step)
{
    // The handle goes inactive once waiting_ is reset, so a line closed after its step has ended
    // cannot advance a later one.
    const auto afterwards = [this, sameStep = Handle(waiting_)] {
        if (sameStep.active())
            skipStep();
    };
    sendNotification(guide::FAIRY_GUIDE_BY_ID, std::string(step.text), afterwards);
}

void GuideHelper::showFinger(const GuideStep& step, Node& target, const Rect& area, bool visible)
{
    const auto finger = makeNode<GuideArrow>(step.fingerScale / 100.0);
    // The default scale of 120 becomes 1.2.
    finger->setPosition(area.center() + Point(0, step.fingerOffY));
    finger->setVisible(visible);
    finger_ = finger;
    EventCenter::getInstance().on(GuideArrow::ARROW_VISIBE_UPDATE, *finger,
                                  [this](bool isVisible) { finger_->setVisible(isVisible); });

    if (step.mask > 0) {
        mask_ = stage().add<GuideMask>(area, step.mask);
        // Added after the mask, so the finger is drawn above it.
        stage().addChild(finger);
        return;
    }
    Layer& layer = layers().getPopUiLayer();
    // A target at child index 4 of the pop-up layer gets the finger at 5, directly above it; for a
    // target elsewhere the finger goes on top.
    layer.addChildAt(*finger, target.parent() == &layer ? layer.childIndex(target) + 1 : layer.childCount());
}

void GuideHelper::waitForCommand(const GuideStep& step)
{
    interestCMD_ = step.cmd;
    Facade::getInstance().registerCommand<GuideNextCommand>(interestCMD_);
}

void GuideHelper::waitForEvent(const GuideStep& step)
{
    // The captured step stays valid because it lies in the list held by steps_, and the listener
    // ends with waiting_.
    EventCenter::listen({step.event}, waiting_, [this, &step](const EventCenter::Data& data) {
        if (matches(data, step.eventParam))
            nextPoint();
    });
}

void GuideHelper::waitForTap(const GuideStep& step, Node& target)
{
    const Ref<Node> control = target;
    target.on(events::TRIGGERED, waiting_, [this] { nextPoint(); });

    // A button that closes its own screen is disposed before the listener above has its turn, but the
    // touch that did it still reaches the stage.
    stage().on(events::TOUCH, waiting_, [this, control, pressed = false](const Touch& touch) mutable {
        // Remembers whether the touch began on the control. At its end, a control that still
        // exists is left to the TRIGGERED listener, so one tap does not count twice.
        if (touch.began())
            pressed = control && touch.target && control->contains(*touch.target);
        else if (touch.ended() && pressed && !control)
            nextPoint();
    });

    // A target that goes for any other reason must not leave the player behind the mask.
    everyFrame(waiting_, [this, control, &step](double) {
        if (control && control->stage())
            return;
        if (step.name == SELF_CLOSING_TARGET)
            nextPoint();
        else
            pointTo();
    });
}

void GuideHelper::endWaiting()
{
    // Drops the waiting of all three kinds but keeps the finger, which nextPoint and pointTo still
    // consult.
    shown_ = nullptr;
    waiting_.reset();
    mask_.dispose();
    // The name is emptied before removeCommand runs, so a repeated call removes nothing.
    if (!interestCMD_.empty())
        Facade::getInstance().removeCommand(std::exchange(interestCMD_, {}));
}

void GuideHelper::pauseBeforeNextStep(Seconds pause)
{
    // Keeps the player from acting between steps; the timer below or clear gives touch back.
    stage().setTouchable(false);
    pause_.cancel();
    pause_ = delayCall(tutorial_, pause, [this] {
        stage().setTouchable(true);
        pointTo();
    });
}

} // namespace tessarune
