#pragma once

#include "core/pattern/BaseHandler.h"

namespace tessarune {

/// Fetches the server list into `Config` and applies the version gate. It emits `events::COMPLETE` when
/// the start may go on; otherwise it leaves a tip on screen that says why not.
class ServerListReqHandler : public BaseHandler {
public:
    void reqList();
    /// Takes in the fetched document.
    void readList(std::string_view body);

    /// Compares dotted versions part by part, as numbers; a missing part is 0.
    static bool isLowerVersion(std::string_view version, std::string_view other);

private:
    void checkVersion();
};

} // namespace tessarune
