#include "platform/runtime/Trace.h"

#include "platform/formats/Utf8.h"

#include <fmt/format.h>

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

// Besides the ASCII controls, the C1 set holds a terminal's escape introducer, and some viewers start a new
// line at the Unicode separators.
bool isControl(char32_t code)
{
    return code < U' ' || (code >= U'\x7f' && code < U'\xa0') || code == U'\u2028' || code == U'\u2029';
}

// A byte that starts no valid sequence is shown as U+FFFD, so that no terminal reads it as a control either.
std::string printable(std::string_view text)
{
    std::string line;
    line.reserve(text.size());
    for (std::size_t position = 0; position < text.size();) {
        const char32_t code = utf8::next(text, position);
        utf8::append(line, isControl(code) ? U' ' : code);
    }
    return line;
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
    std::string line = printable(fmt::vformat(format, args));
    capLength(line);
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
