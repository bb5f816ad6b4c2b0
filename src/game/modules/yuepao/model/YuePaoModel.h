#pragma once

namespace tessarune {

/// The escorts, as the server last told them.
class YuePaoModel {
public:
    /// Escorts done today.
    int yuepaoNum = 0;
};

} // namespace tessarune
