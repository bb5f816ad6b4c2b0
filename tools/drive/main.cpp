/*
 * Reads commands from standard input, runs each on the same driver and prints one line in answer.
 * An exception that gets out of a command ends the run with a message and a failing exit code.
 */
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"

#include <cstdlib>
#include <iostream>
#include <string_view>

namespace {

using namespace tessarune;

bool isSet(const char* variable)
{
    const char* const value = std::getenv(variable);
    // A variable that is set but empty counts as not set.
    return value && *value;
}

bool isOn(const char* variable)
{
    const char* const value = std::getenv(variable);
    return value && std::string_view(value) == "1";
}

// The player's device, but with a fixed seed, and with the player's data only when it is asked for.
drive::DriverOptions optionsFromEnvironment()
{
    drive::DriverOptions options;
    options.client = RuntimeOptions::fromEnvironment();
    // Comes after the environment has been read, so the fixed seed wins.
    options.client.seed = RuntimeOptions().seed;
    if (!isSet("XDG_DATA_HOME")) {
        options.client.dataDirectory.clear();
        options.client.traceSink = isOn("TESSARUNE_TRACE") ? traceToStandardError() : TraceSink();
    }
    return options;
}

} // namespace

int main()
{
    try {
        drive::Driver driver(optionsFromEnvironment());
        // The flush lets a caller on a pipe read each answer before it sends the next command.
        for (std::string line; std::getline(std::cin, line);)
            std::cout << drive::runCommand(driver, line).dump() << '\n' << std::flush;
        driver.stopClient();
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::cerr << "tessarune-drive: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
