#pragma once

#include "game/modules/guide/model/GuideStep.h"
#include "platform/display/Node.h"
#include "platform/runtime/Clock.h"

namespace tessarune {

/// Plays one tutorial at a time: it points at each step's target and waits until the player has done what
/// the step asks. A step whose target is not on screen shows nothing and waits for `rePoint`; one whose
/// target lies under another screen waits for that to go.
class GuideHelper {
public:
    /// Starts a tutorial, in place of any other, a moment from now.
    void showKey(int key, std::size_t start = 0);
    /// The present step is done.
    void nextPoint();
    /// Looks for the present step's target again.
    void rePoint();
    void clear();

    /// The task that a "SCREEN_CLOSE_BUTTON" step submits.
    int currentTaskId = 0;

private:
    void pointTo();
    void skipStep();
    void showFairyLine(const GuideStep& step);
    void showFinger(const GuideStep& step, Node& target, const Rect& area, bool visible);

    void waitForCommand(const GuideStep& step);
    void waitForEvent(const GuideStep& step);
    void waitForTap(const GuideStep& step, Node& target);
    void endWaiting();

    void pauseBeforeNextStep(Seconds pause);

    std::shared_ptr<const GuideList> steps_;
    std::size_t index_ = 0;
    /// The step that is being shown, one of `steps_`; null between steps.
    const GuideStep* shown_ = nullptr;
    /// The notification under which `GuideNextCommand` is registered.
    std::string interestCMD_;

    Ref<Node> finger_;
    Ref<Node> mask_;
    Handle pause_;
    /// Owns what waits for the shown step to be done.
    Scope waiting_;
    /// Owns what must never reach into the next tutorial.
    Scope tutorial_;
};

} // namespace tessarune
