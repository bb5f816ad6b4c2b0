/*
 * Runs a Runtime under a clock that moves only when a test says so. Waiting and dragging both go
 * through slowFrame, which advances the clock and then runs one frame. The clock, the data
 * directory and the trace lines belong to the fixture and outlast a restart.
 */
#include "tests/support/RuntimeTest.h"

#include "platform/runtime/Window.h"

#include <algorithm>

namespace tessarune {

namespace {

// Whole milliseconds, rounded down: a rate of 60 would give 16.
constexpr std::int64_t FRAME_MILLIS = 1000 / Runtime::FRAME_RATE;
constexpr int DRAG_STEPS = 8;

} // namespace

RuntimeTest::RuntimeTest(RuntimeOptions options)
{
    restart(std::move(options));
}

RuntimeTest::~RuntimeTest() = default;

void RuntimeTest::restart(RuntimeOptions options)
{
    // The window was made from a reference to the runtime, so it has to go first.
    window_.reset();
    runtime_.reset();
    options.clock = &clock_;
    options.dataDirectory = data_.path();
    options.traceSink = [this](std::string_view line) { traceLines_.emplace_back(line); };
    runtime_ = std::make_unique<Runtime>(std::move(options));
}

void RuntimeTest::wait(Seconds span)
{
    // The last frame takes what is left. With frames of 16 ms, a wait of 40 runs 16, 16 and 8.
    for (std::int64_t left = toMillis(span); left > 0; left -= FRAME_MILLIS)
        slowFrame(std::chrono::milliseconds(std::min(left, FRAME_MILLIS)));
}

void RuntimeTest::slowFrame(Seconds span)
{
    clock_.advance(span);
    runtime_->frame();
}

void RuntimeTest::touchAt(TouchPhase phase, Point position)
{
    runtime_->touch(phase, stage().toDevice().apply(position));
}

void RuntimeTest::tapAt(Point position)
{
    touchAt(TouchPhase::Began, position);
    touchAt(TouchPhase::Ended, position);
}

void RuntimeTest::drag(Point from, Point to)
{
    touchAt(TouchPhase::Began, from);
    for (int step = 1; step <= DRAG_STEPS; ++step) {
        slowFrame(std::chrono::milliseconds(FRAME_MILLIS));
        // A drag from x 0 to 80 moves to 10, 20 and so on, and the eighth step lands on 80. A
        // frame runs before each move.
        touchAt(TouchPhase::Moved, from + (to - from) * (static_cast<double>(step) / DRAG_STEPS));
    }
    touchAt(TouchPhase::Ended, to);
}

Bitmap RuntimeTest::capture()
{
    // Made at the first capture and kept until the next restart.
    if (!window_)
        window_ = std::make_unique<Window>(*runtime_);
    return window_->capture();
}

bool RuntimeTest::traced(std::string_view part) const
{
    return std::ranges::any_of(traceLines_,
                               [part](const auto& line) { return line.find(part) != line.npos; });
}

} // namespace tessarune
