#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace tessarune {

/// Where trace lines, the program's only log, go. There is none until one is set.
using TraceSink = std::function<void(std::string_view line)>;

void setTraceSink(TraceSink sink);
TraceSink traceToStandardError();
/// When the file outgrows `maxBytes` it becomes "<file>.old" and a new one starts.
TraceSink traceToFile(const std::filesystem::path& file, std::size_t maxBytes = 1 << 20);

bool isTracing();
void traceFormatted(fmt::string_view format, fmt::format_args args);

/// Writes one line, with control characters replaced and its length capped. Never pass a secret.
template <class... Args>
void trace(fmt::format_string<Args...> format, Args&&... args)
{
    if (isTracing())
        traceFormatted(format, fmt::make_format_args(args...));
}

/// What went wrong without stopping the game; the journeys demand that it stays empty.
struct Diagnostics {
    /// "<kind>:<name>" of everything asked for and not found.
    std::set<std::string> misses;
    int droppedMessages = 0;
};

Diagnostics& diagnostics();

/// Records content that was not found; `kind` is "picture", "sound", "text", "table" or "glyph".
void noteMiss(std::string_view kind, std::string_view name);

} // namespace tessarune
