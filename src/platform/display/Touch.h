#pragma once

#include "platform/display/Geometry.h"

namespace tessarune {

class Node;

/// `Cancelled` ends a touch that must not count, as when the stage stops taking touches under it.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One step of a touch. Every step goes to the object on which it began, and up through its parents.
struct Touch {
    TouchPhase phase = TouchPhase::Began;
    /// Where it is now, was one step ago and began, in stage coordinates.
    Point position;
    Point previous;
    Point start;
    /// Null once the object on which it began has been disposed.
    Node* target = nullptr;
    /// A scroll container has taken the touch as a drag: buttons let go.
    bool scrolling = false;

    bool began() const { return phase == TouchPhase::Began; }
    bool moved() const { return phase == TouchPhase::Moved; }
    bool ended() const { return phase == TouchPhase::Ended; }
    bool cancelled() const { return phase == TouchPhase::Cancelled; }

    /// The larger of the horizontal and vertical distances from the start.
    double travel() const;
    /// It has ended, at most `slack` from where it began.
    bool isTap(double slack = 30) const { return ended() && travel() <= slack; }
};

} // namespace tessarune
