/*
 * Builds the runtime before the window that needs it, adds the game to the stage and runs it,
 * turning a standard exception into a printed message and a failing exit code.
 */
#include "Tessarune.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Window.h"

#include <fmt/core.h>

#include <cstdlib>

int main()
{
    using namespace tessarune;
    try {
        Runtime runtime(RuntimeOptions::fromEnvironment());
        Window window(runtime);
        runtime.nativeStage().add<Tessarune>();
        window.run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tessarune: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
