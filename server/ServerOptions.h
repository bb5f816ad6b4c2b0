#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace tessarune::server {

class Tables;

/// How the local server is set up. The defaults suit a test.
struct ServerOptions {
    /// Where the baked content lies.
    std::filesystem::path installDirectory;
    /// Its tables as an earlier server of this process read them, so that one started again and again, as
    /// by a fuzzer, need not; null reads them afresh.
    std::shared_ptr<const Tables> tables;
    /// Where the accounts are kept; empty keeps them in memory only.
    std::filesystem::path dataDirectory;

    /// 0 takes any free port.
    int listPort = 0;
    int newPort = 0;
    int veteranPort = 0;

    std::uint64_t seed = 1;
    /// The oldest client that the server list lets play.
    std::string lowestVersion = "1.0.0";
    /// Real passwords deserve a slow hash and every commit a flush to the disk; a test needs neither.
    bool durable = false;
};

} // namespace tessarune::server
