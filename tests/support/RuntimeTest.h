#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Runtime.h"
#include "tools/drive/TemporaryDirectory.h"

#include <gmock/gmock.h>

namespace tessarune {

class Window;

/// A bare runtime on a hand-advanced clock, with empty stages and an empty data directory.
class RuntimeTest : public testing::Test {
protected:
    explicit RuntimeTest(RuntimeOptions options = {});
    ~RuntimeTest() override;

    /// Ends the runtime and starts another on the same data.
    void restart(RuntimeOptions options = {});

    Stage& stage() { return runtime().displayStage(); }
    /// Lets time pass, frame by frame.
    void wait(Seconds span);
    /// Lets time pass in one frame, as on a machine that stalls.
    void slowFrame(Seconds span);

    // Real touches, in the display stage's coordinates.
    void touchAt(TouchPhase phase, Point position);
    void tapAt(Point position);
    void drag(Point from, Point to);

    /// Draws the screen.
    Bitmap capture();

    bool traced(std::string_view part) const;

    ManualClock clock_;
    TemporaryDirectory data_;
    std::vector<std::string> traceLines_;

private:
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<Window> window_;
};

} // namespace tessarune
