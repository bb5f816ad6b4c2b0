#pragma once

namespace tessarune {

/// Tells the server that the first hub of a login stands, then asks over three seconds for the state behind
/// its marks. A log-out cancels what has not left yet.
void sendStartUpRequests();

} // namespace tessarune
