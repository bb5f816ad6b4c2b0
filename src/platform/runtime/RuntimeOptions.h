#pragma once

#include "platform/runtime/Clock.h"
#include "platform/runtime/Trace.h"

namespace tessarune {

enum class DeviceKind { Desktop, Ios, Android };

/// The device that the runtime presents to the game. The defaults suit a test.
struct RuntimeOptions {
    /// The device screen in pixels. A window of another size shows it scaled.
    int screenWidth = 1066;
    int screenHeight = 640;
    DeviceKind device = DeviceKind::Desktop;

    /// Where the baked content lies.
    std::filesystem::path installDirectory = programDirectory();
    /// Where settings and accounts are kept.
    std::filesystem::path dataDirectory;
    /// Replaces the address of the start-up configuration when not empty.
    std::string serverListUrl;
    std::string version = programVersion();

    /// No sound device, keyring or browser is touched.
    bool headless = true;
    /// Null for real time.
    const Clock* clock = nullptr;
    std::uint64_t seed = 1;
    TraceSink traceSink;

    /// A player's device: TESSARUNE_SCREEN, TESSARUNE_DEVICE, TESSARUNE_SERVER_LIST_URL, TESSARUNE_TRACE and
    /// the XDG data directory. Throws `std::invalid_argument` on a value that makes no sense.
    static RuntimeOptions fromEnvironment();

    static std::filesystem::path programDirectory();
    static std::filesystem::path userDataDirectory();
    static std::string programVersion();
};

} // namespace tessarune
