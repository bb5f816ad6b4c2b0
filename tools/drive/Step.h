#pragma once

#include "platform/display/Geometry.h"
#include "platform/runtime/Clock.h"

#include <functional>
#include <string>

namespace tessarune::drive {

class Driver;

/// One thing that a player does on the way to a screen. It waits, on the game's clock, for what it needs,
/// and throws `DriveError` when that never comes.
class Step {
public:
    using Action = std::function<void(Driver&)>;

    /// A tap on a text, a picture or a tutorial key; implicit, so that a way reads as a list of names.
    Step(const char* name); // NOLINT(google-explicit-constructor)
    explicit Step(Action action) : action_(std::move(action)) {}

    /// Acts, and gives the screen a moment to answer.
    void take(Driver& driver) const;

private:
    Action action_;
};

namespace steps {

Step tapAt(Point position);
/// One of several of that name, counted from 0 in reading order.
Step tapNth(std::string name, std::size_t index);
Step tapIfShown(std::string name);
Step fillIn(std::string text);
Step pause(Seconds span);
/// Waits for part of a text, or a picture.
Step await(std::string landmark);
/// Taps the back button until there is none.
Step backToHub();

} // namespace steps

} // namespace tessarune::drive
