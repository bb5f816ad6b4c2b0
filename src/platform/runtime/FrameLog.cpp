/*
 * Times one turn of the loop by stamping four moments and writes their differences as a line of
 * text. A turn calls `begin`, `updated`, `drawn`, `presented` and `end` in that order. `drawn` and
 * `presented` may be left out, because `updated` and `drawn` also set the later stamps, so a
 * skipped phase counts as 0 ms.
 */
#include "platform/runtime/FrameLog.h"

#include <cstdlib>
#include <stdexcept>

namespace tessarune {

namespace {

double millisBetween(FrameLog::Moment from, FrameLog::Moment to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

} // namespace

std::unique_ptr<FrameLog> FrameLog::fromEnvironment()
{
    const char* const file = std::getenv("TESSARUNE_FRAME_LOG");
    return file && *file ? std::make_unique<FrameLog>(file) : nullptr;
}

FrameLog::FrameLog(const std::filesystem::path& file) : file_(std::fopen(file.c_str(), "w"), std::fclose)
{
    if (!file_)
        throw std::runtime_error("cannot write the frame log " + file.string());
    std::fputs("start update draw present wait changed presented redrawn\n", file_.get());
}

void FrameLog::drawn(bool changed, double redrawn)
{
    times_[2] = times_[3] = now();
    changed_ = changed;
    redrawn_ = changed ? redrawn : 0;
}

void FrameLog::presented()
{
    times_[3] = now();
    presented_ = true;
}

void FrameLog::end()
{
    const Moment ended = now();
    // Stamps of 100, 102, 105 and 105 with an end at 116 give 100, 2, 3, 0 and 11.
    std::fprintf(file_.get(), "%.3f %.3f %.3f %.3f %.3f %d %d %.4f\n", millisBetween(Moment(), times_[0]),
                 millisBetween(times_[0], times_[1]), millisBetween(times_[1], times_[2]),
                 millisBetween(times_[2], times_[3]), millisBetween(times_[3], ended), changed_, presented_,
                 redrawn_);
    // A reader follows the log while the game runs.
    std::fflush(file_.get());
    // Cleared because a turn without `drawn` or `presented` would otherwise repeat the values of
    // the turn before.
    changed_ = presented_ = false;
    redrawn_ = 0;
}

} // namespace tessarune
