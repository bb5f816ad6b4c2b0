#pragma once

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace tessarune {

/// A line for each turn of the window's loop, telling where its time went: the turn's start, the events and
/// the update, drawing, presenting and the wait for the next tick, in milliseconds of the steady clock, then
/// whether the picture changed, whether it was presented, and the share of the output drawn. A turn in which
/// nothing changed on the screen is not drawn, so the frames that the window shows a second are those of the
/// turns that changed, and a turn that outlasts a tick delays the next one.
class FrameLog {
public:
    using Moment = std::chrono::steady_clock::time_point;

    /// Null unless TESSARUNE_FRAME_LOG names a file, which is then written anew.
    static std::unique_ptr<FrameLog> fromEnvironment();
    /// Throws `std::runtime_error` when the file cannot be written.
    explicit FrameLog(const std::filesystem::path& file);

    static Moment now() { return std::chrono::steady_clock::now(); }

    void begin() { times_[0] = now(); }
    void updated() { times_[1] = times_[2] = times_[3] = now(); }
    void drawn(bool changed, double redrawn);
    void presented();
    /// Ends the turn once the loop has waited for the next tick.
    void end();

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
    /// The turn's start, the end of its update, of its drawing, of its presenting.
    Moment times_[4];
    bool changed_ = false;
    bool presented_ = false;
    double redrawn_ = 0;
};

} // namespace tessarune
