/*
 * Reads the command line as pairs of option and value, then runs the local server until a signal
 * asks it to stop. The options overwrite defaults in one structure, from which the server and its
 * shifted clock are built. The server is then driven by a loop on the main thread. Errors travel
 * as exceptions to `main`, which prints them and returns 1.
 */
#include "platform/formats/Convert.h"
#include "platform/runtime/RuntimeOptions.h"
#include "server/LocalServer.h"

#include <csignal>
#include <optional>
#include <random>

using namespace tessarune;

namespace {

constexpr char USAGE[] = R"(Usage: tessarune-server [OPTION VALUE]...

A local game server for Tessarune. It listens on 127.0.0.1 only; port 0 takes any free port.

  --list-port PORT     the server list, over HTTP (8780)
  --new-port PORT      the realm where a role starts at level 1 (8781)
  --veteran-port PORT  the realm where a role starts at level 60 (8782)
  --data DIRECTORY     where the accounts are kept ($XDG_DATA_HOME/tessarune/server)
  --seed NUMBER        makes chance repeat from run to run
  --time HH:MM         the time of day at which its clock starts
  --help               this text
)";

// What a run uses when no option says otherwise. The seed comes from the system's random source,
// so runs differ unless `--seed` is given.
struct Arguments {
    server::ServerOptions options{.installDirectory = RuntimeOptions::programDirectory(),
                                  .dataDirectory = RuntimeOptions::userDataDirectory() / "server",
                                  .listPort = 8780,
                                  .newPort = 8781,
                                  .veteranPort = 8782,
                                  .seed = std::random_device()(),
                                  .durable = true};
    std::chrono::seconds clockShift{};
};

// A signal handler may portably write only a few kinds of object, this type among them. The
// handler sets it and the loop in `serve` reads it.
volatile std::sig_atomic_t stopping = 0;

int numberUpTo(int highest, std::string_view text)
{
    // The text is tested for being a number before it is converted. With 65535 as the highest,
    // 65535 passes and 65536 throws.
    if (!isNumber(text) || toInt(text) < 0 || toInt(text) > highest)
        throw std::invalid_argument(fmt::format("'{}' is not a number from 0 to {}", text, highest));
    return toInt(text);
}

std::chrono::seconds shiftTo(std::string_view time)
{
    const LocalTime wanted{.hour = numberUpTo(23, part(time, ":", 0)),
                           .minute = numberUpTo(59, part(time, ":", 1))};
    // The shift stays within the day and may be negative. At 09:00, a wish for 14:30 gives 52200 -
    // 32400 = 19800 seconds, and one for 08:00 gives -3600.
    return std::chrono::seconds(wanted.secondOfDay() - SystemClock().localTime().secondOfDay());
}

// The last option may come without a value, which arrives here as an empty one. `--data` then
// falls through to the final error instead of setting an empty path.
void readOption(Arguments& arguments, std::string_view name, std::string_view value)
{
    constexpr int LAST_PORT = 65535;
    server::ServerOptions& options = arguments.options;
    if (name == "--list-port")
        options.listPort = numberUpTo(LAST_PORT, value);
    else if (name == "--new-port")
        options.newPort = numberUpTo(LAST_PORT, value);
    else if (name == "--veteran-port")
        options.veteranPort = numberUpTo(LAST_PORT, value);
    else if (name == "--data" && !value.empty())
        options.dataDirectory = value;
    else if (name == "--seed")
        options.seed = numberUpTo(std::numeric_limits<int>::max(), value);
    else if (name == "--time")
        arguments.clockShift = shiftTo(value);
    else
        throw std::invalid_argument(fmt::format("cannot make sense of '{} {}'; try --help", name, value));
}

void serve(const Arguments& arguments)
{
    setTraceSink(traceToStandardError());
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, [](int) { stopping = 1; });

    // Declared before the server, so it is destroyed after it.
    const SystemClock clock(arguments.clockShift);
    server::LocalServer server(arguments.options, clock);
    fmt::print("The server list is at {}\n", server.serverListUrl());
    // Output to a pipe or a file is usually held back in a buffer; flushing lets a waiting program
    // read the address at once.
    std::fflush(stdout);
    while (!stopping) {
        // The limit on the wait lets the loop look at the flag again even when no traffic comes.
        // Leaving the loop destroys the server in the normal way.
        server.waitForTraffic(100ms);
        server.poll();
    }
}

} // namespace

int main(int argc, char** argv)
{
    try {
        // Built inside the `try`, so a failure while finding the default directories is reported
        // like any other.
        Arguments arguments;
        for (int index = 1; index < argc; index += 2) {
            // Seen only where an option name is expected, and after the earlier pairs have been
            // read: a mistake before `--help` is reported instead of the text.
            if (std::string_view(argv[index]) == "--help") {
                std::fputs(USAGE, stdout);
                return 0;
            }
            readOption(arguments, argv[index], index + 1 < argc ? argv[index + 1] : "");
        }
        serve(arguments);
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "tessarune-server: {}\n", failure.what());
        return 1;
    }
}
