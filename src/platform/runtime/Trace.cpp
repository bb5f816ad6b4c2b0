#include "platform/runtime/Trace.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <memory>

namespace tessarune {

namespace {

constexpr std::size_t MAX_LINE_BYTES = 2000;
// Names can come from the wire, so the list of misses must not grow without end.
constexpr std::size_t MAX_MISSES = 1000;

TraceSink& currentSink()
{
    static TraceSink sink;
    return sink;
}

bool isControl(char byte)
{
    return static_cast<unsigned char>(byte) < ' ' || byte == '\x7f';
}

void capLength(std::string& line)
{
    if (line.size() <= MAX_LINE_BYTES)
        return;
    std::size_t end = MAX_LINE_BYTES;
    while (end > 0 && (line[end] & 0xc0) == 0x80)
        --end;
    line.replace(end, std::string::npos, "...");
}

class LogFile {
public:
    LogFile(std::filesystem::path path, std::size_t maxBytes) : path_(std::move(path)), maxBytes_(maxBytes)
    {
        std::error_code ignored;
        std::filesystem::create_directories(path_.parent_path(), ignored);
        startAfresh();
    }

    void write(std::string_view line)
    {
        if (written_ + line.size() >= maxBytes_)
            startAfresh();
        stream_ << line << '\n' << std::flush;
        written_ += line.size() + 1;
    }

private:
    void startAfresh()
    {
        std::error_code ignored;
        std::filesystem::rename(path_, path_.string() + ".old", ignored);
        stream_ = std::ofstream(path_);
        written_ = 0;
    }

    std::filesystem::path path_;
    std::size_t maxBytes_;
    std::ofstream stream_;
    std::size_t written_ = 0;
};

} // namespace

void setTraceSink(TraceSink sink)
{
    currentSink() = std::move(sink);
}

TraceSink traceToStandardError()
{
    return [](std::string_view line) { fmt::print(stderr, "{}\n", line); };
}

TraceSink traceToFile(const std::filesystem::path& file, std::size_t maxBytes)
{
    return [log = std::make_shared<LogFile>(file, maxBytes)](std::string_view line) { log->write(line); };
}

bool isTracing()
{
    return static_cast<bool>(currentSink());
}

void traceFormatted(fmt::string_view format, fmt::format_args args)
{
    std::string line = fmt::vformat(format, args);
    capLength(line);
    std::ranges::replace_if(line, isControl, ' ');
    currentSink()(line);
}

Diagnostics& diagnostics()
{
    static Diagnostics instance;
    return instance;
}

void noteMiss(std::string_view kind, std::string_view name)
{
    if (diagnostics().misses.size() < MAX_MISSES)
        diagnostics().misses.insert(fmt::format("{}:{}", kind, name));
}

} // namespace tessarune
