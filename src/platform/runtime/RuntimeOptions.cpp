/*
 * Builds the settings of a player's run from environment variables, and works out the program and
 * data directories. fromEnvironment starts from the defaults and overwrites them, with readScreen
 * and readDevice throwing on values they do not accept. The data directory must be set before the
 * trace sink, whose file lies in it.
 */
#include "platform/runtime/RuntimeOptions.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <stdexcept>

namespace tessarune {

namespace {

constexpr int MIN_SCREEN_SIDE = 100;
constexpr int MAX_SCREEN_SIDE = 8192;

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    // getenv gives null for a name that is not set, and a string must not be built from null.
    return value ? value : "";
}

void readScreen(const std::string& text, RuntimeOptions& options)
{
    const auto fits = [](int side) { return side >= MIN_SCREEN_SIDE && side <= MAX_SCREEN_SIDE; };
    char rest = 0;
    // Five digits at most keep each number within an int, and the extra character catches trailing
    // text: 1920x1080 fills two fields, 1920x1080p fills three and is refused.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &options.screenWidth, &options.screenHeight, &rest) != 2 ||
        !fits(options.screenWidth) || !fits(options.screenHeight))
        throw std::invalid_argument("TESSARUNE_SCREEN must be a size such as 1920x1080");
}

DeviceKind readDevice(const std::string& text)
{
    if (text.empty() || text == "desktop")
        return DeviceKind::Desktop;
    if (text == "ios")
        return DeviceKind::Ios;
    if (text == "android")
        return DeviceKind::Android;
    throw std::invalid_argument("TESSARUNE_DEVICE must be desktop, ios or android");
}

// The log is opened by its first line, so options that are never used leave no file behind.
TraceSink lazyLogFile(std::filesystem::path file)
{
    return [file = std::move(file), sink = TraceSink()](std::string_view line) mutable {
        // The opened sink stays in the closure, so later lines go to the same file; this is why
        // the lambda is mutable.
        if (!sink)
            sink = traceToFile(file);
        sink(line);
    };
}

} // namespace

RuntimeOptions RuntimeOptions::fromEnvironment()
{
    RuntimeOptions options;
    if (const std::string screen = environment("TESSARUNE_SCREEN"); !screen.empty())
        readScreen(screen, options);
    options.device = readDevice(environment("TESSARUNE_DEVICE"));
    options.dataDirectory = userDataDirectory();
    options.serverListUrl = environment("TESSARUNE_SERVER_LIST_URL");
    options.headless = false;
    options.seed = std::random_device()();
    options.traceSink = environment("TESSARUNE_TRACE") == "1"
                            ? traceToStandardError()
                            : lazyLogFile(options.dataDirectory / "trace.log");
    return options;
}

std::filesystem::path RuntimeOptions::programDirectory()
{
    // The link names the running executable, whatever directory it was started from; read_symlink
    // throws if it cannot be read.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path RuntimeOptions::userDataDirectory()
{
    // A relative setting is no setting: it would follow the directory that the game is started from.
    std::filesystem::path home = environment("XDG_DATA_HOME");
    // A setting of /srv/data gives /srv/data/tessarune, while games/data is dropped for
    // .local/share under HOME.
    if (home.is_relative())
        home = std::filesystem::path(environment("HOME")) / ".local/share";
    return home / "tessarune";
}

std::string RuntimeOptions::programVersion()
{
    return TESSARUNE_VERSION;
}

} // namespace tessarune
