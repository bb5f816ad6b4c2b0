#pragma once

/// The heartbeat: an empty request on the first frame after more than 30 seconds since the last one.
namespace tessarune::CheckHeartWithServer {

/// While it runs, this only restarts the count.
void start();
void stop();

} // namespace tessarune::CheckHeartWithServer
